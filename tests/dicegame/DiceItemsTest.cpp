// @file The normal and free dice items over fixture layouts, driven by touches through the real
// dispatcher: the gesture layer's lock, the upward swipe that readies a throw, the release that
// throws or asks for dice, and the normal die's recovering points on the device clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsGesture.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBaseDelegate.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemFree.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemNormal.h"
#include "data/master/common/MConfig.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/dicegame/DiceItemsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TouchSimulator.h"

namespace dicetest {
namespace {

// The game's Japan time, which the server's date texts are read in.
long japanNow() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

using Item = CCBPartsDiceItemBase;

// Opens real items over the kit's layouts and drives them with simulated touches. The delegate's
// calls land in `m_calls`, whose order the tests compare.
class DiceItemsTest : public DiceItemsFixture {
 protected:
  void SetUp() override {
    DiceItemsFixture::SetUp();
    // The table is created empty, so a normal die works with its default maximum and pace until a
    // test adds configuration rows.
    createTable(Data::MasterRowLayout<MConfig>::get());
    writeItemLayout(CCBPartsDiceItemNormal::kLayout, true);
    writeItemLayout(CCBPartsDiceItemFree::kLayout, true);
    // Both pairs of background and text images have to exist as files, because `shows` compares
    // the sprites with the textures loaded for these names.
    for (const char* image : { "ui_sugoroku_event_btn_blue.png", "ui_sugoroku_event_btn_blue_text1.png",
                               "ui_sugoroku_event_btn_desable.png", "ui_sugoroku_event_btn_blue_text1_desable.png" })
      writeImage(image);
  }

  template <class Part>
  Part* open() {
    Part* item = Part::createFromCCB();
    EXPECT_NE(nullptr, item);
    if (!item) return nullptr;
    item->setPosition(kItemOrigin);
    scene()->addChild(item);
    item->setDelegate(&m_calls);
    // The normal die works out its points frame by frame, so one frame is run before the item is
    // handed to the test.
    testsupport::advanceFrames(1);
    return item;
  }

  // A drag straight up by `dy` from inside the gesture layer, then the release.
  void throwUp(float dy) {
    testsupport::TouchSimulator finger;
    // The drag takes 4 moves, so the item sees the rise grow step by step before the release.
    finger.drag(kTouchStart, CCPoint(kTouchStart.x, kTouchStart.y + dy), 4);
  }

  static std::string label(Item* item) {
    return item->getLabelBelongDice() ? item->getLabelBelongDice()->getString() : "<no label>";
  }
  // Compares texture pointers, which relies on the same image name giving the same texture object
  // each time. A null sprite counts as not showing the image.
  static bool shows(CCSprite* sprite, const char* image) {
    return sprite && sprite->getTexture() == Zorvik::CCB::Parts::foundTexture(image);
  }

  // As a member it is built before SetUp runs, so items see the manual time from the moment they
  // are created.
  testsupport::ManualClock m_clock;
  DiceCalls m_calls;
};

TEST_F(DiceItemsTest, ATouchInsideTheLayerLocksAndOneOutsideDoesNothing) {
  auto* item = open<CCBPartsDiceItemFree>();
  ASSERT_NE(nullptr, item);
  ASSERT_NE(nullptr, item->getGesture());
  EXPECT_EQ(Item::kDiceTypeFree, item->getDiceType());
  EXPECT_FALSE(item->getNodeDiceNavi()->isVisible()) << "the delegate hides the navigation";

  testsupport::TouchSimulator finger;
  // Five points beyond the right edge of the layer, at the height of the normal touch, so that x
  // alone puts it outside.
  finger.down(CCPoint(kItemOrigin.x + kLayerSize + 5, kTouchStart.y));
  finger.up(CCPoint(kItemOrigin.x + kLayerSize + 5, kTouchStart.y));
  EXPECT_TRUE(m_calls.calls.empty());

  finger.down(kTouchStart);
  // The 4 is the free die's kind. Touching down reports the lock at once, before any movement, and
  // shows the navigation.
  EXPECT_EQ(std::vector<std::string> { "lock 1 4" }, m_calls.calls);
  EXPECT_TRUE(item->isTouching());
  EXPECT_TRUE(item->getNodeDiceNavi()->isVisible());
  finger.up(kTouchStart);
  // The release gives the lock back. Without it the second entry would be missing and the list
  // being scrolled would stay locked.
  EXPECT_EQ((std::vector<std::string> { "lock 1 4", "lock 0 4" }), m_calls.calls) << "a release without a throw";
  EXPECT_FALSE(item->getNodeDiceNavi()->isVisible());

  m_calls.calls.clear();
  // The finger goes down at the same point as before, so the item's visibility is the one thing
  // that can silence it.
  item->setVisible(false);
  finger.down(kTouchStart);
  finger.up(kTouchStart);
  EXPECT_TRUE(m_calls.calls.empty()) << "a hidden item reports nothing";
  item->setVisible(true);
  // With its delegate gone the item must take the touch without calling anyone, and its gesture
  // layer has no delegate either.
  item->setDelegate(nullptr);
  finger.down(kTouchStart);
  EXPECT_EQ(nullptr, item->getGesture()->getDelegate());
  finger.up(kTouchStart);
  EXPECT_TRUE(m_calls.calls.empty());
}

TEST_F(DiceItemsTest, ADragExactlyToTheThrowDistanceReadiesTheThrowOnePointLessDoesNot) {
  auto* item = open<CCBPartsDiceItemFree>();
  ASSERT_NE(nullptr, item);
  CCSprite* guide = item->getSpriteDiceInduction();
  CCSprite* cube = item->getSpriteDiceCube();
  ASSERT_NE(nullptr, guide);
  ASSERT_NE(nullptr, cube);
  // Remembers where the layout put the cube, as the release must bring it back there.
  const CCPoint rest = cube->getPosition();
  testsupport::TouchSimulator finger;

  finger.down(kTouchStart);
  finger.move(CCPoint(kTouchStart.x, kTouchStart.y + kThrow - 1));
  EXPECT_FALSE(item->isThrowReady());
  // 59/60 of 255 is 250.75, and the fraction is dropped.
  EXPECT_EQ(250, guide->getOpacity()) << "59 of 60 points";
  // While dragged, the cube's height is the distance itself and is not added to its rest height of
  // 20: 59 points up put it at 59.
  EXPECT_FLOAT_EQ(kThrow - 1, cube->getPositionY());
  finger.move(CCPoint(kTouchStart.x, kTouchStart.y + kThrow));
  EXPECT_TRUE(item->isThrowReady());
  EXPECT_EQ(255, guide->getOpacity());
  // 80 points up, 20 beyond the throw distance, to show that the cube stays at 60.
  finger.move(CCPoint(kTouchStart.x, kTouchStart.y + kThrow + 20));
  EXPECT_FLOAT_EQ(kThrow, cube->getPositionY()) << "the die rises no higher than the throw distance";
  finger.move(CCPoint(kTouchStart.x, kTouchStart.y + kThrow - 1));
  EXPECT_FALSE(item->isThrowReady()) << "coming back down un-readies the throw";
  // Readiness is judged by where the finger is let go, not by the highest point it reached, so
  // this release ends in the lock report alone.
  finger.up(CCPoint(kTouchStart.x, kTouchStart.y + kThrow - 1));
  EXPECT_EQ((std::vector<std::string> { "lock 1 4", "lock 0 4" }), m_calls.calls) << "no throw";
  EXPECT_EQ(0, guide->getOpacity());
  EXPECT_FLOAT_EQ(rest.y, cube->getPositionY()) << "the cube is back at rest";

  m_calls.calls.clear();
  finger.down(kTouchStart);
  // Exactly 5 points up equals the vertical threshold, which has to be exceeded before the guide
  // and the cube react.
  finger.move(CCPoint(kTouchStart.x, kTouchStart.y + kMoveY));
  EXPECT_EQ(0, guide->getOpacity()) << "not above the vertical threshold: nothing moves";
  EXPECT_FLOAT_EQ(rest.y, cube->getPositionY());
  finger.up(CCPoint(kTouchStart.x, kTouchStart.y + kMoveY));
}

TEST_F(DiceItemsTest, AReadyReleaseThrowsOrAsksForDiceByKindAndExtraFlag) {
  auto* free = open<CCBPartsDiceItemFree>();
  ASSERT_NE(nullptr, free);
  // Exactly the throw distance of 60, the smallest drag that throws.
  throwUp(kThrow);
  EXPECT_EQ((std::vector<std::string> { "lock 1 4", "lock 0 4", "start 4 1" }), m_calls.calls)
      << "the throw is told after the release's lock report";
  EXPECT_FALSE(free->isThrowReady());

  m_calls.calls.clear();
  // The flag changes which delegate method is told, from startDiceAnimation to throwExtraDice;
  // kind and value stay the same.
  free->setExtraDice(true);
  throwUp(kThrow + 10);
  EXPECT_EQ((std::vector<std::string> { "lock 1 4", "lock 0 4", "extra 4 1" }), m_calls.calls);
  // The normal die opens at the same place, so the free one has to go first or both would answer
  // the next touches.
  free->removeFromParent();

  auto* normal = open<CCBPartsDiceItemNormal>();
  ASSERT_NE(nullptr, normal);
  const long now = japanNow();
  // Full recovery 3000 seconds away means all 5 points at 600 seconds each are missing.
  normal->setRecoverTime(now + 3000);
  // The new recovery time shows in the points once a frame has run, so the throw has to come after
  // it.
  testsupport::advanceFrames(1);
  m_calls.calls.clear();
  throwUp(kThrow);
  // With no points the same swipe asks for the item popup instead of throwing; the 0 says that the
  // request does not come from the shop.
  EXPECT_EQ((std::vector<std::string> { "lock 1 1", "lock 0 1", "itemUse 0" }), m_calls.calls)
      << "no points left";

  // A time already past means full recovery, so the next throw has points to spend.
  normal->setRecoverTime(now - 1);
  testsupport::advanceFrames(1);
  m_calls.calls.clear();
  throwUp(kThrow);
  EXPECT_EQ((std::vector<std::string> { "lock 1 1", "lock 0 1", "start 1 1" }), m_calls.calls);

  // Takes effect without a frame in between: the next touch already reports kind 5.
  normal->setFreeDice(true);
  m_calls.calls.clear();
  throwUp(kThrow);
  EXPECT_EQ((std::vector<std::string> { "lock 1 5", "lock 0 5", "start 5 1" }), m_calls.calls)
      << "free-die mode throws without points";
}

TEST_F(DiceItemsTest, TheNormalDieShowsItsRecoveredPointsEveryFrame) {
  auto* item = open<CCBPartsDiceItemNormal>();
  ASSERT_NE(nullptr, item);
  EXPECT_EQ(5, item->getPointMax());
  EXPECT_EQ(600, item->getSecondsPerPoint());
  EXPECT_EQ(3000, item->getFullRecoverySeconds());
  // Read once for the whole test. The manual clock stands still until it is advanced, so each rest
  // below is exact to the second.
  const long now = japanNow();
  const struct {
    long rest;
    const char* text;
    int points;
    bool waiting;
  } cases[] = {
    { -1, "所持数：5/5", 5, false },
    { 0, "所持数：5/5", 5, false },
    { 1199, "所持数：3/5", 3, false },
    { 2999, "全回復まで 49:59", 0, true },
    { 3000, "全回復まで 50:00", 0, true },
  };
  for (const auto& c : cases) {
    item->setRecoverTime(now + c.rest);
    testsupport::advanceFrames(1);
    EXPECT_EQ(Item::kDiceTypeNormal, item->getDiceType());
    EXPECT_EQ(c.points, item->getBelongCount()) << c.rest;
    EXPECT_EQ(c.text, label(item)) << c.rest;
    const ccColor3B color = item->getLabelBelongDice()->getColor();
    // Green and blue tell the waiting colour (238, 162, 0) from white.
    EXPECT_EQ(c.waiting ? 162 : 255, color.g) << c.rest;
    EXPECT_EQ(c.waiting ? 0 : 255, color.b) << c.rest;
    EXPECT_TRUE(shows(item->getSpriteDiceBG(),
                      c.waiting ? "ui_sugoroku_event_btn_desable.png" : "ui_sugoroku_event_btn_blue.png"))
        << c.rest;
    EXPECT_TRUE(shows(item->getSpriteDiceEnable(), c.waiting ? "ui_sugoroku_event_btn_blue_text1_desable.png"
                                                             : "ui_sugoroku_event_btn_blue_text1.png"))
        << c.rest;
  }
  // 600 seconds left is one missing point, so advancing the clock by the same 600 brings the rest
  // to 0 and the label to 5/5.
  item->setRecoverTime(now + 600);
  testsupport::advanceFrames(1);
  EXPECT_EQ("所持数：4/5", label(item));
  m_clock.advance(600);
  testsupport::advanceFrames(1);
  EXPECT_EQ("所持数：5/5", label(item)) << "the clock moves the display on";

  // The label, colour and background change within the call itself, before any frame is run.
  item->setFreeDice(true);
  EXPECT_EQ(Item::kDiceTypeNormalFree, item->getDiceType());
  EXPECT_EQ("消費無し", label(item));
  EXPECT_EQ(162, item->getLabelBelongDice()->getColor().g);
  EXPECT_TRUE(shows(item->getSpriteDiceBG(), "ui_sugoroku_event_btn_blue.png"));
  // The clock already stands 600 seconds past `now`, so this lies 3000 seconds ahead and would
  // show 50:00 if the recovery display were running.
  item->setRecoverTime(now + 600 + 3000);
  // Set again because a new recovery time brings back the normal kind.
  item->setFreeDice(true);
  testsupport::advanceFrames(2);
  EXPECT_EQ("消費無し", label(item)) << "free-die mode stops the recovery display";
  // Turning the mode off lets the next frame write the countdown again but leaves the kind as it
  // was until another recovery time is set.
  item->setFreeDice(false);
  testsupport::advanceFrames(1);
  EXPECT_EQ("全回復まで 50:00", label(item));
  EXPECT_EQ(Item::kDiceTypeNormalFree, item->getDiceType()) << "the kind comes back with the next recovery time";
}

TEST_F(DiceItemsTest, TheNormalDieReadsItsConfigurationAndKeepsTheDefaultsWhenMissing) {
  // Opened while the table is still empty, so each of the two keys is missed and logged once and
  // the defaults of 5 points and 600 seconds stay.
  auto* defaults = open<CCBPartsDiceItemNormal>();
  ASSERT_NE(nullptr, defaults);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: MConfig key missing : DICEGAME_DICE_POINT_MAX"));
  EXPECT_EQ(1u, logLinesContaining("Assert failed: MConfig key missing : DICEGAME_DICE_POINT_RECOVERY_SECONDS"));
  EXPECT_EQ(5, defaults->getPointMax());
  EXPECT_EQ(600, defaults->getSecondsPerPoint());
  defaults->removeFromParent();

  // The rows are added before the second item opens, so the item can read them while it is set up.
  insertRow("MConfig", { { "configKeyType", CCBPartsDiceItemNormal::kPointMaxKey }, { "value", "3" } });
  insertRow("MConfig", { { "configKeyType", CCBPartsDiceItemNormal::kRecoverySecondsKey }, { "value", "100" } });
  auto* item = open<CCBPartsDiceItemNormal>();
  ASSERT_NE(nullptr, item);
  EXPECT_EQ(3, item->getPointMax());
  EXPECT_EQ(100, item->getSecondsPerPoint());
  // The full recovery time follows from the two values: 3 points at 100 seconds each.
  EXPECT_EQ(300, item->getFullRecoverySeconds());
  // 150 seconds at 100 a point round up to two missing points, which leaves 1 of 3.
  item->setRecoverTime(japanNow() + 150);
  testsupport::advanceFrames(1);
  EXPECT_EQ("所持数：1/3", label(item));
  // The count is still the 1 from the first item, since the second one found its key.
  EXPECT_EQ(1u, logLinesContaining("Assert failed: MConfig key missing : DICEGAME_DICE_POINT_MAX"))
      << "nothing more logged";
}

}  // namespace
}  // namespace dicetest
