// @file The event-story archive over the development layouts, fixture rows and the loopback server.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStory.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCell.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryList.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTop.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupEventStoryTicketUseContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/alleventstory/CCBSceneAllEventStory.h"
#include "Classes/ccb/scene/alleventstory/CCBSceneAllEventStoryTop.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventCharacter.h"
#include "data/master/event/MEventStory.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/produceevent/MProduceQuest.h"
#include "data/master/produceevent/MProduceRankingPointNovel.h"
#include "data/master/produceevent/MProduceMemoriesLevelNovel.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/user/IUserConsumeItem.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::createMasterTable;
using testsupport::insertRow;

constexpr int kPlayer = 501;

using storycatalog::setText;

class AllEventStoryTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    // The tables start empty and a test adds just the rows its event needs. An empty table is
    // itself a case, as for the produce event without main stories.
    createMasterTable<MEvent>();
    createMasterTable<MEventStory>();
    createMasterTable<MEventCharacter>();
    createMasterTable<MCharacter>();
    createMasterTable<MRaidNovel>();
    createMasterTable<MProduceQuest>();
    createMasterTable<MProduceRankingPointNovel>();
    createMasterTable<MProduceMemoriesLevelNovel>();
    createMasterTable<MConsumeItem>();
    createMasterTable<IUserConsumeItem>();
  }

  // Adds an event and its story row under the same id. The start argument sets only when the story
  // is displayed; the event's own period is fixed to June 1 to 10.
  void event(int id, int type, const std::string& start = "2019-06-01T00:00:00") {
    MEvent row;
    row.eventId = id;
    row.eventType = type;
    setText(row.startDatetime, "2019-06-01T00:00:00");
    setText(row.endDatetime, "2019-06-10T00:00:00");
    insertRow(row);
    MEventStory story;
    story.eventId = id;
    setText(story.displayStartDatetime, start);
    insertRow(story);
  }

  // Links a character to an event. The character's own row is not made here, so a test that shows
  // the name inserts it itself.
  void character(int eventId, int characterId) {
    MEventCharacter row;
    row.eventId = eventId;
    row.characterId = characterId;
    insertRow(row);
  }

  void raidNovels(int eventId) {
    // Type, sequence and novel id. The story list takes the two rows of type 2 and tags its cells
    // with their novel ids, 5001 and 5002; novel 5000 of type 1 is not among them.
    for (auto [type, seq, novel] : { std::tuple<int, int, int> { 1, 1, 5000 }, { 2, 1, 5001 }, { 2, 2, 5002 } }) {
      MRaidNovel row;
      row.eventId = eventId;
      row.storyType = type;
      row.storySeq = seq;
      row.novelId = novel;
      setText(row.novelTitle, "第" + std::to_string(seq) + "話");
      insertRow(row);
    }
  }

  // Writes the item and the player's holding of it. With a count of 0 the holding row still
  // exists, so the view meets a zero and not a missing row.
  void tickets(int count) {
    MConsumeItem item;
    item.itemId = 60002;
    item.itemCategoryType = 1;
    insertRow(item);
    IUserConsumeItem held;
    held.userId = kPlayer;
    held.itemId = 60002;
    held.count = count;
    insertRow(held);
  }

  // The scene takes its event from this shared record, so it has to be set before the scene is
  // opened.
  void selectEvent(int eventId) {
    Data::EventStorySelectGameData record;
    record.value = eventId;
    Data::GameDataManager::sharedManager()->setEventStorySelectGameData(&record);
  }

  // Scene 17001 on event `eventId`, its answer served with the released stories given.
  CCBSceneAllEventStory* openEvent(int eventId, int type, const std::string& released = "") {
    // The reply must be in place before the scene opens and asks for it. The released text is
    // spliced in as raw JSON and, when not empty, has to start with a comma.
    m_server.setReply(pathOf(249), testsupport::LoopbackReply::json(apitest::okReply(
                                       "\"eventId\":" + std::to_string(eventId) + ",\"eventType\":" +
                                       std::to_string(type) + released)));
    selectEvent(eventId);
    auto* screen =
        dynamic_cast<CCBSceneAllEventStory*>(open("CCBSceneAllEventStory", CCBSceneAllEventStoryBuilderLoader::loader()));
    // The view is built from the answer, so some rounds have to pass before a test looks at it.
    pump(3);
    return screen;
  }

  // Takes the position as the lower edge, so it fits nodes anchored at the bottom. Two edges can
  // be compared only between nodes in the same coordinates.
  static float bottomOf(CCNode* node) { return node->getPositionY(); }
  static float topOf(CCNode* node) { return node->getPositionY() + node->getContentSize().height; }
};

TEST_F(AllEventStoryTest, AStoredPageBeyondTheFilteredCountIsLoweredAndStored) {
  for (int id = 1; id <= 6; ++id) event(id, 5);
  // Character 7 takes part in event 3 alone, so filtering by it leaves one of the six events.
  character(3, 7);
  MCharacter aoi;
  aoi.characterId = 7;
  setText(aoi.name, "葵");
  insertRow(aoi);
  Data::EventStoryTopData record;
  // The third value is the page. It is stored before the scene opens, which is what makes the
  // scene start on page 2.
  record.values = { 0, 0, 2 };
  Data::GameDataManager::sharedManager()->setEventStoryTopData(&record);
  auto* screen =
      dynamic_cast<CCBSceneAllEventStoryTop*>(open("CCBSceneAllEventStoryTop", CCBSceneAllEventStoryTopBuilderLoader::loader()));
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(2, screen->getPage()) << "six events give two pages";
  // One event on the second page means that a page holds five.
  EXPECT_EQ(1u, screen->getTopPart()->getListNode()->getChildrenCount()) << "page 2 shows the sixth";
  screen->setCharaChangeFilter(1);
  screen->updateView();
  // One event is left after the filter and gives one page, so the 2 is lowered to 1.
  EXPECT_EQ(1, screen->getPage());
  Data::GameDataManager::sharedManager()->getEventStoryTopData(&record);
  EXPECT_EQ(1, record.values[2]) << "the lowered page is stored";
  EXPECT_STREQ("葵", screen->getCharaLabel()->getString());
}

TEST_F(AllEventStoryTest, TheEventSceneAsksKind249AndStacksARaidView) {
  event(50, 5);
  raidNovels(50);
  // Novel 5001 is released and 5002 is left out, which makes its cell the locked one.
  CCBSceneAllEventStory* screen = openEvent(50, 5, ",\"raidNovelList\":[{\"novelId\":5001,\"storySeq\":1}]");
  ASSERT_NE(nullptr, screen);
  CCDictionary* body = bodyOf(pathOf(249));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(50, apitest::numberOf(body, "eventId"));
  CCBPartsAllEventStory* view = screen->getContainer();
  ASSERT_EQ(3u, view->getElements().size()) << "banner, opening and ending, story list";
  EXPECT_EQ("開催期間 " + std::string(), view->getPeriodText().substr(0, std::string("開催期間 ").size()));
  auto* list = dynamic_cast<CCBPartsAllEventStoryList*>(view->getStoryList());
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2u, list->getCellNode()->getChildrenCount());
  auto* released = dynamic_cast<CCBPartsAllEventStoryCell*>(list->getCellNode()->getChildByTag(5001));
  auto* locked = dynamic_cast<CCBPartsAllEventStoryCell*>(list->getCellNode()->getChildByTag(5002));
  ASSERT_NE(nullptr, released);
  ASSERT_NE(nullptr, locked);
  EXPECT_TRUE(released->isRelease());
  EXPECT_STREQ("ui_produce_event_baloon_001.png", locked->balloonImage());
  EXPECT_FLOAT_EQ(bottomOf(view->getOPEDCell()), topOf(view->getStoryList())) << "the list directly under";
}

TEST_F(AllEventStoryTest, AWishEventWithoutCharactersPutsTheOpeningCellUnderTheBanner) {
  event(60, 10);
  CCBSceneAllEventStory* screen = openEvent(60, 10);
  ASSERT_NE(nullptr, screen);
  CCBPartsAllEventStory* view = screen->getContainer();
  // Two elements where the raid view has three: no story list is stacked for this event.
  ASSERT_EQ(2u, view->getElements().size());
  // The view stacks downwards, so the cell's top lies 10 below the banner's lower edge.
  EXPECT_FLOAT_EQ(bottomOf(view->getBannerCell()) - 10, topOf(view->getOPEDCell()));
}

TEST_F(AllEventStoryTest, AProduceEventWithoutMainStoriesShowsTheEmptyLabel) {
  // No quest or novel rows are added for the event. The list part is still built, and carries a
  // label to say so.
  event(70, 4);
  CCBSceneAllEventStory* screen = openEvent(70, 4);
  ASSERT_NE(nullptr, screen);
  auto* list = dynamic_cast<CCBPartsAllEventStoryList*>(screen->getContainer()->getStoryList());
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->getEmptyLabel());
  EXPECT_STREQ("このイベントは本編がありません。\n生徒編をお楽しみ下さい。", list->getEmptyLabel()->getString());
}

TEST_F(AllEventStoryTest, ALockedStoryWithoutATicketLeadsToTheShop) {
  event(50, 5);
  raidNovels(50);
  tickets(0);
  CCBSceneAllEventStory* screen = openEvent(50, 5);
  ASSERT_NE(nullptr, screen);
  // Novel 5002 is not among the answer's released stories, so the press depends on the tickets;
  // with 0 held it opens the shop popup instead of the one for using a ticket.
  screen->getContainer()->pressedRelease(5002);
  ASSERT_NE(nullptr, popupTagged(CCBPartsAllEventStory::kPopupTagShop));
  answer(true);
  EXPECT_EQ(4, Data::GameDataManager::sharedManager()->getShopGameData());
  EXPECT_EQ(10110, nextScene());
}

TEST_F(AllEventStoryTest, OneTicketShowsOneHeldAndOneNeededAndItsUsePlays) {
  event(50, 5);
  raidNovels(50);
  tickets(1);
  // Takes the scene's place as delegate, so the call to play a novel is recorded and nothing is
  // opened.
  struct Reader : CCBPartsAllEventStoryDelegate {
    void readNovel(int novelId) override { read = novelId; }
    int read { 0 };
  } reader;
  // The view is built by hand, without its scene. It gets its size, delegate and answer from the
  // test, and the answer has to come before the press because it tells which novels are released.
  CCBPartsAllEventStory* view = CCBPartsAllEventStory::create();
  view->setContentSize(CCSize(320, 290));
  view->setDelegate(&reader);
  scene()->addChild(view);
  Work::APIEventStoryGetParam answer50;
  answer50.eventId = 50;
  answer50.eventType = 5;
  view->setResponseData(answer50);
  view->pressedRelease(5002);
  CCBPartsPopupMaster* popup = popupTagged(CCBPartsAllEventStory::kPopupTagUse);
  ASSERT_NE(nullptr, popup);
  auto* panel = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupEventStoryTicketUseContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, panel);
  EXPECT_STREQ("1枚", panel->getHaveCountLabel()->getString());
  EXPECT_STREQ("1枚", panel->getNecessaryCountLabel()->getString());
  // Set before the popup is confirmed, since the confirmation sends the ticket request.
  m_server.setReply(pathOf(144), testsupport::LoopbackReply::json(apitest::okReply()));
  answer(true);
  pump(3);
  CCDictionary* body = bodyOf(pathOf(144));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(60002, apitest::numberOf(body, "itemId"));
  EXPECT_EQ(5002, apitest::numberOf(body, "novelId"));
  EXPECT_EQ(5002, reader.read) << "the scene plays it";
  // The view points to the local reader, so it leaves the scene before the reader goes out of
  // scope.
  view->removeFromParent();
}

}  // namespace
