// @file The guild-battle grade and area entry over the development layouts, master rows and the
// loopback server: a first entry with one area per grade, a change of area with the area popup, a
// plain member's refusal, and entry counts only when the answer lists every area.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCell.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCell.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectAreaContainer.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectGrade.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgSelectGrade.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventAreaDetail.h"
#include "data/master/event/MEventGrade.h"
#include "data/master/guild/MGuildRole.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "libs/webview/ZYWebView.h"
#include "tests/gvg/GvgScreenKit.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

// Master rows and the guild's state are prepared first, then the screen is opened and driven by
// taps through its popups, and the requests sent and the rows shown are checked. grades() writes
// the grades and areas and loads them; member() sets the player's role and the current entry, so
// both come before openList(). The number of areas per grade picks the path: one area leads
// straight to a confirmation, several lead to the area popup first. Popups are found by tag on the
// running scene, and null means that none is open.
constexpr int kEventId = 7001;
constexpr int kSelectGrade = CCBSceneGvgSelectGrade::kSceneId;
// These role ids get their meaning from the MGuildRole rows that SetUp inserts, which tie 11 to
// the master type and 13 to the member type.
constexpr int kMasterRole = 11;
constexpr int kMemberRole = 13;

// Every label text under the node.
void collectTexts(CCNode* node, std::vector<std::string>& out) {
  // Also ends the walk for a child that is not a CCNode, as the cast below then passes null.
  if (!node) return;
  if (auto* label = dynamic_cast<CCLabelTTF*>(node)) out.emplace_back(label->getString());
  CCArray* children = node->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) collectTexts(dynamic_cast<CCNode*>(children->objectAtIndex(i)), out);
}

// Compares a whole label, line breaks included; a part of a longer text does not count.
bool shows(CCNode* node, const std::string& text) {
  std::vector<std::string> texts;
  collectTexts(node, texts);
  for (const std::string& shown : texts) {
    if (shown == text) return true;
  }
  return false;
}

class GvgSelectGradeSceneTest : public GvgScreenTest {
 protected:
  // The tables must exist before rows go in. The event runs from an hour ago to an hour ahead, so
  // it is open while a test runs.
  void SetUp() override {
    GvgScreenTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MEventGrade>();
    testsupport::createMasterTable<MEventAreaDetail>();
    testsupport::createMasterTable<MGuildRole>();
    testsupport::insertRow(gvgEventRow(kEventId, -3600, 3600));
    for (int role : { kMasterRole, kMemberRole }) {
      MGuildRole row {};
      row.guildRoleId = role;
      row.guildRoleType = role == kMasterRole ? Work::GuildWork::kRoleTypeMaster : Work::GuildWork::kRoleTypeMember;
      testsupport::insertRow(row);
    }
  }

  // Writes three grades with the same number of areas: grades(3) gives 3 grade rows and 9 area
  // rows, with area ids starting again at 1 in each grade.
  static void grades(int areasPerGrade) {
    const char* names[] = { "ブロンズ", "シルバー", "ゴールド" };
    for (int grade = 1; grade <= 3; ++grade) {
      MEventGrade row {};
      row.eventId = kEventId;
      row.gradeId = grade;
      std::snprintf(row.name, sizeof row.name, "%s", names[grade - 1]);
      testsupport::insertRow(row);
      for (int area = 1; area <= areasPerGrade; ++area) {
        MEventAreaDetail detail {};
        detail.eventId = kEventId;
        detail.gradeId = grade;
        detail.areaId = area;
        testsupport::insertRow(detail);
      }
    }
    // Loading comes after the last insert, since rows added later would not be in what was loaded.
    Data::EventDataWork().loadMasterData();
  }
  // Grade 0 and area 0 stand for a guild that has not entered yet; member(kMasterRole, 2, 1) is a
  // master whose guild is in area 1 of grade 2.
  static void member(int role, int enteredGrade, int enteredArea) {
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = role;
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", "g-1");
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "g-1");
    GuildManager::sharedManager()->setApiMyGuildParam(top);
    GuildManager::sharedManager()->setAreaEntryInfo(enteredGrade, enteredArea);
  }

  CCBPartsGvgSelectGrade* openList() {
    m_scene = open<CCBSceneGvgSelectGrade>(kSelectGrade);
    EXPECT_NE(nullptr, m_scene);
    return m_scene ? m_scene->getGrades() : nullptr;
  }
  // The row's content: a belt or a grade cell.
  static CCNode* row(CCBPartsGvgSelectGrade* list, unsigned index) {
    // CCTableView returns null for a row that is not laid out at the moment, so null can mean a
    // row out of view as well as one without content.
    CCTableViewCell* cell = list->getTableView()->cellAtIndex(index);
    if (!cell || !cell->getChildren() || cell->getChildren()->count() == 0) return nullptr;
    return dynamic_cast<CCNode*>(cell->getChildren()->objectAtIndex(0));
  }
  // Null for a belt row, so a test that asserts on the result also checks the kind of row.
  static CCBPartsGvgGradeCell* gradeRow(CCBPartsGvgSelectGrade* list, unsigned index) {
    return dynamic_cast<CCBPartsGvgGradeCell*>(row(list, index));
  }
  // Returns the last popup with the tag when there are several; the tests use null to show that a
  // popup did not open or has closed.
  static CCBPartsPopupMaster* popupTagged(int tag) {
    CCBPartsPopupMaster* found = nullptr;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (popup && popup->getTag() == tag) found = popup;
    }
    return found;
  }
  // The last popup on the running scene, whatever its tag.
  static CCBPartsPopupMaster* lastPopup() {
    CCBPartsPopupMaster* found = nullptr;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found = popup;
    }
    return found;
  }
  // Taps a point, so x chooses the button and the popup in front takes the touch. The second
  // before lets the opening finish, and the second after lets the press take effect.
  static void pressPopup(float x) {
    using devlayouts::PopupPoints;
    testsupport::advanceSeconds(1.0f);
    testsupport::TouchSimulator().tap(CCPoint(x, PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  }
  // Empties the record of scene changes before the tap, then gives the popup a second to open.
  void select(CCBPartsGvgGradeCell* cell) {
    asked();
    testsupport::TouchSimulator().tap(cell->getSelectButton());
    testsupport::advanceSeconds(1.0f);
  }
  void replyEntry(int grade, int area) {
    // The event id is written out here and has to stay equal to kEventId.
    replyTo(GvgWork::kEventAreaEntry, apitest::okReply("\"eventId\":7001,\"gradeId\":" + std::to_string(grade) +
                                                       ",\"areaId\":" + std::to_string(area)));
  }

  CCBSceneGvgSelectGrade* m_scene { nullptr };
};

TEST_F(GvgSelectGradeSceneTest, AFirstEntryWithOneAreaIsConfirmedOnceAndSentWithAreaOne) {
  grades(1);
  member(kMasterRole, 0, 0);
  CCBPartsGvgSelectGrade* list = openList();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(kEventId, list->getEventId());
  // Without an entry the list is just the three grades, with no belts.
  ASSERT_EQ(3, GvgGradeRows::rowCount(list->getRows()));
  for (unsigned index = 0; index < 3; ++index) {
    CCBPartsGvgGradeCell* cell = gradeRow(list, index);
    ASSERT_NE(nullptr, cell) << index;
    // Index 0 is grade 3 and index 1 is grade 2, which is why the tap below on row 1 expects grade
    // 2 in the request.
    EXPECT_EQ(static_cast<int>(3 - index), cell->getGradeId()) << "highest grade first";
    EXPECT_STREQ("エントリーする", cell->getSelectLabel()->getString());
  }
  // The reply is set before the confirmation is pressed, as the press is what sends the request.
  replyEntry(2, 1);
  select(gradeRow(list, 1));
  CCBPartsPopupMaster* confirm = popupTagged(CCBPartsGvgSelectGrade::kConfirmOneAreaTag);
  ASSERT_NE(nullptr, confirm);
  EXPECT_TRUE(shows(confirm, "このエリアにエントリーしますか？"));
  EXPECT_EQ(nullptr, popupTagged(CCBPartsGvgSelectGrade::kAreaPopupTag)) << "no area choice";
  pressPopup(devlayouts::PopupPoints::kPositiveX);
  pump(2);
  // A count of exactly one also rules out a second request from the same press.
  ASSERT_EQ(1u, sent(GvgWork::kEventAreaEntry));
  CCDictionary* body = bodyOf(pathOf(apiOf(GvgWork::kEventAreaEntry)));
  EXPECT_EQ(2.0, apitest::numberOf(body, "gradeId"));
  EXPECT_EQ(1.0, apitest::numberOf(body, "areaId"));
  EXPECT_EQ(7001.0, apitest::numberOf(body, "eventId"));
  CCBPartsPopupMaster* done = popupTagged(CCBPartsGvgSelectGrade::kDonePopupTag);
  ASSERT_NE(nullptr, done);
  EXPECT_TRUE(shows(done, "エントリーが完了しました。"));
  EXPECT_EQ(2, list->getEnteredGradeId());
  // After the entry two belts join the three grades: one over the entered grade and one over the
  // others.
  EXPECT_EQ(2 + 3, GvgGradeRows::rowCount(list->getRows()));
}

TEST_F(GvgSelectGradeSceneTest, AChangeOfAreaGoesThroughTheAreaPopupWhichClosesWithTheDoneMessage) {
  grades(3);
  member(kMasterRole, 2, 1);
  // The areas come in the order 2, 1, 3 on purpose for the checks below: matched by position, area
  // 1 would show 4, while matching by area id gives it 9.
  replyTo(GvgWork::kEventAreaList,
          apitest::okReply("\"eventAreaDetailList\":[{\"areaId\":2,\"entryCount\":4},{\"areaId\":1,\"entryCount\":9},"
                           "{\"areaId\":3,\"entryCount\":0}]"));
  CCBPartsGvgSelectGrade* list = openList();
  ASSERT_NE(nullptr, list);
  // Row 0 is the first belt, row 1 the entered grade 2, row 2 the second belt, and from row 3 come
  // the other grades, highest first.
  ASSERT_EQ(5, GvgGradeRows::rowCount(list->getRows()));
  auto* enteredBelt = dynamic_cast<CCBPartsCommonBelt*>(row(list, 0));
  auto* otherBelt = dynamic_cast<CCBPartsCommonBelt*>(row(list, 2));
  ASSERT_NE(nullptr, enteredBelt);
  ASSERT_NE(nullptr, otherBelt);
  EXPECT_STREQ("現在エントリー中の階級", enteredBelt->getTitleLabel()->getString());
  EXPECT_STREQ("変更可能な階級", otherBelt->getTitleLabel()->getString());
  ASSERT_NE(nullptr, gradeRow(list, 1));
  EXPECT_EQ(2, gradeRow(list, 1)->getGradeId());
  EXPECT_STREQ("エリアを変更", gradeRow(list, 1)->getSelectLabel()->getString());
  EXPECT_STREQ("この階級に変更", gradeRow(list, 3)->getSelectLabel()->getString());
  EXPECT_EQ(3, gradeRow(list, 3)->getGradeId());

  // The entered grade can be chosen too: there the button changes the area within the grade.
  select(gradeRow(list, 1));
  CCBPartsPopupMaster* areas = popupTagged(CCBPartsGvgSelectGrade::kAreaPopupTag);
  ASSERT_NE(nullptr, areas);
  // The development popup keeps its content at the origin, under its buttons: lift it into the frame.
  areas->getCustomContainerNode()->setPosition(CCPoint(25, 175));
  // Lets the area list's answer arrive; the counts checked below come from it.
  pump(2);
  EXPECT_EQ(1u, sent(GvgWork::kEventAreaList));
  CCBPartsGvgSelectAreaContainer* choice = nullptr;
  CCArray* holders = areas->getCustomContainerNode()->getChildren();
  ASSERT_NE(nullptr, holders);
  choice = dynamic_cast<CCBPartsGvgSelectAreaContainer*>(holders->objectAtIndex(0));
  ASSERT_NE(nullptr, choice);
  std::vector<CCBPartsGvgAreaCell*> cells;
  for (unsigned index = 0; index < 3; ++index) {
    CCTableViewCell* holder = choice->getTableView()->cellAtIndex(index);
    ASSERT_NE(nullptr, holder);
    // The area cell is looked up by its tag inside the table's holder cell, and the assert below
    // stops the test before a null cell is used.
    cells.push_back(dynamic_cast<CCBPartsGvgAreaCell*>(holder->getChildByTag(CCBPartsGvgAreaCell::kTag)));
    ASSERT_NE(nullptr, cells.back());
  }
  EXPECT_STREQ("シルバーエリア1", cells[0]->getAreaNameLabel()->getString());
  // The guild is in area 1 of this grade, so entering it again is not offered, while area 2 stays
  // open.
  EXPECT_FALSE(cells[0]->getEntryButton()->isEnabled()) << "the current area";
  EXPECT_TRUE(cells[1]->getEntryButton()->isEnabled());
  EXPECT_STREQ("9", cells[0]->getEntryCountLabel()->getString()) << "counts by area id";
  EXPECT_STREQ("4", cells[1]->getEntryCountLabel()->getString());

  replyEntry(2, 2);
  asked();
  testsupport::TouchSimulator().tap(cells[1]->getEntryButton());
  testsupport::advanceSeconds(1.0f);
  CCBPartsPopupMaster* confirm = popupTagged(CCBPartsGvgSelectGrade::kConfirmAreaTag);
  ASSERT_NE(nullptr, confirm);
  EXPECT_TRUE(shows(confirm, "エントリーエリアを変更しますか？"));
  pressPopup(devlayouts::PopupPoints::kPositiveX);
  pump(2);
  // Area 2 must be what is sent, although the guild was in area 1 and the popup belongs to the
  // same grade.
  CCDictionary* body = bodyOf(pathOf(apiOf(GvgWork::kEventAreaEntry)));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(2.0, apitest::numberOf(body, "areaId"));
  CCBPartsPopupMaster* done = popupTagged(CCBPartsGvgSelectGrade::kDonePopupTag);
  ASSERT_NE(nullptr, done);
  EXPECT_TRUE(shows(done, "エリアの変更が完了しました。"));
  EXPECT_EQ(2, list->getEnteredAreaId());
  // The done message has a single neutral button. Closing it must also close the area popup that
  // stayed open beneath it, so both tags are checked.
  pressPopup(devlayouts::PopupPoints::kNeutralX);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(nullptr, popupTagged(CCBPartsGvgSelectGrade::kDonePopupTag));
  EXPECT_EQ(nullptr, popupTagged(CCBPartsGvgSelectGrade::kAreaPopupTag)) << "closed with the done message";
}

TEST_F(GvgSelectGradeSceneTest, AnAreaListShorterThanTheMasterShowsNoCounts) {
  grades(3);
  member(kMasterRole, 0, 0);
  // One area is answered where the master rows hold three. The counts are then hidden for all
  // three cells, area 1 included, although its count of 9 did arrive.
  replyTo(GvgWork::kEventAreaList, apitest::okReply("\"eventAreaDetailList\":[{\"areaId\":1,\"entryCount\":9}]"));
  CCBPartsGvgSelectGrade* list = openList();
  ASSERT_NE(nullptr, list);
  EXPECT_STREQ("この階級を選択", gradeRow(list, 0)->getSelectLabel()->getString());
  select(gradeRow(list, 0));
  CCBPartsPopupMaster* areas = popupTagged(CCBPartsGvgSelectGrade::kAreaPopupTag);
  ASSERT_NE(nullptr, areas);
  pump(2);
  auto* choice = dynamic_cast<CCBPartsGvgSelectAreaContainer*>(areas->getCustomContainerNode()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, choice);
  for (unsigned index = 0; index < 3; ++index) {
    auto* cell = dynamic_cast<CCBPartsGvgAreaCell*>(
        choice->getTableView()->cellAtIndex(index)->getChildByTag(CCBPartsGvgAreaCell::kTag));
    ASSERT_NE(nullptr, cell);
    EXPECT_FALSE(cell->getEntryCountLabel()->isVisible()) << index;
    // The guild has no entry here, so area 1 is not taken for the current one and its button stays
    // enabled.
    EXPECT_TRUE(cell->getEntryButton()->isEnabled()) << "no current area in another grade";
  }
}

TEST_F(GvgSelectGradeSceneTest, APlainMemberSeesGreyButtonsAndIsRefusedWithoutARequest) {
  grades(1);
  member(kMemberRole, 0, 0);
  CCBPartsGvgSelectGrade* list = openList();
  ASSERT_NE(nullptr, list);
  CCBPartsGvgGradeCell* cell = gradeRow(list, 0);
  ASSERT_NE(nullptr, cell);
  CCScale9Sprite* face = cell->getSelectButton()->getBackgroundSpriteForState(CCControlStateNormal);
  ASSERT_NE(nullptr, face);
  // The grey button image is recognised by its original width of 96, since the sprite itself is
  // stretched to the button's size.
  EXPECT_FLOAT_EQ(96.0f, face->getOriginalSize().width) << "ui_common_btn_nomal_desable.png";
  // The button looks disabled but still takes the tap, which is how the member gets to read the
  // reason.
  select(cell);
  EXPECT_EQ(nullptr, popupTagged(CCBPartsGvgSelectGrade::kConfirmOneAreaTag));
  // The refusal is found under tag 0, unlike the confirm, area and done popups, which have tags of
  // their own.
  CCBPartsPopupMaster* refusal = popupTagged(0);
  ASSERT_NE(nullptr, refusal);
  EXPECT_TRUE(shows(refusal, "サークルの代表・副代表ではないため\nエントリーできません。"));
  // Pumping first gives a request sent by mistake the time to be counted, so that the zero below
  // means something.
  pump(2);
  EXPECT_EQ(0u, sent(GvgWork::kEventAreaEntry));
}

TEST_F(GvgSelectGradeSceneTest, TheScreenTitlesItselfAndGoesBackToTheHub) {
  grades(1);
  member(kMasterRole, 0, 0);
  CCBPartsGvgSelectGrade* list = openList();
  ASSERT_NE(nullptr, list);
  EXPECT_STREQ("階級選択", m_scene->getInnerHeader()->getLabelHeader()->getString());
  // Clears what opening the screen left behind, so the list below holds the back button's scene
  // alone.
  asked();
  testsupport::TouchSimulator().tap(m_scene->getInnerHeader()->getBackButton());
  EXPECT_EQ((std::vector<int> { 16000 }), asked());
}

TEST_F(GvgSelectGradeSceneTest, TheHintButtonOpensTheHelpPageInATitledPopup) {
  grades(1);
  member(kMasterRole, 0, 0);
  ASSERT_NE(nullptr, openList());
  ASSERT_NE(nullptr, m_scene->getHint());
  ASSERT_NE(nullptr, m_scene->getHint()->getButton());
  // No popup is open before the tap, so the one that lastPopup finds afterwards must come from the
  // hint button.
  EXPECT_EQ(nullptr, lastPopup());
  testsupport::TouchSimulator().tap(m_scene->getHint()->getButton());
  testsupport::advanceSeconds(1.0f);
  CCBPartsPopupMaster* help = lastPopup();
  ASSERT_NE(nullptr, help);
  EXPECT_TRUE(help->getTitleLabel()->isVisible());
  EXPECT_STREQ("ヘルプ", help->getTitleLabel()->getString());
  ASSERT_NE(nullptr, help->getWebView());
  const std::string url = help->getWebView()->getPageUrl();
  const std::string tail = "/help/gvg/gvg.html";
  // Guards the substr below: with a shorter address the unsigned subtraction would wrap and substr
  // would throw. Just the end is compared, so the test does not depend on the server part of the
  // address.
  ASSERT_GE(url.size(), tail.size()) << url;
  EXPECT_EQ(tail, url.substr(url.size() - tail.size()));
  EXPECT_EQ(0u, sent(GvgWork::kEventAreaEntry)) << "the page asks nothing of the server";
}

}  // namespace
}  // namespace gvgtest
