// @file The school map's small parts: the chat mark, the UI chip, the message board and the newly-opened-place cell.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveList.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveListDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapBoard.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCell.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCellDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapUiChip.h"
#include "data/master/school/MArea.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Builds tiny layouts with LayoutBuilder, writes them into the sandbox bundle, loads a part from
// them with createFromCCB and checks what the part shows, plays or reports. SetUp supplies the
// layouts of the chat mark and the UI chip; the other tests write their own first, because
// createFromCCB needs the file to be in the bundle already. Member, timeline and handler names in
// a layout have to match the ones the part's class looks up. Parts that need frames or touches
// join the running scene and are taken out again at the end of their test.
class SchoolMapSmallPartsTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    LayoutNode root("CCBPartsSchoolMapChatIcon");
    for (const char* name : { "ccbSpriteIconChat", "ccbSpriteIconAppointment", "ccbSpriteChip" }) {
      LayoutNode sprite("CCSprite");
      sprite.member(name, kCCBTargetTypeDocumentRoot);
      root.child(sprite);
    }
    LayoutBuilder builder;
    for (const char* name : { "chatFadeIn", "chatFadeOut", "appointmentFadeIn", "appointmentFadeOut" }) {
      builder.sequence(name, 0.2f);
    }
    builder.root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapChatIcon.ccbi");
    LayoutNode chip("CCBPartsSchoolMapUiChip");
    // The spelling "rotaion" is the name the part plays for kAnimeRotation, and the chip test
    // compares against the same letters. Changing it here alone would leave the part asking for a
    // timeline the layout lacks.
    LayoutBuilder().sequence("loop", 0.5f).sequence("rotaion", 0.5f).root(chip).writeTo(m_sandbox.bundle(),
                                                                                          "CCBPartsSchoolMapUiChip.ccbi");
  }
};

TEST_F(SchoolMapSmallPartsTest, EachStatusBringsInItsMarkAndOthersHideAll) {
  engine::RetainPtr<CCBPartsSchoolMapChatIcon> icon(CCBPartsSchoolMapChatIcon::createFromCCB());
  ASSERT_NE(nullptr, icon.get());
  // A null timeline stands for a status that brings in no mark. The chip is then expected hidden
  // even when it was asked for: status 5 with chip true gives no chat sprite, no appointment
  // sprite and no chip, while status 2 with chip true gives the chat sprite and the chip.
  struct Case {
    int status;
    bool chip;
    bool chat;
    bool appointment;
    const char* timeline;
  };
  const Case cases[] = {
    { 2, true, true, false, "chatFadeIn" },
    { 3, false, false, true, "appointmentFadeIn" },
    { 4, true, false, true, "appointmentFadeIn" },
    { 5, true, false, false, nullptr },
    { 1, true, false, false, nullptr },
  };
  // One icon goes through the whole table, so a row also checks that the marks of the row before
  // it are cleared. Status 3 after status 2 has to hide both the chat sprite and the chip.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    icon->setChatIconType(c.status, c.chip);
    EXPECT_EQ(c.chat, icon->getChatSprite()->isVisible());
    EXPECT_EQ(c.appointment, icon->getAppointmentSprite()->isVisible());
    EXPECT_EQ(c.timeline != nullptr && c.chip, icon->getChipSprite()->isVisible());
  }
}

TEST_F(SchoolMapSmallPartsTest, TheUiChipPlaysItsLoopOrItsTurn) {
  engine::RetainPtr<CCBPartsSchoolMapUiChip> chip(CCBPartsSchoolMapUiChip::createFromCCB());
  ASSERT_NE(nullptr, chip.get());
  // This has to come before the other two calls: the null check holds only while no timeline has
  // been started on this chip.
  chip->playAnimation(CCBPartsSchoolMapUiChip::kAnimeNone);
  EXPECT_EQ(nullptr, chip->getAnimationManager()->getRunningSequenceName());
  chip->playAnimation(CCBPartsSchoolMapUiChip::kAnimeRotation);
  EXPECT_STREQ("rotaion", chip->getAnimationManager()->getRunningSequenceName());
  chip->playAnimation(CCBPartsSchoolMapUiChip::kAnimeLoop);
  EXPECT_STREQ("loop", chip->getAnimationManager()->getRunningSequenceName());
}

TEST_F(SchoolMapSmallPartsTest, TheBoardsSpeakerSwingsEightTimesThenTheBoardLeaves) {
  LayoutNode root("CCBPartsSchoolMapBoard");
  LayoutNode speaker("CCSprite");
  speaker.member("ccbSpriteSpeaker", kCCBTargetTypeDocumentRoot);
  LayoutNode message("CCLabelTTF");
  message.member("ccbLabelMessage", kCCBTargetTypeDocumentRoot).propText("string", "");
  root.child(speaker).child(message);
  LayoutBuilder().sequence("In", 0.3f).sequence("Out", 0.3f).root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapBoard.ccbi");
  engine::RetainPtr<CCBPartsSchoolMapBoard> board(CCBPartsSchoolMapBoard::createFromCCB());
  ASSERT_NE(nullptr, board.get());
  // The swing and the timelines advance with the frames of the running scene, so a board outside
  // it would stand still during advanceSeconds.
  CCDirector::sharedDirector()->getRunningScene()->addChild(board.get());
  board->idleAnim();
  int swings = 0;
  float last = 0;
  // The 82 steps of 0.1 s add up to 8.2 s, which has to end while "Out" is still playing. "Out"
  // lasts 0.3 s, so a much longer run would find it finished and the last check would fail.
  for (int step = 0; step < 82; ++step) {
    testsupport::advanceSeconds(0.1f);
    const float angle = board->getSpeaker()->getRotation();
    // A swing is counted when the sampled angle passes from negative to positive, so a full left
    // and right movement counts once. Since last starts at 0, the first move away from rest is not
    // counted: samples 0, 5, -5, 5 give one swing.
    if (angle > 0 && last < 0) ++swings;
    last = angle;
    // Step 75 is the 76th advance, so 7.6 s have passed. "In" ended long before and "Out" must not
    // have begun, which leaves no timeline running although the speaker still turns.
    if (step == 75) {
      EXPECT_EQ(nullptr, board->getAnimationManager()->getRunningSequenceName()) << "still swinging";
    }
  }
  EXPECT_EQ(8, swings);
  EXPECT_STREQ("Out", board->getAnimationManager()->getRunningSequenceName());
  board->removeFromParentAndCleanup(true);
}

struct OpenPlaceLog : CCBPartsSchoolMapOpenPlaceCellDelegate {
  std::vector<std::pair<int, int>> presses;
  void pressedOpenPlaceCell(int areaId, int placeId) override { presses.emplace_back(areaId, placeId); }
};

TEST_F(SchoolMapSmallPartsTest, TheOpenPlaceCellFitsTheAreaNameAndReportsThePlace) {
  LayoutNode root("CCBPartsSchoolMapOpenPlaceCell");
  LayoutNode background("CCScale9Sprite");
  // The starting width of 10 differs from any width of 8 plus a real label, so the later check
  // proves that setPlace resized the background.
  background.member("ccbSpriteAreaBg_", kCCBTargetTypeDocumentRoot).contentSize(10, 20);
  LayoutNode area("CCLabelTTF");
  area.member("ccbLabelAreaName_", kCCBTargetTypeDocumentRoot).position(20, 10).propText("string", "");
  LayoutNode placeName("CCLabelTTF");
  placeName.member("ccbLabelPlaceName_", kCCBTargetTypeDocumentRoot).position(20, 10).propText("string", "");
  LayoutNode press("CCControlButton");
  press.member("ccbButton_", kCCBTargetTypeDocumentRoot)
      .position(100, 10)
      .propSize("preferedSize", 200, 20, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  root.contentSize(200, 20).child(background).child(area).child(placeName).child(press);
  LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapOpenPlaceCell.ccbi");
  // The area name comes from this master row and not from the place data, which carries only the
  // area's number. The row must be inserted before setPlace, and its areaId must equal
  // data.place.areaId.
  MArea row;
  row.areaId = 10;
  std::strcpy(row.areaName, "中庭");
  testsupport::insertRow(row);

  engine::RetainPtr<CCBPartsSchoolMapOpenPlaceCell> cell(CCBPartsSchoolMapOpenPlaceCell::createFromCCB());
  ASSERT_NE(nullptr, cell.get());
  CCDirector::sharedDirector()->getRunningScene()->addChild(cell.get());
  OpenPlaceLog log;
  cell->setDelegate(&log);
  Data::SchoolMapPlaceData data;
  data.place.placeId = 100;
  data.place.areaId = 10;
  std::strcpy(data.place.placeName, "噴水前");
  cell->setPlace(data);
  EXPECT_STREQ("中庭", cell->getAreaLabel()->getString());
  EXPECT_STREQ("噴水前", cell->getPlaceLabel()->getString());
  // The label's width depends on the font, so the checks use relations instead of fixed numbers.
  // With a width of 30 the background becomes 38 wide and the place name moves to x = 20 + 30 + 8
  // = 58. The check for a width above 0 keeps an empty label from passing.
  const float width = cell->getAreaLabel()->getContentSize().width;
  EXPECT_GT(width, 0);
  EXPECT_FLOAT_EQ(width + 8, cell->getAreaBg()->getContentSize().width);
  EXPECT_FLOAT_EQ(20 + width + 8, cell->getPlaceLabel()->getPositionX());
  testsupport::TouchSimulator().tap(testsupport::TouchSimulator::worldCenterOf(cell->getButton()));
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 10, 100 } }), log.presses);
  cell->removeFromParentAndCleanup(true);
}

struct MoveLog : CCBPartsCellSchoolMapMoveListDelegate {
  std::vector<int> maps;
  void pressedMoveListCell(int mapId) override { maps.push_back(mapId); }
};

TEST_F(SchoolMapSmallPartsTest, AMoveListCellNamesItsMapWhenTapped) {
  LayoutNode root("CCBPartsCellSchoolMapMoveList");
  LayoutNode press("CCBPartsButtonSoundTap");
  press.member("ccbControlImage", kCCBTargetTypeDocumentRoot)
      .position(100, 20)
      .propSize("preferedSize", 200, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode icon("CCSprite");
  icon.member("ccbSpriteIcon", kCCBTargetTypeDocumentRoot);
  LayoutNode name("CCSprite");
  name.member("ccbSpriteMapName", kCCBTargetTypeDocumentRoot);
  root.contentSize(200, 40).child(press).child(icon).child(name);
  LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), "CCBPartsCellSchoolMapMoveList.ccbi");
  engine::RetainPtr<CCBPartsCellSchoolMapMoveList> cell(CCBPartsCellSchoolMapMoveList::createFromCCB());
  ASSERT_NE(nullptr, cell.get());
  ASSERT_NE(nullptr, cell->getButton());
  CCDirector::sharedDirector()->getRunningScene()->addChild(cell.get());
  MoveLog log;
  cell->setMapData(3);
  // This tap comes before a delegate is set and must do nothing. The later result of exactly one 3
  // also shows that the early press is not kept and delivered once the delegate arrives.
  testsupport::TouchSimulator().tap(testsupport::TouchSimulator::worldCenterOf(cell->getButton()));
  EXPECT_TRUE(log.maps.empty()) << "no delegate yet";
  cell->setDelegate(&log);
  testsupport::TouchSimulator().tap(testsupport::TouchSimulator::worldCenterOf(cell->getButton()));
  EXPECT_EQ(std::vector<int> { 3 }, log.maps);
  cell->removeFromParentAndCleanup(true);
}

TEST_F(SchoolMapSmallPartsTest, TheTimeChangePlaysTheMapChangeJingle) {
  LayoutNode root("CCBPartsSchoolmapChangeTime");
  LayoutNode chara("CCNode");
  chara.member("ccbNodeChara", kCCBTargetTypeDocumentRoot);
  root.child(chara);
  LayoutBuilder().sequence("Default Timeline", 0.3f).root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolmapChangeTime.ccbi");
  // The recorder is set up before the part is created, so sounds from loading onwards are counted
  // as well as those from setAnimetion.
  testsupport::SoundRecorder sound;
  engine::RetainPtr<CCBPartsSchoolmapChangeTime> change(CCBPartsSchoolmapChangeTime::createFromCCB());
  ASSERT_NE(nullptr, change.get());
  change->setAnimetion(30);
  size_t jingles = 0;
  // The first argument of playEffect is searched for the file name, so a folder in front of it
  // does not matter. No frame is advanced before this loop, so the jingle has to be asked for by
  // the time setAnimetion returns, and only once.
  for (const auto& call : sound.audio().named("playEffect")) {
    if (call.args.at(0).find("jingle_07_map_change.mp3") != std::string::npos) ++jingles;
  }
  EXPECT_EQ(1u, jingles);
}

}  // namespace
}  // namespace schoolmaptest
