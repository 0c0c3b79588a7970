// @file The story chronology and its popups over the development layouts, fixture rows and the loopback server.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/StoryWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupCell.h"
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupContainer.h"
#include "Classes/ccb/scene/storyChronological/CCBSceneStoryChronologicalTop.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MMainMission.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "data/master/story/MChronologicalEventStory.h"
#include "data/master/story/MChronologicalMainStory.h"
#include "data/master/story/MChronologicalStory.h"
#include "data/master/story/MChronologicalStoryGroup.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::createMasterTable;
using testsupport::insertRow;

// Rows that belong to a user carry this id. TheLastReadIdIsKeptPerUser passes the same number as
// the text "501" when it switches back to the first user, so the two must change together.
constexpr int kPlayer = 501;

using storycatalog::setText;

// Builds a row without inserting it, so a test can store it or hand it straight to a container.
// The meaning of value depends on type: "101" is a chapter for type 1, "50" an event for type 2
// and "2019-05-01" a day for type 3. The default added date lies in the past, which keeps the
// entry listed.
MChronologicalStory entry(int id, int group, int type, const std::string& value, int order,
                          const std::string& added = "2019-01-01T00:00:00") {
  MChronologicalStory row;
  row.chronologicalId = id;
  row.chronologicalGroupId = group;
  row.storyType = type;
  setText(row.value, value);
  setText(row.addDatetime, added);
  row.viewOrder = order;
  return row;
}

class ChronologyTest : public storycatalog::CatalogSceneTest {
 protected:
  // The base set-up has to come first. After it each row type gets its table, so a test that
  // inserts nothing still works on empty tables.
  void SetUp() override {
    CatalogSceneTest::SetUp();
    createMasterTable<MChronologicalStoryGroup>();
    createMasterTable<MChronologicalStory>();
    createMasterTable<MChronologicalMainStory>();
    createMasterTable<MChronologicalEventStory>();
    createMasterTable<MQuestChapter>();
    createMasterTable<MQuestNovel>();
    createMasterTable<IUserQuest>();
    createMasterTable<MMainMission>();
    createMasterTable<IUserMainMission>();
    createMasterTable<MDailyNovel>();
    createMasterTable<MEvent>();
    createMasterTable<MRaidNovel>();
    createMasterTable<MConsumeItem>();
    createMasterTable<IUserConsumeItem>();
    createMasterTable<MShopSceneArticle>();
    createMasterTable<MShopArticle>();
  }

  void group(int id, const char* name) {
    MChronologicalStoryGroup row;
    row.chronologicalGroupId = id;
    setText(row.name, name);
    insertRow(row);
  }

  // Group 1 with entries 1 to 8, group 2 with entries 11 to 18 and entry 19 added in the future.
  void twoGroups() {
    group(1, "第1部");
    group(2, "第2部");
    // Type 9 is none of the types 1 to 3 that the other fixtures use. The view order equals the
    // id, so entry 13 has two rows before it in group 2.
    for (int i = 1; i <= 8; ++i) insertRow(entry(i, 1, 9, "0", i));
    for (int i = 11; i <= 18; ++i) insertRow(entry(i, 2, 9, "0", i));
    // Stays unlisted as long as the clock the screen reads is before 2036.
    insertRow(entry(19, 2, 9, "0", 19, "2036-01-01T00:00:00"));
  }

  // Rows, the last read id and the previous scene id must be set before this call, because the
  // jump and the reopened popup are checked right after opening. The cast gives null for a scene
  // of another class, hence the ASSERT_NE in the callers.
  CCBSceneStoryChronologicalTop* openChronology() {
    return dynamic_cast<CCBSceneStoryChronologicalTop*>(
        open("CCBSceneStoryChronologicalTop", CCBSceneStoryChronologicalTopBuilderLoader::loader()));
  }

  // Chapter 101 ("第1章　はじまり") reached with episodes 10101 (open) and 10102 (area 9, not
  // reached), and entry 1 of group 1 holding them and the chapter's mission 1 (after story closed).
  void mainStoryFixture() {
    group(1, "第1部");
    insertRow(entry(1, 1, 1, "101", 1));
    MQuestChapter chapter;
    chapter.chapterId = 101;
    chapter.chapterSeq = 1;
    chapter.chapterType = 1;
    setText(chapter.chapterTitle, "第1章　はじまり");
    insertRow(chapter);
    // Area 2 is the limit reached in the chapter: novels of areas 1 and 2 count as open, a novel
    // of area 9 as closed.
    IUserQuest reached;
    reached.userId = kPlayer;
    reached.chapterId = 101;
    reached.currentQuestAreaId = 2;
    insertRow(reached);
    // Novel 10103 in area 9 is the closed one; it is what ends the play list in
    // PlayingTheFirstEpisodePlaysTheOpenOnesAfterIt.
    for (auto [novel, type, area] : { std::tuple<int, int, int> { 10101, 1, 1 }, { 10102, 2, 2 }, { 10103, 3, 9 } }) {
      MQuestNovel row;
      row.chapterId = 101;
      row.novelId = novel;
      row.questNovelType = type;
      row.questAreaId = area;
      insertRow(row);
      // The link row holds no novel id. It points to its novel through chapter, novel type and
      // area, so these must equal the values of the MQuestNovel row above.
      MChronologicalMainStory link;
      link.chronologicalId = 1;
      link.chapterId = 101;
      link.mainStoryType = 1;
      link.questNovelType = type;
      link.questAreaId = area;
      link.viewOrder = type;
      insertRow(link);
    }
    MMainMission mission;
    mission.mainMissionId = 1;
    mission.missionSeq = 1;
    mission.beforeNovelId = 1001;
    mission.afterNovelId = 2001;
    setText(mission.missionName, "任務1");
    insertRow(mission);
    // With this status, story 1001 before the mission is open and story 2001 after it is closed,
    // which the pair test relies on.
    IUserMainMission top;
    top.userId = kPlayer;
    top.mainMissionId = 1;
    top.statusType = 1;
    insertRow(top);
    // A link of main story type 2 names a mission in place of a novel type and area. Its view
    // order 9 is above the 1 to 3 of the episode links, so the pair comes after them.
    MChronologicalMainStory link;
    link.chronologicalId = 1;
    link.chapterId = 101;
    link.mainStoryType = 2;
    link.mainMissionId = 1;
    link.viewOrder = 9;
    insertRow(link);
  }

  // Raid event 50 with stories 5001 (released) and 5002, entry 2 of group 1.
  void raidFixture() {
    group(1, "第1部");
    insertRow(entry(2, 1, 2, "50", 2));
    MEvent event;
    event.eventId = 50;
    event.eventType = 5;
    insertRow(event);
    // Novels 5000 and 5009 have other story types than the two stories the tests look up. Which
    // story is released is not stored here; it comes from the server's answer.
    for (auto [type, seq, novel] : { std::tuple<int, int, int> { 1, 1, 5000 }, { 2, 1, 5001 }, { 2, 2, 5002 }, { 3, 1, 5009 } }) {
      MRaidNovel row;
      row.eventId = 50;
      row.storyType = type;
      row.storySeq = seq;
      row.novelId = novel;
      setText(row.novelTitle, "第" + std::to_string(seq) + "話");
      insertRow(row);
    }
  }

  // Holds the same content as the JSON reply in BackFromAnEventStoryAsksTheServerAgain, for tests
  // that fill a container without a request. Novel 5002 is left out of the list, and that is what
  // makes it locked.
  Work::APIEventStoryGetParam raidAnswer() {
    Work::APIEventStoryGetParam answer;
    answer.eventId = 50;
    answer.eventType = 5;
    answer.raidNovelList.push_back({});
    answer.raidNovelList.back().novelId = 5001;
    answer.raidNovelList.back().storySeq = 1;
    return answer;
  }

  // A count of 0 still inserts a row for the user, so the tests cover an item held zero times and
  // not an item without a row.
  void tickets(int count) {
    MConsumeItem item;
    item.itemId = 60002;
    item.itemCategoryType = 1;
    setText(item.name, "ストーリーチケット");
    insertRow(item);
    IUserConsumeItem held;
    held.userId = kPlayer;
    held.itemId = 60002;
    held.count = count;
    insertRow(held);
  }

  // A container on its own in the running scene, as the chronology popup holds it.
  CCBPartsStoryChronologicalPopupContainer* addContainer(CCBPartsStoryChronologicalPopupContainer* container) {
    // Tests that need rows call a setDataInfo method before this, so the data is in place when the
    // container enters the scene. One frame then runs before the test reads or taps anything.
    scene()->addChild(container);
    testsupport::advanceFrames(1);
    return container;
  }

  // Both stories of a pair give the same index: 1001 and 2001 share one row. Check for -1 before
  // casting the result to size_t, where it would turn into a huge index.
  static int rowOf(const CCBPartsStoryChronologicalPopupContainer* container, int novelId) {
    const auto& rows = container->getRows();
    for (size_t i = 0; i < rows.size(); ++i) {
      for (const auto& story : rows[i].novelSets) {
        if (story.novelId == novelId) return static_cast<int>(i);
      }
    }
    return -1;
  }

  // ASSERT macros cannot be used in a function that returns a value, so a missing record is
  // reported as a failure and the caller goes on with a default one.
  static Data::NovelGameData handedOver() {
    Data::NovelGameData record;
    EXPECT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&record));
    return record;
  }
};

TEST_F(ChronologyTest, NoGroupsGiveAnEmptyListAndNoJump) {
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(0u, screen->numberOfCellsInTableView(screen->getTableView()));
  EXPECT_STREQ("", screen->getFilterLabel()->getString()) << "the layout's text";
  // The button normally jumps to the last read entry. With no rows there is nothing to scroll to,
  // so the offset has to stay exactly as it was.
  const CCPoint before = screen->getTableView()->getContentOffset();
  screen->pressInPastButton(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(before.y, screen->getTableView()->getContentOffset().y);
}

TEST_F(ChronologyTest, AFutureEntryIsListedNowhereAndItsJumpScrollsToTheEnd) {
  twoGroups();
  // Entry 19 is hidden from the list, yet its row still tells which group to open. As it is not
  // among the 8 listed entries, all 8 count as rows before it: 364 - 512 + 512 = 364, which is cut
  // to 0, the end.
  Work::StoryWork().setLastReadingChronologicalId(19);
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(2, screen->getCurrentGroupId()) << "the entry's group";
  EXPECT_STREQ("第2部", screen->getFilterLabel()->getString());
  EXPECT_EQ(8u, screen->currentEntries().size()) << "entry 19 is not added yet";
  EXPECT_FLOAT_EQ(0, screen->getTableView()->getContentOffset().y) << "the end of the list";
}

TEST_F(ChronologyTest, TheJumpBringsTheLastReadEntryToTheTopAndAMonthlyRatioGrowsTheList) {
  twoGroups();
  Work::StoryWork().setLastReadingChronologicalId(13);
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  const float view = screen->getTableView()->getViewSize().height;
  EXPECT_FLOAT_EQ(300 + 64, view) << "a screen of ratio 1.775 lists 64 points more than the layout";
  EXPECT_FLOAT_EQ(300 + 64, screen->getNodeTable()->getContentSize().height);
  // Rows are 64 high and entry 13 has two before it, so the offset is 364 - 512 + 128 = -20. That
  // is below 0, so the entry really reaches the top and is not stopped by the end of the list.
  EXPECT_FLOAT_EQ(view - 8 * 64 + 2 * 64, screen->getTableView()->getContentOffset().y);
}

TEST_F(ChronologyTest, PickingTheCurrentGroupAgainChangesNothing) {
  twoGroups();
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  // Counted after opening, so the loads done by opening itself do not matter.
  const int reloads = screen->getReloadCount();
  screen->pickerClose(nullptr, 0);
  EXPECT_EQ(reloads, screen->getReloadCount());
  // The second argument is the position in the picker and not a group id: position 1 selects group
  // 2.
  screen->pickerClose(nullptr, 1);
  EXPECT_EQ(reloads + 1, screen->getReloadCount());
  EXPECT_EQ(2, screen->getCurrentGroupId());
}

TEST_F(ChronologyTest, BackFromADailyStoryScrollsButOpensNoPopup) {
  group(1, "第1部");
  insertRow(entry(3, 1, 3, "2019-05-01", 1));
  MDailyNovel daily;
  setText(daily.targetDate, "2019-05-01T00:00:00");
  daily.novelId = 77;
  insertRow(daily);
  Work::StoryWork().setLastReadingChronologicalId(3);
  // Scene 150 is also what nextScene() reports after a play, so this stages a return from a story.
  // Types 1 and 2 reopen a popup in that case, as the next two tests show; type 3 must not.
  SceneManager::getInstance()->setPreviousSceneId(150);
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(0u, popupCount());
}

TEST_F(ChronologyTest, BackFromAMainStoryReopensItsPopup) {
  mainStoryFixture();
  Work::StoryWork().setLastReadingChronologicalId(1);
  SceneManager::getInstance()->setPreviousSceneId(150);
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  CCBPartsPopupMaster* popup = popupTagged(CCBSceneStoryChronologicalTop::kPopupTagChronology);
  ASSERT_NE(nullptr, popup);
  // The title takes 第1章 but leaves out はじまり, the rest of the chapter title. No request is
  // involved, so the popup is there without pumping.
  EXPECT_STREQ("メインストーリー 第1章", popup->getTitleLabel()->getString());
}

TEST_F(ChronologyTest, BackFromAnEventStoryAsksTheServerAgain) {
  raidFixture();
  // The reply must be in place before the screen opens, because opening already sends the request.
  m_server.setReply(pathOf(249), testsupport::LoopbackReply::json(apitest::okReply(
                                     "\"eventId\":50,\"eventType\":5,\"raidNovelList\":[{\"novelId\":5001,\"storySeq\":1}]")));
  Work::StoryWork().setLastReadingChronologicalId(2);
  SceneManager::getInstance()->setPreviousSceneId(150);
  CCBSceneStoryChronologicalTop* screen = openChronology();
  ASSERT_NE(nullptr, screen);
  // The popup has to wait for the answer: the request is still pending here, and the popup is
  // looked up after the pump.
  EXPECT_TRUE(screen->isRequestPending());
  pump(3);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(249)));
  ASSERT_NE(nullptr, popupTagged(CCBSceneStoryChronologicalTop::kPopupTagChronology));
}

TEST_F(ChronologyTest, TheLastReadIdIsKeptPerUser) {
  Work::StoryWork().setLastReadingChronologicalId(5);
  EXPECT_EQ(5, Work::StoryWork().getLastReadingChronologicalId());
  // The third argument is the user id. Each StoryWork() is a new temporary, so the id has to come
  // from stored data and not from the object.
  setCredentials("uuid-2", "signature-2", "502", "session-2", "2036-12-31T00:00:00");
  EXPECT_EQ(-1, Work::StoryWork().getLastReadingChronologicalId()) << "none stored for user 502";
  Work::StoryWork().setLastReadingChronologicalId(9);
  setCredentials("uuid-1", "signature-1", "501", "session-1", "2036-12-31T00:00:00");
  // User 502 stored 9 in between; reading 5 again shows that this write did not touch the value of
  // user 501.
  EXPECT_EQ(5, Work::StoryWork().getLastReadingChronologicalId());
}

TEST_F(ChronologyTest, APairWithOnlyTheFirstOpenPlaysBeforeAndSaysNotYetAfter) {
  mainStoryFixture();
  auto* container = CCBPartsStoryChronologicalPopupContainer::create();
  MChronologicalStory main = entry(1, 1, 1, "101", 1);
  container->setDataInfoFromMainStory(main);
  addContainer(container);
  const int pair = rowOf(container, 1001);
  ASSERT_GE(pair, 0);
  ASSERT_EQ(2u, container->getRows()[static_cast<size_t>(pair)].novelSets.size());
  CCTableViewCell* cell = container->getTableView()->cellAtIndex(static_cast<unsigned>(pair));
  ASSERT_NE(nullptr, cell);
  // A tap on the row cannot tell which of the two stories is meant, so it is ignored; the buttons
  // inside the cell choose.
  container->tableCellTouched(container->getTableView(), cell);
  EXPECT_EQ(0u, popupCount()) << "a row of two stories takes no tap";
  // This 101 is the tag of the cell's child and not the chapter id used above.
  auto* part = dynamic_cast<CCBPartsStoryChronologicalPopupCell*>(cell->getChildByTag(101));
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(part->isAfterClosed());
  EXPECT_FALSE(part->isBeforeClosed());
  testsupport::TouchSimulator().tap(part->getAfterButton());
  EXPECT_EQ(1u, popupCount()) << "the not-yet text";
  // The refusal must leave no pending story behind, otherwise a later confirmation could act on a
  // closed one.
  EXPECT_EQ(0, container->getPendingNovelId());
  // The test has no tag for the not-yet popup, so it looks for it by class among the children of
  // the scene.
  CCArray* children = scene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) {
      popup->removePopup(PopupMasterTypes::kNeutral);
    }
  }
  // Gives the popup time to finish closing before the next button is tapped.
  testsupport::advanceSeconds(1.0f);
  testsupport::TouchSimulator().tap(part->getBeforeButton());
  ASSERT_NE(nullptr, popupTagged(CCBPartsStoryChronologicalPopupContainer::kTagPlay));
  // The story is remembered as soon as the question appears; nothing is played until it is
  // answered.
  EXPECT_EQ(1001, container->getPendingNovelId());
}

TEST_F(ChronologyTest, PlayingTheFirstEpisodePlaysTheOpenOnesAfterIt) {
  mainStoryFixture();
  auto* container = CCBPartsStoryChronologicalPopupContainer::create();
  container->setDataInfoFromMainStory(entry(1, 1, 1, "101", 1));
  addContainer(container);
  container->novelStart(10101, 1);
  EXPECT_EQ(150, nextScene());
  const Data::NovelGameData record = handedOver();
  // The list starts at the chosen novel and ends at the first closed one. Story 1001 is open too,
  // but it comes after 10103 and is therefore not taken.
  EXPECT_EQ((std::vector<unsigned> { 10101, 10102 }), record.novelIdList) << "stops before closed 10103";
  // Both ids are the same, so the story scene leads back to where it was started from.
  EXPECT_EQ(17002, record.fromSceneId);
  EXPECT_EQ(17002, record.nextSceneId);
  // The entry id is stored when the play starts, which lets the chronology jump back to this entry
  // later.
  EXPECT_EQ(1, Work::StoryWork().getLastReadingChronologicalId());
}

TEST_F(ChronologyTest, ATicketUseOpensEveryRowOfTheStoryAndPlaysIt) {
  raidFixture();
  tickets(1);
  m_server.setReply(pathOf(144), testsupport::LoopbackReply::json(apitest::okReply()));
  auto* container = CCBPartsStoryChronologicalPopupContainer::create();
  container->setDataInfoFromEventStory(raidAnswer(), 2);
  addContainer(container);
  const int locked = rowOf(container, 5002);
  ASSERT_GE(locked, 0);
  // The first argument is the row, the second the story within it; a raid row holds its story at
  // 0.
  container->selectIndex(locked, 0);
  ASSERT_NE(nullptr, popupTagged(CCBPartsStoryChronologicalPopupContainer::kTagTicketUse));
  answer(true);
  // The unlocking and the play both depend on the reply, so it must be delivered before the checks
  // below.
  pump(3);
  CCDictionary* body = bodyOf(pathOf(144));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(60002, apitest::numberOf(body, "itemId"));
  EXPECT_EQ(50, apitest::numberOf(body, "eventId"));
  EXPECT_EQ(5002, apitest::numberOf(body, "novelId"));
  // The container opens the story in its own rows after the reply, without asking for the event's
  // story list again.
  EXPECT_TRUE(container->getRows()[static_cast<size_t>(locked)].novelSets[0].isOpen);
  EXPECT_EQ(150, nextScene());
  EXPECT_EQ(5002u, handedOver().novelIdList.front());
}

TEST_F(ChronologyTest, NoTicketGoesToThePurchaseAndTooLittleMoneyOnlyCloses) {
  raidFixture();
  tickets(0);
  // The purchase is found in two steps: the scene article gives the shop type and the article id,
  // and the article row gives price and title. Shop type 4 is paid from pvpTicket.
  MShopSceneArticle scene;
  scene.shopSceneType = 1;
  scene.shopType = 4;
  scene.shopArticleId = 700;
  insertRow(scene);
  MShopArticle article;
  article.shopArticleId = 700;
  article.price = 100;
  setText(article.title, "ストーリー¥nチケット");
  insertRow(article);
  auto* container = CCBPartsStoryChronologicalPopupContainer::create();
  container->setDataInfoFromEventStory(raidAnswer(), 2);
  addContainer(container);
  container->selectIndex(rowOf(container, 5002), 0);
  CCBPartsPopupMaster* cannot = popupTagged(CCBPartsStoryChronologicalPopupContainer::kTagCannotBuy);
  ASSERT_NE(nullptr, cannot) << "0 medals for a price of 100";
  // The ¥n in the article title marks a line break; the popup title shows a space in its place.
  EXPECT_STREQ("ストーリー チケット", cannot->getTitleLabel()->getString());
  EXPECT_EQ(5002, container->getPendingNovelId());
  cannot->removePopup(PopupMasterTypes::kNeutral);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0, container->getPendingNovelId()) << "closing clears the pending story";

  // This is a copy, so the change has no effect until setUserMoney stores it. The same container
  // then offers the purchase, as 500 covers the price of 100, which shows that the money is read
  // at each selection.
  IUserMoney money = *Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserMoney();
  money.pvpTicket = 500;
  Data::UserDataManager::sharedManager()->getMyUserData()->setUserMoney(money);
  container->selectIndex(rowOf(container, 5002), 0);
  EXPECT_NE(nullptr, popupTagged(CCBPartsStoryChronologicalPopupContainer::kTagTicketBuy));
}

TEST_F(ChronologyTest, AnswersOfFailureShowTheirTexts) {
  auto* container = CCBPartsStoryChronologicalPopupContainer::create();
  addContainer(container);
  CCDictionary* withMessage = CCDictionary::create();
  withMessage->setObject(CCString::create("期間外です"), "errorMessage");
  // A message sent by the server is shown as it is. An answer without one falls back to the
  // purchase text, and a failed connection has a text of its own.
  container->ApiConnectResponseWithError(withMessage);
  container->ApiConnectResponseWithError(CCDictionary::create());
  container->ApiConnectFailed();
  std::vector<std::string> texts;
  CCArray* children = scene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) {
      // A popup without a label adds an empty text instead of being skipped, so the comparison
      // also checks the number of popups and the order in which they were raised.
      texts.push_back(popup->getContainerStringLabel() ? popup->getContainerStringLabel()->getString() : "");
    }
  }
  EXPECT_EQ((std::vector<std::string> { "期間外です", "購入に失敗しました。", "通信に失敗しました。" }), texts);
}

}  // namespace
