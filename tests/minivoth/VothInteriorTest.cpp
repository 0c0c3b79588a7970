// @file Tests of the room's interior parts on fixture layouts: layout data, long taps and clicks through the touch dispatcher, edit looks, mirroring, animations and decorations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBase.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInterior.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorArrow.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorOther.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"
#include "tests/minivoth/VothInteriorTestKit.h"

namespace minivothtest {
namespace {

using namespace interiorkit;

constexpr int kBench = 12;       // 2 × 1 floor piece with a top wall, two gimmick masses, capacity 2
constexpr int kTallShelf = 14;   // 1 × 2, no capacity
constexpr float kHolderX = 100;
constexpr float kHolderY = 200;
// Works out to (130, 215) on the scene: the holder's place plus an offset of (30, 15) into the
// bench.
const CCPoint kButtonCentre(kHolderX + 30, kHolderY + 15);

// Puts interiors on a running scene with real touch dispatch and hands their callbacks to one
// recorder. Holders and bases are loaded from small layouts written for this test, so the sizes,
// flags and capacities the tests expect come from SetUp.
class VothInteriorTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    const testsupport::TempDir& dir = m_files->bundle();
    writeHolder(dir, "CCBPartsVothInterior.ccbi");
    writeHolder(dir, "CCBPartsVothInteriorWall.ccbi");
    // The bench exists as a floor and as a wall piece, interior 14 as a floor piece only and 15 as
    // a wall piece only. The tests lean on those gaps: asking for 14 on the wall must fail. 15 is
    // also the piece written with false in the fifth place, and flipping it asserts that the
    // reverse node is not set.
    writeBase(dir, "CCBPartsVothInterior12.ccbi", { 2, 1, true, 2, true, true });
    writeBase(dir, "CCBPartsVothInteriorWall12.ccbi", { 2, 1, false, 0, true, true });
    writeBase(dir, "CCBPartsVothInterior14.ccbi", { 1, 2, false, -1, true, true });
    writeBase(dir, "CCBPartsVothInteriorWall15.ccbi", { 1, 1, false, 0, false, true });
    writeArrow(dir);
  }
  void TearDown() override {
    m_files.reset();
    QuietSceneTest::TearDown();
  }

  // A holder with its base on the running scene at (100, 200).
  CCBPartsVothInterior* placed(int id, int positionType = TInteriorData::kPositionFloor) {
    // The position type picks the holder's layout and is passed on again for the base, so both
    // have to agree. The base is created before the recorder is set, because the recorder is meant
    // for the base inside the holder. The frame stepped at the end lets the scene take the new
    // nodes in before a touch is sent.
    CCBPartsVothInterior* holder = CCBPartsVothInterior::createFromCCB(
        positionType == TInteriorData::kPositionWall ? CCBPartsVothInterior::kWallLayout : CCBPartsVothInterior::kFloorLayout);
    EXPECT_NE(nullptr, holder);
    if (!holder) return nullptr;
    EXPECT_TRUE(holder->createInteriorBase(id, positionType));
    holder->setInteriorBaseDelegate(&recorder);
    holder->setPosition(CCPoint(kHolderX, kHolderY));
    scene()->addChild(holder);
    testsupport::advanceFrames(1);
    return holder;
  }

  // Counts recorded assertions that contain the text, so a test can demand exactly one and notice
  // a message that is raised twice.
  static size_t assertionsContaining(const std::string& text) {
    size_t count = 0;
    for (const auto& line : engine::LogRecorder::getInstance()->assertions()) {
      if (line.find(text) != std::string::npos) ++count;
    }
    return count;
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  Recorder recorder;
};

// Follows the values from the layout into the data. The capacity starts at 2, two uses bring it to
// 0, ending one use gives 1, and a reset goes back to the 2 of the layout and not to the last
// value. The tall shelf's layout has no capacity, which must read as 0.
TEST_F(VothInteriorTest, TheLayoutCarriesFootprintWallFlagsGimmicksAndCapacity) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  CCBPartsInteriorBase* base = holder->getInteriorBase();
  const TInteriorData& data = base->getInteriorData();
  EXPECT_EQ(2, data.sizeX);
  EXPECT_EQ(1, data.sizeY);
  EXPECT_EQ(1, data.sizeH) << "default";
  EXPECT_TRUE(data.wallTop);
  EXPECT_FALSE(data.wallLeft);
  EXPECT_EQ(2, data.useCapacity);
  EXPECT_EQ(kBench, data.minivothInteriorId);
  EXPECT_EQ(TInteriorData::kPositionFloor, data.positionType);
  const std::vector<TInteriorGimmick> expected { { 1, 0, 7 }, { 0, 2, 9 } };
  EXPECT_EQ(expected, holder->getGimikDataList());
  EXPECT_FALSE(base->getRuler()->isVisible());

  holder->useInterior();
  holder->useInterior();
  EXPECT_EQ(0, base->getInteriorData().useCapacity);
  holder->endUseInterior();
  EXPECT_EQ(1, base->getInteriorData().useCapacity);
  base->resetUseCapacity();
  EXPECT_EQ(2, base->getInteriorData().useCapacity);

  CCBPartsVothInterior* shelf = placed(kTallShelf);
  ASSERT_NE(nullptr, shelf);
  EXPECT_EQ(0, shelf->getInteriorBase()->getInteriorData().useCapacity) << "no useCapacity_: no capacity from the start";

  // The base turns the point into whole numbers and stores them in its data, here 3 and 4 for (60,
  // 119).
  base->updatePosXY(60, 119);
  EXPECT_EQ(3, base->getInteriorData().positionX);
  EXPECT_EQ(4, base->getInteriorData().positionY);
}

// Both position types are tried, since the file name depends on the type. Interior 14 has a floor
// layout, yet it must not be used when a wall piece is asked for. After the refusals the holder
// still has no base, so callers have to check the result of createInteriorBase.
TEST_F(VothInteriorTest, AMissingInteriorLayoutIsAssertedAndRefused) {
  CCBPartsVothInterior* holder = CCBPartsVothInterior::createFromCCB(CCBPartsVothInterior::kFloorLayout);
  ASSERT_NE(nullptr, holder);
  EXPECT_FALSE(holder->createInteriorBase(99, TInteriorData::kPositionFloor));
  EXPECT_EQ(1u, assertionsContaining("CCBPartsVothInterior99 is not found !!!!!!"));
  EXPECT_FALSE(holder->createInteriorBase(14, TInteriorData::kPositionWall));
  EXPECT_EQ(1u, assertionsContaining("CCBPartsVothInteriorWall14 is not found !!!!!!"));
  EXPECT_EQ(nullptr, holder->getInteriorBase());
}

TEST_F(VothInteriorTest, APressHeldStillFiresTheLongTapOnceAndTheReleaseDoesNotClick) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  testsupport::TouchSimulator finger;
  finger.down(kButtonCentre);
  // The press is timed in ticks. Two have passed after 0.25 seconds, and the third comes before
  // 0.35, which is when the long tap fires. The further half second checks that holding on does
  // not fire it again.
  testsupport::advanceSeconds(0.25f);
  EXPECT_TRUE(recorder.longTaps.empty()) << "two ticks are not enough";
  testsupport::advanceSeconds(0.1f);
  ASSERT_EQ(1u, recorder.longTaps.size());
  EXPECT_EQ(kBench, recorder.longTaps[0].minivothInteriorId);
  EXPECT_EQ(CCBPartsInteriorBase::kModeEditPlaceable, holder->getInteriorBase()->getInteriorMode());
  testsupport::advanceSeconds(0.5f);
  finger.up(kButtonCentre);
  EXPECT_EQ(1u, recorder.longTaps.size());
  EXPECT_TRUE(recorder.clicks.empty());
}

TEST_F(VothInteriorTest, APressThatMovesMoreThanTenUnitsNeverFiresTheLongTap) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  // The two distances lie on either side of the limit of ten units: 11 cancels the long tap and 8
  // still counts as holding still.
  struct Case {
    float dx;
    bool fires;
  } cases[] = { { 11, false }, { 8, true } };
  for (const Case& c : cases) {
    recorder.longTaps.clear();
    // The mode is put back before each case because a long tap leaves the base in an edit mode,
    // and the case would then not start from a resting piece.
    holder->getInteriorBase()->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
    testsupport::TouchSimulator finger;
    finger.down(kButtonCentre);
    finger.move(CCPoint(kButtonCentre.x + c.dx, kButtonCentre.y));
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ(c.fires ? 1u : 0u, recorder.longTaps.size()) << "moved by " << c.dx;
    finger.up(CCPoint(kButtonCentre.x + c.dx, kButtonCentre.y));
  }
}

// The same tap is sent in modes 1 to 4 and then in mode 0, so the mode alone decides whether it
// becomes a click. The running action on the first art sprite is the visible reply to the click,
// and a short tap must not leave a long tap behind.
TEST_F(VothInteriorTest, ClicksBounceTheArtInModeZeroAndAreIgnoredInModesOneToFour) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  CCBPartsInteriorBase* base = holder->getInteriorBase();
  testsupport::TouchSimulator finger;
  for (int mode = 1; mode <= 4; ++mode) {
    base->setInteriorMode(mode);
    finger.tap(kButtonCentre);
    EXPECT_TRUE(recorder.clicks.empty()) << "mode " << mode;
  }
  base->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
  finger.tap(kButtonCentre);
  ASSERT_EQ(1u, recorder.clicks.size());
  EXPECT_EQ(kBench, recorder.clicks[0].minivothInteriorId);
  EXPECT_LT(0u, base->artSprites(false).front()->numberOfRunningActions()) << "the bounce runs";
  EXPECT_TRUE(recorder.longTaps.empty());
}

TEST_F(VothInteriorTest, DragsReachTheRoomOnlyWhileEditing) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  CCBPartsInteriorBase* base = holder->getInteriorBase();
  // The data is copied, changed and set back as a whole, because getInteriorData is for reading.
  // The position of 5 and 6 is what the recorder's 86 is checked against.
  TInteriorData data = base->getInteriorData();
  data.positionX = 5;
  data.positionY = 6;
  base->setInteriorData(data);
  testsupport::TouchSimulator finger;
  // The drag starts at (20, 20), away from the bench at (100, 200), so it shows that the base
  // hears touches that are not on it. Outside the edit mode the four steps are kept back, but the
  // end of the touch is still reported.
  finger.drag(CCPoint(20, 20), CCPoint(60, 20), 4);
  EXPECT_TRUE(recorder.moves.empty());
  EXPECT_EQ(std::vector<int> { 86 }, recorder.moveEnds) << "a touch anywhere ends at every base";
  base->setInteriorMode(CCBPartsInteriorBase::kModeEditNotPlaceable);
  finger.drag(CCPoint(20, 20), CCPoint(60, 20), 4);
  // Round brackets give four entries of 86, one for each step of the drag; curly ones would give
  // the two entries 4 and 86.
  EXPECT_EQ(std::vector<int>(4, 86), recorder.moves);
}

TEST_F(VothInteriorTest, ModesTintTheArtMarkTheMassesAndShowTheArrow) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  CCBPartsInteriorBase* base = holder->getInteriorBase();
  CCSprite* art = base->artSprites(false).front();
  auto* mass = dynamic_cast<CCSprite*>(base->getRuler()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, mass);
  struct Case {
    int mode;
    bool ruler;
    bool arrow;
    GLubyte artOpacity;
    GLubyte massOpacity;
    float lift;
  } cases[] = {
    { CCBPartsInteriorBase::kModeSelected, true, false, 200, 180, 0 },
    { CCBPartsInteriorBase::kModeEditPlaceable, true, true, 200, 200, 4 },
    { CCBPartsInteriorBase::kModeEditNotPlaceable, true, true, 200, 200, 4 },
    { CCBPartsInteriorBase::kModeNormal, false, false, 255, 0, 0 },
  };
  // The cases run on one base and end with the normal mode, so the last one checks that the others
  // are undone: ruler and arrow gone, art opaque, the lift of 4 back to 0 and no tint action left
  // running.
  for (const Case& c : cases) {
    base->setInteriorMode(c.mode);
    EXPECT_EQ(c.ruler, base->getRuler()->isVisible()) << "mode " << c.mode;
    EXPECT_EQ(c.arrow, base->getArrow() != nullptr) << "mode " << c.mode;
    EXPECT_EQ(c.artOpacity, art->getOpacity()) << "mode " << c.mode;
    EXPECT_EQ(c.massOpacity, mass->getOpacity()) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(c.lift, base->getInteriorListNode()->getPosition().y) << "mode " << c.mode;
    EXPECT_EQ(c.ruler ? 1u : 0u, art->numberOfRunningActions()) << "the repeating tint, mode " << c.mode;
  }
  base->setInteriorMode(CCBPartsInteriorBase::kModeEditPlaceable);
  // After 0.95 seconds the tint should be close to (0, 180, 0). The checks leave room for frame
  // timing: red below 20 and green between 170 and 200. Going back to the normal mode must then
  // restore the colour at once, as no frame is stepped before it is read.
  testsupport::advanceSeconds(0.95f);
  EXPECT_GT(20, art->getColor().r) << "tinted towards (0, 180, 0)";
  EXPECT_LT(170, art->getColor().g);
  EXPECT_GT(200, art->getColor().g);
  base->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
  EXPECT_EQ(255, art->getColor().r);
  EXPECT_EQ(255, art->getColor().b);
}

// Flipping by a scale of -1 would shift the piece off its masses, so the base is moved as well, by
// an amount that depends on the footprint: (30, 0) for the 2 × 1 bench and (45, -7.5) for the 1 ×
// 2 shelf. The reverse art and the normal art swap places and are not shown together.
TEST_F(VothInteriorTest, MirroringMovesTheBaseByItsShapeAndSwapsTheArt) {
  struct Case {
    int id;
    float x, y;
  } cases[] = { { kBench, 30, 0 }, { kTallShelf, 45, -7.5f } };
  for (const Case& c : cases) {
    CCBPartsVothInterior* holder = placed(c.id);
    ASSERT_NE(nullptr, holder);
    CCBPartsInteriorBase* base = holder->getInteriorBase();
    Work::MinivothInterior record;
    record.positionX = 4;
    record.positionY = 5;
    record.minivothInteriorId = c.id;
    record.userMinivothInteriorId = "u-1";
    // The flag in the record is enough to mirror the base when the record is set. The later
    // setMirror call takes no argument and toggles, so it turns this piece back.
    record.reverseFlg = true;
    base->setMinivothInterior(&record);
    EXPECT_TRUE(base->isMirror()) << c.id;
    EXPECT_EQ("u-1", base->getInteriorData().userMinivothInteriorId);
    EXPECT_FLOAT_EQ(-1, base->getScaleX());
    EXPECT_FLOAT_EQ(c.x, base->getPosition().x) << c.id;
    EXPECT_FLOAT_EQ(c.y, base->getPosition().y) << c.id;
    EXPECT_TRUE(base->getReverseNode()->isVisible());
    EXPECT_FALSE(base->getInteriorListNode()->isVisible());
    base->setMirror();
    EXPECT_FALSE(base->isMirror());
    EXPECT_FLOAT_EQ(1, base->getScaleX());
    EXPECT_FLOAT_EQ(0, base->getPosition().x);
    EXPECT_FALSE(base->getReverseNode()->isVisible());
    EXPECT_TRUE(base->getInteriorListNode()->isVisible());
  }
}

TEST_F(VothInteriorTest, OnTheLeftWallTheSkewMirrorsAndTheReverseArtShows) {
  CCBPartsVothInterior* holder = placed(kBench, TInteriorData::kPositionWall);
  ASSERT_NE(nullptr, holder);
  CCBPartsInteriorBase* base = holder->getInteriorBase();
  base->setMirror();
  EXPECT_FALSE(base->isMirror()) << "wall interiors do not take the floor mirror";
  // For a wall piece the wall decides the direction. The holder flips its skew node and moves the
  // base to (-30, -15) to make up for it; passing false undoes both. The base's own mirror flag
  // has no part in this, as the refused setMirror above shows.
  holder->setWallInteriorParent(true);
  EXPECT_FLOAT_EQ(-1, holder->getSkewNode()->getScaleX());
  EXPECT_FLOAT_EQ(-30, base->getPosition().x);
  EXPECT_FLOAT_EQ(-15, base->getPosition().y);
  EXPECT_TRUE(base->getReverseNode()->isVisible());
  EXPECT_FALSE(base->getInteriorListNode()->isVisible());
  holder->setWallInteriorParent(false);
  EXPECT_FLOAT_EQ(1, holder->getSkewNode()->getScaleX());
  EXPECT_FLOAT_EQ(0, base->getPosition().x);
  EXPECT_FALSE(base->getReverseNode()->isVisible());

  // This piece has no reverse art, so putting it on the left wall must be recorded as one
  // assertion.
  CCBPartsVothInterior* plain = placed(15, TInteriorData::kPositionWall);
  ASSERT_NE(nullptr, plain);
  plain->setWallInteriorParent(true);
  EXPECT_EQ(1u, assertionsContaining("この壁には反転ノードがセットされていません。"));
}

TEST_F(VothInteriorTest, BlurWaitsForTheClosingTimeline) {
  CCBPartsVothInterior* holder = placed(kBench);
  ASSERT_NE(nullptr, holder);
  CCSprite* art = holder->getInteriorBase()->artSprites(false).front();
  // Starts the closing timeline. A blur asked for while it runs is dropped and not kept for later,
  // which is why the test has to ask again once the timeline is over. The second request fades the
  // art to 0, and switching the blur off brings back 255 without waiting for a frame.
  holder->endInteriorAnimation();
  EXPECT_TRUE(holder->isOutAnimation());
  holder->setInteriorBaseBlur(true);
  EXPECT_EQ(0u, art->numberOfRunningActions()) << "ignored while out2 runs";
  testsupport::advanceSeconds(0.4f);
  EXPECT_FALSE(holder->isOutAnimation());
  holder->setInteriorBaseBlur(true);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(0, art->getOpacity());
  holder->setInteriorBaseBlurOff();
  EXPECT_EQ(255, art->getOpacity());
}

TEST_F(VothInteriorTest, DecorationsMoveTheirDistanceLayersAndShowTheShopMask) {
  LayoutNode root("CCBPartsVothInteriorOther");
  // The mask is hidden in the layout itself, so the test can tell that setShopMode is what shows
  // it.
  LayoutNode mask = owned("CCSprite", "ccbSpriteMask_");
  mask.visible(false);
  root.child(owned("CCNode", "ccbNodeDistance01_")).child(owned("CCNode", "ccbNodeDistance02_")).child(mask);
  LayoutBuilder().root(root).writeTo(m_files->bundle(), "CCBPartsVothInteriorTree3.ccbi");
  CCBPartsVothInteriorOther* tree = CCBPartsVothInteriorOther::createFromCCB("CCBPartsVothInteriorTree3");
  ASSERT_NE(nullptr, tree);
  // One distance drives both layers in opposite directions: 12 moves the first to x 12 and the
  // second to x -12.
  tree->updateDistance(12);
  EXPECT_FLOAT_EQ(12, tree->getDistance01()->getPosition().x);
  EXPECT_FLOAT_EQ(-12, tree->getDistance02()->getPosition().x);
  EXPECT_FALSE(tree->getMask()->isVisible());
  tree->setShopMode();
  EXPECT_TRUE(tree->getMask()->isVisible());
  // No layout was written for this name, so creation must give null, which callers have to check
  // for.
  EXPECT_EQ(nullptr, CCBPartsVothInteriorOther::createFromCCB("CCBPartsVothInteriorTree4"));
}

}  // namespace
}  // namespace minivothtest
