// @file The special-dice item and its carousel over fixture layouts, driven by touches through
// the real dispatcher: the die shown with its held count, sideways drags that snap to the next or
// previous die, the scale away from the centre, the arrows' timelines, the throw or the shop, the
// used die written back, and the lists of one die and of none.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItem.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemAllScroll.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsRotationView.h"
#include "data/master/dicegame/MDicegameDice.h"
#include "data/user/UserDataManager.h"
#include "data/work/ItemDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/dicegame/DiceItemsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace dicetest {
namespace {

using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Item = CCBPartsDiceItemBase;

// The effect value is kept as text in the row, so it is copied as a string; with its terminator it
// has to fit the row's array.
MDicegameDice die(int diceId, int diceType, const char* value, int itemId) {
  MDicegameDice row;
  row.diceId = diceId;
  row.diceType = diceType;
  std::strcpy(row.diceEffectValue, value);
  row.itemId = itemId;
  return row;
}

// Fixed value 3 (two held), special effect 20 (none held), fixed value 5 (no item row).
const MDicegameDice kThree = die(11, 1, "3", 501);
const MDicegameDice kEffect = die(12, 2, "20", 502);
const MDicegameDice kFive = die(13, 1, "5", 503);

// SetUp() makes the tables, layouts and images, open() fills the tables and builds the carousel
// from them, and dragSideways() moves it through the touch path. The positions in the tests follow
// from the layout written here.
class DiceCarouselTest : public DiceItemsFixture {
 protected:
  void SetUp() override {
    DiceItemsFixture::SetUp();
    // The tables have to exist before open() and hold() put rows into them.
    testsupport::createMasterTable<MDicegameDice>();
    testsupport::createMasterTable<IUserConsumeItem>();
    writeLayout(CCBPartsDiceItem::kLayout, LayoutNode(CCBPartsDiceItem::kLayout).child(sprite("ccbSpriteDiceCube_")));
    // The three dice rest 70 apart at x 5, 75 and 145, the outer two 40 lower than the centre.
    // Sideways moves, scales and heights in the tests are worked out from these distances.
    LayoutNode view(CCBPartsRotationView::kLayout);
    view.contentSize(150, 150)
        .child(testsupport::documentSubFile("ccbPartsDiceItemLeft_", "CCBPartsDiceItem.ccb").position(5, 35))
        .child(testsupport::documentSubFile("ccbPartsDiceItemCenter_", "CCBPartsDiceItem.ccb").position(75, 75))
        .child(testsupport::documentSubFile("ccbPartsDiceItemRight_", "CCBPartsDiceItem.ccb").position(145, 35));
    LayoutBuilder builder;
    // The arrows play "right" and "left", 0.2 seconds each, so 0.3 seconds take a test past the
    // end of either.
    builder.sequence("Default Timeline", 0.1f).sequence("right", 0.2f).sequence("left", 0.2f).root(view);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsRotationView::kLayout) + ".ccbi");
    LayoutNode item = itemLayout(CCBPartsDiceItemAllScroll::kLayout, false);
    item.child(testsupport::documentSubFile("ccbPartsRotationView_", "CCBPartsRotationView.ccb"))
        .child(sprite("ccbSpriteSpecialDiceEffectBG_", 40, 80))
        .child(popupstest::layouts::label("ccbLabelSpecialDiceEffectValue_", 0, 0));
    writeLayout(CCBPartsDiceItemAllScroll::kLayout, item);
    // Each picture is written as its own file, so the tests can tell which one is shown by its
    // texture.
    for (const char* image : { "ui_sugoroku_event_btn_dice_special_kanarazux_003.png",
                               "ui_sugoroku_event_btn_dice_special_kanarazux_005.png",
                               "ui_sugoroku_event_btn_dice_special_tokko_001.png", "ui_sugoroku_event_btn_red.png",
                               "ui_sugoroku_event_btn_desable.png", "ui_sugoroku_event_btn_red_text1.png",
                               "ui_sugoroku_event_btn_red_text4.png",
                               "ui_sugoroku_event_btn_badege_text_kanarazu_001.png",
                               "ui_sugoroku_event_btn_badege_text_tokko_001.png" })
      writeImage(image);
  }

  // Writes the held count under the current user's id, the same id the write-back test reads with.
  // A count of 0 still makes a row, which differs from an item with no row.
  static void hold(int itemId, int count) {
    IUserConsumeItem row;
    row.userId = Data::UserDataManager::getMyUserId();
    row.itemId = itemId;
    row.count = count;
    Data::ItemDataWork().setIUserConsumeItem(row);
  }

  // The dice rows and held counts go in before the item is created. kFive deliberately gets no
  // held row. The item stands at kItemOrigin so that the fixed touch points land on it, and null
  // is returned when the item or its view is lacking, which leaves callers one pointer to check.
  CCBPartsDiceItemAllScroll* open(const std::vector<MDicegameDice>& rows) {
    for (const MDicegameDice& row : rows) testsupport::insertRow(row);
    hold(kThree.itemId, 2);
    hold(kEffect.itemId, 0);
    auto* item = CCBPartsDiceItemAllScroll::createFromCCB();
    EXPECT_NE(nullptr, item);
    if (!item) return nullptr;
    item->setPosition(kItemOrigin);
    scene()->addChild(item);
    item->setDelegate(&m_calls);
    testsupport::advanceFrames(1);
    EXPECT_NE(nullptr, item->getRotationView());
    return item->getRotationView() ? item : nullptr;
  }

  // Accepts either a die part, whose cube sprite is then looked at, or a plain sprite. Any other
  // node, or null, gives false.
  static bool shows(CCNode* part, const char* image) {
    auto* die = dynamic_cast<CCBPartsDiceItem*>(part);
    CCSprite* sprite = die ? die->getSpriteDiceCube() : dynamic_cast<CCSprite*>(part);
    return sprite && sprite->getTexture() == Zorvik::CCB::Parts::foundTexture(image);
  }
  static std::string label(Item* item) { return item->getLabelBelongDice()->getString(); }

  // A sideways drag by `dx` from inside the gesture layer, released, and the snap run out.
  static void dragSideways(float dx) {
    // Eight frames at 15 points each cover 120 points. A release after 36 leaves the neighbour 34
    // points to go, so the snap is over when this returns.
    testsupport::TouchSimulator finger;
    finger.drag(kTouchStart, CCPoint(kTouchStart.x + dx, kTouchStart.y), 4);
    testsupport::advanceFrames(8);
  }

  DiceCalls m_calls;
};

// Checks the state right after opening, before any touch. The first die is in the centre, and the
// left side already holds the last one, so the list is a ring from the start. Neighbours are
// loaded but hidden while the view rests.
TEST_F(DiceCarouselTest, TheCentreDieShowsItsHeldCountKindAndNeighbours) {
  auto* item = open({ kThree, kEffect, kFive });
  ASSERT_NE(nullptr, item);
  CCBPartsRotationView* view = item->getRotationView();
  EXPECT_TRUE(item->isVisible());
  EXPECT_EQ(0, view->getCenterItemIndex());
  EXPECT_FLOAT_EQ(75, view->getCenterX());
  EXPECT_EQ(Item::kDiceTypeFixedValue, item->getDiceType());
  EXPECT_EQ(kThree.diceId, item->getTag());
  EXPECT_EQ(2, item->getBelongCount());
  EXPECT_TRUE(item->isEnable());
  EXPECT_EQ("所持数：2", label(item));
  EXPECT_EQ(255, item->getLabelBelongDice()->getColor().b);
  EXPECT_TRUE(shows(item->getSpriteDiceBG(), "ui_sugoroku_event_btn_red.png"));
  EXPECT_TRUE(shows(item->getSpriteDiceEnable(), "ui_sugoroku_event_btn_red_text1.png"));
  EXPECT_TRUE(shows(item->getSpriteSpecialDiceEffectBG(), "ui_sugoroku_event_btn_badege_text_kanarazu_001.png"));
  EXPECT_STREQ("3", item->getLabelSpecialDiceEffectValue()->getString());
  // The layout puts this label at (0, 0), so (-4, 82) is set by the code. The horizontal place
  // depends on the kind of die: the special effect die has its value at 24 instead.
  EXPECT_FLOAT_EQ(-4, item->getLabelSpecialDiceEffectValue()->getPositionX());
  EXPECT_FLOAT_EQ(82, item->getLabelSpecialDiceEffectValue()->getPositionY());
  EXPECT_TRUE(shows(view->getItemCenter(), "ui_sugoroku_event_btn_dice_special_kanarazux_003.png"));
  EXPECT_TRUE(shows(view->getItemRight(), "ui_sugoroku_event_btn_dice_special_tokko_001.png"));
  EXPECT_TRUE(shows(view->getItemLeft(), "ui_sugoroku_event_btn_dice_special_kanarazux_005.png")) << "wraps to the last";
  EXPECT_FALSE(view->getItemLeft()->isVisible());
  EXPECT_FALSE(view->getItemRight()->isVisible());
  EXPECT_TRUE(effects().empty()) << "no sound for the first die";
}

TEST_F(DiceCarouselTest, AReleaseLeftOfFortySelectsTheNextDieAndRightOfOneTenThePrevious) {
  auto* item = open({ kThree, kEffect, kFive });
  ASSERT_NE(nullptr, item);
  CCBPartsRotationView* view = item->getRotationView();

  // 75 - 35 = 40 is exactly on the limit and still counts as staying: the die goes back to 75 and
  // no sound is played.
  dragSideways(-35);
  EXPECT_EQ(0, view->getCenterItemIndex()) << "released with the centre at 40";
  EXPECT_FLOAT_EQ(75, view->getItemCenter()->getPositionX());
  EXPECT_TRUE(effects().empty());

  // One point further, 75 - 36 = 39, selects the next die. The finger is moved by hand here so
  // that the positions can be read during the drag; all dice shift together, the right one from
  // 145 to 109.
  testsupport::TouchSimulator finger;
  finger.down(kTouchStart);
  finger.move(CCPoint(kTouchStart.x - 36, kTouchStart.y));
  EXPECT_FLOAT_EQ(39, view->getItemCenter()->getPositionX());
  EXPECT_FLOAT_EQ(109, view->getItemRight()->getPositionX());
  finger.up(CCPoint(kTouchStart.x - 36, kTouchStart.y));
  // Read after the release and before a frame runs, so the difference is exactly one step of the
  // snap.
  const float first = view->getItemCenter()->getPositionX();
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(15, first - view->getItemCenter()->getPositionX()) << "the snap moves 15 points a frame";
  testsupport::advanceFrames(4);
  // The same three parts are used again after the step: the centre part is back at 75 and now
  // stands for the next die, while the index, tag, label and button pictures follow it.
  EXPECT_EQ(1, view->getCenterItemIndex());
  EXPECT_FLOAT_EQ(75, view->getItemCenter()->getPositionX()) << "back at rest after the step";
  EXPECT_FLOAT_EQ(5, view->getItemLeft()->getPositionX());
  EXPECT_EQ(std::vector<std::string> { CCBPartsDiceItemAllScroll::kSelectSound }, effects());
  EXPECT_EQ(Item::kDiceTypeSpecialEffect, item->getDiceType());
  EXPECT_EQ(kEffect.diceId, item->getTag());
  // The row for this die exists with a count of 0, so the number is shown, but the item is not
  // enabled and its background and text change to the pictures for a die that can't be thrown.
  EXPECT_EQ("所持数：0", label(item));
  EXPECT_EQ(0, item->getLabelBelongDice()->getColor().b) << "the waiting colour";
  EXPECT_FALSE(item->isEnable());
  EXPECT_TRUE(shows(item->getSpriteDiceBG(), "ui_sugoroku_event_btn_desable.png"));
  EXPECT_TRUE(shows(item->getSpriteDiceEnable(), "ui_sugoroku_event_btn_red_text4.png"));
  EXPECT_TRUE(shows(item->getSpriteSpecialDiceEffectBG(), "ui_sugoroku_event_btn_badege_text_tokko_001.png"));
  EXPECT_FLOAT_EQ(24, item->getLabelSpecialDiceEffectValue()->getPositionX());

  // 75 + 36 = 111 lies past the right limit of 110, so the previous die comes. Repeated from index
  // 0 it goes to 2, the end of the list.
  dragSideways(36);
  EXPECT_EQ(0, view->getCenterItemIndex()) << "past 110: the previous die";
  dragSideways(36);
  EXPECT_EQ(2, view->getCenterItemIndex()) << "before the first wraps to the last";
}

TEST_F(DiceCarouselTest, DiceShrinkAwayFromTheCentreAndVanishAtTheEnds) {
  auto* item = open({ kThree, kEffect, kFive });
  ASSERT_NE(nullptr, item);
  CCBPartsRotationView* view = item->getRotationView();
  testsupport::TouchSimulator finger;
  finger.down(kTouchStart);
  // Scale falls evenly with the distance from the centre: 35 of 70 points leaves 0.5, and the
  // height drops by half of 40, from 75 to 57.5. The left die has come as far, from 5 to 40, and
  // is now visible.
  finger.move(CCPoint(kTouchStart.x + 35, kTouchStart.y));
  CCNode* centre = view->getItemCenter();
  EXPECT_FLOAT_EQ(110, centre->getPositionX());
  EXPECT_FLOAT_EQ(0.5f, centre->getScale());
  EXPECT_FLOAT_EQ(57.5f, centre->getPositionY());
  EXPECT_TRUE(centre->isVisible());
  EXPECT_FLOAT_EQ(40, view->getItemLeft()->getPositionX());
  EXPECT_TRUE(view->getItemLeft()->isVisible()) << "the neighbour comes into view";
  // The offset counts from where the finger went down and not from the last move, so the die lands
  // at 75 - 70 = 5. At the full distance of 70 its scale is 0 and it is hidden.
  finger.move(CCPoint(kTouchStart.x - 70, kTouchStart.y));
  EXPECT_FLOAT_EQ(5, centre->getPositionX());
  EXPECT_FALSE(centre->isVisible());
  EXPECT_FLOAT_EQ(0, centre->getScale());
  EXPECT_FLOAT_EQ(35, centre->getPositionY());
  // The neighbour already stands in the centre after a drag of 70, so a few frames are enough. The
  // centre part must be visible again after the step, as it was hidden at the end of the drag.
  finger.up(CCPoint(kTouchStart.x - 70, kTouchStart.y));
  testsupport::advanceFrames(3);
  EXPECT_EQ(1, view->getCenterItemIndex());
  EXPECT_TRUE(centre->isVisible());
}

TEST_F(DiceCarouselTest, ASwipeUpThrowsTheHeldDieOrOpensTheShop) {
  auto* item = open({ kThree, kEffect, kFive });
  ASSERT_NE(nullptr, item);
  CCBPartsRotationView* view = item->getRotationView();
  testsupport::TouchSimulator finger;
  finger.down(kTouchStart);
  // An upward move lifts the centre die by the finger's distance, 75 + 30 = 105, and the left
  // neighbour is at scale 0. Once the gesture is a throw the direction is kept, so the 20 points
  // to the right that follow have no effect.
  finger.move(CCPoint(kTouchStart.x, kTouchStart.y + 30));
  EXPECT_FLOAT_EQ(105, view->getItemCenter()->getPositionY()) << "the centre die rises";
  EXPECT_FLOAT_EQ(0, view->getItemLeft()->getScale());
  finger.move(CCPoint(kTouchStart.x + 20, kTouchStart.y + kThrow));
  EXPECT_FLOAT_EQ(75, view->getItemCenter()->getPositionX()) << "no sideways move once the throw rises";
  finger.up(CCPoint(kTouchStart.x + 20, kTouchStart.y + kThrow));
  // The lock is taken and given back before the throw is reported, and the start call carries the
  // id 11 of the die. The calls have come by the time the finger is up, without a frame being run.
  EXPECT_EQ((std::vector<std::string> { "lock 1 3", "lock 0 3", "start 3 11" }), m_calls.calls);
  testsupport::advanceFrames(6);
  EXPECT_FLOAT_EQ(75, view->getItemCenter()->getPositionY()) << "back to its height";

  // The centre is let go at 35, below 40, so the die with none held moves in. The calls so far are
  // cleared, as only what the next swipe causes is of interest: the same lock pair, then the shop
  // in place of a start.
  dragSideways(-40);
  ASSERT_EQ(kEffect.diceId, item->getTag());
  m_calls.calls.clear();
  finger.drag(kTouchStart, CCPoint(kTouchStart.x, kTouchStart.y + kThrow), 4);
  EXPECT_EQ((std::vector<std::string> { "lock 1 2", "lock 0 2", "shop" }), m_calls.calls) << "none held";
}

TEST_F(DiceCarouselTest, AUsedDieIsCountedDownAndWrittenBack) {
  auto* item = open({ kThree, kEffect, kFive });
  ASSERT_NE(nullptr, item);
  // Using a die lowers both the count the item holds and the stored row, from 2 to 1. Two more
  // uses pass 0, where the count stops.
  item->updateDice(kThree.diceId);
  EXPECT_EQ("所持数：1", label(item));
  EXPECT_EQ(1, item->heldCount(kThree.itemId));
  IUserConsumeItem stored;
  ASSERT_TRUE(Data::ItemDataWork().getIUserConsumeItem(&stored, Data::UserDataManager::getMyUserId(), kThree.itemId));
  EXPECT_EQ(1, stored.count);
  item->updateDice(kThree.diceId);
  item->updateDice(kThree.diceId);
  EXPECT_EQ(0, item->heldCount(kThree.itemId)) << "never below 0";
  // kFive's count is already 0 for want of a row. Using it must not write one, so the lookup in
  // the store still finds nothing.
  item->updateDice(kFive.diceId);
  EXPECT_EQ(0, item->heldCount(kFive.itemId));
  EXPECT_FALSE(Data::ItemDataWork().getIUserConsumeItem(&stored, Data::UserDataManager::getMyUserId(), kFive.itemId))
      << "no row is made for an item the player never had";
  // An id that isn't in the dice list leaves one log line and no crash.
  item->updateDice(99);
  EXPECT_EQ(1u, logLinesContaining("dice 99 not found"));
}

TEST_F(DiceCarouselTest, TheArrowsStepThroughTheirTimelinesAndOnlyTheFixedValueDiceCanBeKept) {
  auto* item = open({ kThree, kEffect, kFive });
  ASSERT_NE(nullptr, item);
  CCBPartsRotationView* view = item->getRotationView();
  // A click only starts the timeline; the index changes when it has ended. Until then the arrow
  // state stays set and a second click is dropped, which is why a single sound is counted below.
  item->rightBtnClicked(nullptr);
  EXPECT_EQ(CCBPartsRotationView::kArrowRight, view->getArrowState());
  item->leftBtnClicked(nullptr);
  EXPECT_EQ(CCBPartsRotationView::kArrowRight, view->getArrowState()) << "ignored while an arrow plays";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(2, view->getCenterItemIndex()) << "\"right\" brings the previous die";
  EXPECT_EQ(CCBPartsRotationView::kArrowIdle, view->getArrowState());
  EXPECT_EQ(std::vector<std::string> { CCBPartsDiceItemAllScroll::kSelectSound }, effects());
  item->leftBtnClicked(nullptr);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0, view->getCenterItemIndex()) << "\"left\" the next";

  // Takes the special effect die out of the list, leaving ids 11 and 13, with the first in the
  // centre. A purchase doesn't bring it back while the flag is set; clearing the flag gives all
  // three again.
  item->disableSpecialEffectDice(true);
  ASSERT_EQ(2u, view->getDiceList().size());
  EXPECT_EQ(kFive.diceId, view->getDiceList()[1].diceId);
  EXPECT_EQ(0, view->getCenterItemIndex());
  item->buyComplete();
  EXPECT_EQ(2u, view->getDiceList().size()) << "the flag holds over a purchase";
  item->disableSpecialEffectDice(false);
  EXPECT_EQ(3u, view->getDiceList().size());
}

// With a list of one, the next and the previous die are both the die itself. A drag past the limit
// therefore ends on index 0 again instead of running off the list.
TEST_F(DiceCarouselTest, OneDieShowsOnAllThreeSides) {
  auto* one = open({ kEffect });
  ASSERT_NE(nullptr, one);
  CCBPartsRotationView* view = one->getRotationView();
  for (CCNode* part : { static_cast<CCNode*>(view->getItemLeft()), static_cast<CCNode*>(view->getItemCenter()),
                        static_cast<CCNode*>(view->getItemRight()) })
    EXPECT_TRUE(shows(part, "ui_sugoroku_event_btn_dice_special_tokko_001.png"));
  dragSideways(-40);
  EXPECT_EQ(0, view->getCenterItemIndex());
}

// Held rows are written even here, but there is no dice row, so the list is empty and has no index
// to step to. The arrow is clicked directly, past the touch handling, and must still leave the
// state idle.
TEST_F(DiceCarouselTest, WithoutDiceTheItemIsHiddenAndIndexesNothing) {
  auto* none = open({});
  ASSERT_NE(nullptr, none);
  EXPECT_FALSE(none->isVisible());
  dragSideways(-40);
  none->rightBtnClicked(nullptr);
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(m_calls.calls.empty()) << "a hidden item takes no touches";
  EXPECT_EQ(CCBPartsRotationView::kArrowIdle, none->getRotationView()->getArrowState());

  CCBPartsDiceItem* centre = none->getRotationView()->getItemCenter();
  // 7 is not a known kind of die. The call logs one assertion line naming the value and returns.
  centre->showBelongCount(7, 1);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: unexcepted type error = 7"));
}

}  // namespace
}  // namespace dicetest
