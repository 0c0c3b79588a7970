// @file Scene 7007 over the development layouts: the chapters listed per tab and guide step, the table's rows, starting a chapter through its row's button, the locked notices, the quest-point popup and a refused item use.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestAreaListNavi.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaList.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MMessage.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/user/IUser.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/QuestDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/quest/QuestScreenTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

using List = CCBSceneQuestRizerAreaList;
using testsupport::LoopbackReply;

// Given to chapter() as its last argument to make a locked chapter.
constexpr int kLockedMission = 99;

// The tests reach the scene in two ways: by touches on the buttons its rows show, and by calling
// its handlers directly where no button fits or the path from the button is not the point. Helpers
// that use ASSERT return void, and a failure in them ends the helper but not the calling test.
class QuestAreaListSceneTest : public questtest::QuestScreenTest {
 protected:
  // The id doubles as the priority, so ordering by either gives the same result. The wide date
  // range keeps the banner in its display period, which leaves the image file as the reason for a
  // banner to be dropped.
  static void banner(int id, const char* image) {
    MBanner row;
    row.bannerId = id;
    row.installationType = 3;
    row.priority = id;
    std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "%s", image);
    std::snprintf(row.manageComment, sizeof row.manageComment, "バナー%d", id);
    std::strcpy(row.startDatetime, "2020-01-01T00:00:00");
    std::strcpy(row.endDatetime, "2099-01-01T00:00:00");
    testsupport::insertRow(row);
  }
  // Gives null when the opened scene is of another class, so each caller checks the result first.
  static List* open() { return dynamic_cast<List*>(openScene(List::kSceneId)); }
  // Keeps the scene's order, since the tests check newest first as well as which chapters are
  // present.
  static std::vector<unsigned> listed(List* list) {
    std::vector<unsigned> ids;
    for (const Work::tagChaperInfo& info : list->getChapters()) ids.push_back(info.chapterId);
    return ids;
  }
  static std::vector<int> kinds(List* list) {
    std::vector<int> made;
    for (const List::TableCellDataInfo& row : list->getRows()) made.push_back(row.kind);
    return made;
  }
  // The chapter row part the table shows for the chapter; null when it is not on screen.
  static CCBPartsQuestRizerAreaListCell* rowOf(List* list, int chapterId) {
    // The path is table cell, then a holder, then the row part, with tag 1004 on both lower
    // levels. Cells of other row kinds fail one of the casts and are passed over.
    CCArray* cells = list->getTableView()->getContainer()->getChildren();
    for (unsigned i = 0; cells && i < cells->count(); ++i) {
      auto* cell = dynamic_cast<CCTableViewCell*>(cells->objectAtIndex(i));
      CCNode* holder = cell ? cell->getChildByTag(1004) : nullptr;
      auto* part = holder ? dynamic_cast<CCBPartsQuestRizerAreaListCell*>(holder->getChildByTag(1004)) : nullptr;
      // Cells are reused, so the part is matched by the chapter it holds now, not by its position
      // in the table.
      if (part && part->getChapterId() == chapterId) return part;
    }
    return nullptr;
  }
  // Taps the advance button the row shows in its look.
  static void tapAdvance(List* list, int chapterId) {
    CCBPartsQuestRizerAreaListCell* row = rowOf(list, chapterId);
    ASSERT_NE(nullptr, row) << chapterId;
    // A row has one advance button per look. The first visible one is tapped, and the return keeps
    // the loop from reaching the failure below.
    for (int mode = 0; mode < 3; ++mode) {
      CCNode* button = row->getAdvanceButton(mode);
      if (button && button->isVisible()) return testsupport::TouchSimulator().tap(button);
    }
    FAIL() << "no advance button shows";
  }
  // The node of the tag under the root, depth first; null when there is none.
  static CCNode* findTag(CCNode* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    CCArray* children = root->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      // A child that is not a node becomes null in the cast, and the null check at the top of the
      // call ends that branch.
      if (CCNode* found = findTag(dynamic_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
    }
    return nullptr;
  }
  static void press(PopupMasterTypes::PopupButtonType type) {
    CCBPartsPopupMaster* shown = popup();
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, shown->getButton(type));
    testsupport::TouchSimulator().tap(shown->getButton(type));
    // Gives the popup time to act on the tap before the caller looks at the scenes it opened.
    testsupport::advanceSeconds(1.0f);
  }
};

TEST_F(QuestAreaListSceneTest, TheTabsListClearedChaptersAndTheFirstUnclearedNewestFirst) {
  struct Case {
    const char* name;
    int guide;
    int tab;
    std::vector<unsigned> ids;
    bool current;
  };
  // Chapters 1 to 3 are cleared, so 4 is the first uncleared one and 5 stays hidden. The running
  // guide cuts the main tab to chapter 1, which is cleared and so not current. On the other tab
  // nothing is cleared: 11 is listed although the guide runs, and 12 is not.
  const Case cases[] = {
    { "guide finished", 100, CCBPartsTwoTabs::kTabFirst, { 4, 3, 2, 1 }, true },
    { "guide running", 3, CCBPartsTwoTabs::kTabFirst, { 1 }, false },
    { "nothing cleared of type 4", 3, CCBPartsTwoTabs::kTabSecond, { 11 }, true },
  };
  for (int id : { 1, 2, 3, 4, 5 }) chapter(id, 1);
  for (int id : { 11, 12 }) chapter(id, 4);
  for (int id : { 1, 2, 3 }) played(id, 1);
  for (const Case& c : cases) {
    guideStep(c.guide);
    List* list = open();
    ASSERT_NE(nullptr, list) << c.name;
    // Only the second tab is clicked. For the others the check below also proves that the scene
    // opens on the first tab.
    if (c.tab == CCBPartsTwoTabs::kTabSecond) list->tabClicked(CCBPartsTwoTabs::kTabSecond);
    EXPECT_EQ(c.tab, list->getTabs()->getCurrentTab()) << c.name;
    ASSERT_EQ(c.ids, listed(list)) << c.name;
    EXPECT_EQ(c.current, list->getChapters().front().current) << c.name;
    // The table shows the newest chapter's row, in its current look when it is current.
    CCBPartsQuestRizerAreaListCell* row = rowOf(list, static_cast<int>(c.ids.front()));
    ASSERT_NE(nullptr, row) << c.name;
    // The button of the current look has to be visible exactly when the chapter is current, so a
    // row that wrongly uses that look fails too.
    EXPECT_EQ(c.current, row->getAdvanceButton(CCBPartsQuestRizerAreaListCell::kModeCurrent)->isVisible()) << c.name;
  }
}

TEST_F(QuestAreaListSceneTest, TheRowsFollowTheBeginnerPeriodTheReviewModeAndTheBannersOnTheDevice) {
  chapter(1, 1);
  // Two banner rows exist but only the first image is on the device. Each expected list therefore
  // has a single 1003.
  banner(1, "ui_dummy.png");
  banner(2, "banner_not_downloaded.png");
  struct Case {
    const char* name;
    bool beginner;
    bool review;
    std::vector<int> kinds;
  };
  // 1000 is the navigator, 1001 the beginner row, 1002 the tabs, 1003 a banner, 1004 a chapter and
  // 1005 a spacer. Review mode drops the tabs but keeps their spacer, hence the two 1005 in a row.
  const Case cases[] = {
    { "plain", false, false, { 1000, 1005, 1002, 1005, 1003, 1004, 1005 } },
    { "review", false, true, { 1000, 1005, 1005, 1003, 1004, 1005 } },
    { "beginner", true, false, { 1000, 1005, 1001, 1005, 1002, 1005, 1003, 1004, 1005 } },
  };
  for (const Case& c : cases) {
    // Nothing in the loop takes the beginner state back, so the beginner case has to stay last.
    if (c.beginner) beginnerPlayer();
    // Set in every round, also to false, because the flag lives in a shared manager and would
    // carry over from the review case.
    Data::GameDataManager::sharedManager()->setAppVersionFlag(c.review);
    List* list = open();
    ASSERT_NE(nullptr, list) << c.name;
    EXPECT_EQ(c.kinds, kinds(list)) << c.name;
    // The banner row carries the banner kept first: only the image on the device.
    for (const List::TableCellDataInfo& row : list->getRows()) {
      if (row.kind == 1003) {
        EXPECT_EQ(1, row.id) << c.name;
      }
    }
    // The persistent nodes sit in the table's cells.
    EXPECT_NE(nullptr, dynamic_cast<CCTableViewCell*>(list->getNavi()->getParent())) << c.name;
    // The nodes exist even when their row does not; then they merely have no parent. That is why
    // the checks ask for the parent and not for the node.
    EXPECT_EQ(c.beginner, list->getBeginnerNode()->getParent() != nullptr) << c.name;
    EXPECT_EQ(c.review, list->getTabNode()->getParent() == nullptr) << c.name;
    if (c.beginner) {
      EXPECT_GT(list->getBeginnerNode()->getContentSize().height, 0) << c.name;
    }
  }
}

TEST_F(QuestAreaListSceneTest, ATabChangeMovesThePersistentRowsIntoTheReloadedTable) {
  for (int id : { 1, 2 }) chapter(id, 1);
  chapter(11, 4);
  // Chapter 1 is cleared and chapter 2 is not, so the first tab lists 2 and then 1.
  played(1, 2);
  List* list = open();
  ASSERT_NE(nullptr, list);
  CCNode* navi = list->getNavi();
  ASSERT_NE(nullptr, navi);
  list->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_EQ(4, list->getChapterType());
  EXPECT_EQ((std::vector<unsigned> { 11 }), listed(list));
  ASSERT_NE(nullptr, rowOf(list, 11));
  // The old row must be gone after the reload. Finding chapter 2 here would mean a reused cell
  // kept its former content.
  EXPECT_EQ(nullptr, rowOf(list, 2)) << "the reused chapter cell shows the new list";
  // A node can have one parent at a time, so the navigator has to leave its old cell before a new
  // one takes it. Being in a cell again and being the same object shows that it was moved, not
  // rebuilt.
  EXPECT_NE(nullptr, dynamic_cast<CCTableViewCell*>(navi->getParent()));
  EXPECT_EQ(navi, static_cast<CCNode*>(list->getNavi())) << "the same node, moved";
  list->tabClicked(CCBPartsTwoTabs::kTabFirst);
  EXPECT_EQ((std::vector<unsigned> { 2, 1 }), listed(list));
  EXPECT_NE(nullptr, rowOf(list, 2));
}

TEST_F(QuestAreaListSceneTest, AFirstStartMakesTheQuestRowAndHandsTheChapterOverAsNewTheSecondAsKnown) {
  chapter(1, 1);
  // Step 3 is an unfinished guide. The start has to raise it to 100, which is checked below.
  guideStep(3);
  List* list = open();
  ASSERT_NE(nullptr, list);
  tapAdvance(list, 1);
  EXPECT_TRUE(started());
  Data::QuestGameData* record = Data::GameDataManager::sharedManager()->getQuestGameData();
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(1u, record->chapterId);
  EXPECT_TRUE(record->flag);
  IUserQuest row;
  // No quest row was set up for chapter 1, so the row read here comes from the start itself: start
  // area 1, with no clears and no taps.
  ASSERT_TRUE(Data::QuestDataWork().getIUserQuest(1, &row));
  EXPECT_EQ(1, row.currentQuestAreaId) << "the start area";
  EXPECT_EQ(0, row.clearCount);
  EXPECT_EQ(0, row.tapCount);
  EXPECT_EQ(100, CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0))
      << "the first-mission guide ends with the start";

  // Both the manager and the handed-over record are dropped, so that the next checks cannot be met
  // by what the first start left behind.
  QuestManager::releaseManager();
  Data::GameDataManager::sharedManager()->clearQuestGameData();
  list->onPressedAdvanceButton(1);
  EXPECT_TRUE(started());
  // The quest row now exists from the first start, so the chapter is handed over as known and the
  // flag is false.
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->getQuestGameData()->flag);
  EXPECT_TRUE(m_scenes.empty());
}

TEST_F(QuestAreaListSceneTest, AnAdvanceTapDuringADragOfTheTableDoesNothing) {
  for (int id : { 1, 2, 3 }) chapter(id, 1);
  for (int id : { 1, 2 }) played(id, 1);
  List* list = open();
  ASSERT_NE(nullptr, list);
  const CCPoint start = testsupport::TouchSimulator::worldCenterOf(list->getTableView());
  testsupport::TouchSimulator touch;
  touch.down(start);
  touch.move(CCPoint(start.x, start.y + 20));
  touch.move(CCPoint(start.x, start.y + 40));
  // Without this precondition the calls below would test an ordinary tap. The finger is still down
  // while they are made, and it is lifted only afterwards.
  ASSERT_TRUE(list->getTableView()->isTouchMoved());
  list->onPressedAdvanceButton(3);
  list->onPressedLockNaviButton(3);
  touch.up(CCPoint(start.x, start.y + 40));
  EXPECT_FALSE(started());
  EXPECT_EQ(nullptr, popup());
  IUserQuest row;
  // Chapter 3 was never played, so a start that slipped through would have made its row.
  EXPECT_FALSE(Data::QuestDataWork().getIUserQuest(3, &row)) << "no row made";
}

TEST_F(QuestAreaListSceneTest, TooFewQuestPointsOpenTheShopVariantAndABeginnerNeedsTheDividedCost) {
  struct Case {
    const char* name;
    bool beginner;
    int points;
    bool starts;
  };
  // The cost is 10. For a beginner it is 10 / 3 = 3 in whole numbers, so 3 points are just enough
  // and 2 are one short. Without the beginner period the full 10 count, and 9 fail.
  const Case cases[] = {
    { "beginner 3 of 10 / 3", true, 3, true },
    { "beginner 2 of 10 / 3", true, 2, false },
    { "9 of 10", false, 9, false },
  };
  chapter(1, 1, 10);
  for (const Case& c : cases) {
    // A case that starts leaves a quest manager, and a beginner case leaves its user and config
    // rows. Clearing them lets the last case run as an ordinary player and keeps a former start
    // from counting for the next case.
    m_scenes.clear();
    if (QuestManager::hasManager()) QuestManager::releaseManager();
    testsupport::createMasterTable<IUser>();
    testsupport::createMasterTable<MConfig>();
    questPoints(c.points);
    if (c.beginner) beginnerPlayer();
    List* list = open();
    ASSERT_NE(nullptr, list) << c.name;
    list->onPressedAdvanceButton(1);
    EXPECT_EQ(c.starts, started()) << c.name;
    // A successful start raises no popup, so the remaining checks apply to the refused cases.
    if (c.starts) continue;
    ASSERT_NE(nullptr, popup()) << c.name;
    EXPECT_EQ(100, popup()->getTag()) << c.name;
    EXPECT_EQ(PopupMasterTypes::kQuantityPositiveNegative, popup()->getButtonQuantity()) << "no items: the shop variant";
    press(PopupMasterTypes::kPositive);
    EXPECT_EQ(std::vector<int> { List::kSceneShop }, m_scenes) << c.name;
  }
}

TEST_F(QuestAreaListSceneTest, TheTipsImageShowsOnlyForTheTopRowOfTheSubTab) {
  // Nothing of type 4 is cleared, so by the listing rule the sub tab stops at chapter 11 and shows
  // no row for 12.
  chapter(11, 4, 10, kLockedMission);
  chapter(12, 4, 10, kLockedMission);
  chapter(1, 1, 10, kLockedMission);
  struct Case {
    const char* name;
    int tab;
    int chapterId;
    bool image;
  };
  const Case cases[] = {
    { "top row of the sub tab", CCBPartsTwoTabs::kTabSecond, 11, true },
    { "lower row of the sub tab", CCBPartsTwoTabs::kTabSecond, 12, false },
    { "top row of the main tab", CCBPartsTwoTabs::kTabFirst, 1, false },
  };
  for (const Case& c : cases) {
    List* list = open();
    ASSERT_NE(nullptr, list) << c.name;
    list->tabClicked(static_cast<CCBPartsTwoTabs::ETabType>(c.tab));
    if (c.image) {
      // The locked row's own button raises it.
      CCBPartsQuestRizerAreaListCell* row = rowOf(list, c.chapterId);
      ASSERT_NE(nullptr, row) << c.name;
      testsupport::TouchSimulator().tap(row->getDummyButton());
    } else {
      // Called directly because chapter 12 has no row to tap. The handler takes the chapter id
      // alone and must decide by itself whether that is the top row.
      list->onPressedLockNaviButton(c.chapterId);
    }
    CCBPartsPopupMaster* shown = popup();
    ASSERT_NE(nullptr, shown) << c.name;
    EXPECT_EQ(102, shown->getTag()) << c.name;
    auto* navi = dynamic_cast<CCBPartsContainerNavi*>(shown->getContainer());
    ASSERT_NE(nullptr, navi) << c.name;
    // Image and text exclude each other: the label is hidden when the image shows, and otherwise
    // carries the standard message.
    EXPECT_EQ(!c.image, navi->getTextLabel()->isVisible()) << c.name;
    if (!c.image) {
      EXPECT_STREQ(List::kNaviMessage, navi->getTextLabel()->getString()) << c.name;
    }
    press(PopupMasterTypes::kNeutral);
    EXPECT_TRUE(m_scenes.empty()) << c.name;
  }
}

TEST_F(QuestAreaListSceneTest, ARefusedItemUseShowsTheServersMessageAndReturnsHome) {
  chapter(1, 1, 10);
  questPoints(0);
  // The use variant needs something to use, so the player gets two of item 1, along with the
  // master row that describes it.
  IUserConsumeItem potion;
  potion.userId = Data::MyUserData::getMyUserId();
  potion.itemId = 1;
  potion.count = 2;
  testsupport::insertRow(potion);
  MConsumeItem item;
  item.itemId = 1;
  item.itemCategoryType = 1;
  std::strcpy(item.name, "クエP回復薬");
  testsupport::insertRow(item);
  List* list = open();
  ASSERT_NE(nullptr, list);
  list->onPressedAdvanceButton(1);
  CCBPartsPopupMaster* shown = popup();
  ASSERT_NE(nullptr, shown);
  EXPECT_EQ(100, shown->getTag());
  ASSERT_EQ(PopupMasterTypes::kQuantitySmallThree, shown->getButtonQuantity()) << "items held: the use variant";
  // Without a choice "使用する" sends nothing.
  list->pressedPopupPositiveButton(shown);
  EXPECT_EQ(0u, m_server.requestsTo(pathOf(Work::ItemWork::kApiItemUse)).size());

  list->onPressedAdvanceButton(1);
  shown = popup();
  ASSERT_NE(nullptr, shown);
  // Makes the choice that the first attempt lacked. The popup was opened again before it, and the
  // new pointer is the one to press.
  list->selectUseItemId(1, 1);
  // The reply has to be in place before the button sends the request.
  m_server.setReply(pathOf(Work::ItemWork::kApiItemUse),
                    LoopbackReply::json(apitest::codeReply(22001, "\"errorMessage\":\"使用できません\"")));
  list->pressedPopupPositiveButton(shown);
  // Sending and answering take place while the loop is pumped, so the checks wait until after it.
  pump();
  pump();
  // The count covers the whole test, so one request also confirms that the attempt without a
  // choice sent none.
  ASSERT_EQ(1u, m_server.requestsTo(pathOf(Work::ItemWork::kApiItemUse)).size());
  CCBPartsPopupMaster* error = popup();
  ASSERT_NE(nullptr, error);
  ASSERT_EQ(101, error->getTag());
  ASSERT_NE(nullptr, error->getContainerStringLabel());
  EXPECT_STREQ("使用できません", error->getContainerStringLabel()->getString());
  press(PopupMasterTypes::kNeutral);
  EXPECT_EQ(std::vector<int> { List::kSceneHome }, m_scenes);
}

TEST_F(QuestAreaListSceneTest, TheThumbnailSwitchOpens7005AndASuccessfulItemUseReloadsTheList) {
  chapter(1, 1);
  List* list = open();
  ASSERT_NE(nullptr, list);
  // The switch is found by its layout tag, searching down from the scene.
  CCNode* button = findTag(list, devlayouts::kAreaListThumbSwitchTag);
  ASSERT_NE(nullptr, button);
  testsupport::TouchSimulator().tap(button);
  EXPECT_EQ(std::vector<int> { List::kSceneThumbnail }, m_scenes);
  m_scenes.clear();
  // Calls the success handler directly, without a request. Reloading means that the scene opens
  // itself again by its own id.
  list->ApiConnectResponse();
  EXPECT_EQ(std::vector<int> { List::kSceneId }, m_scenes);
}

}  // namespace
