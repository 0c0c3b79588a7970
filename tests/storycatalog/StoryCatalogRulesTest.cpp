// @file The story catalogues' rules: archive pages, filter and sort, story select offsets, the chronology's jump, plays and purchase texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/Work/ScopedEventStorySort.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainerVer2.h"
#include "Classes/ccb/parts/storyChronological/StoryChronologicalRules.h"
#include "Classes/ccb/scene/alleventstory/AllEventStoryRules.h"
#include "Classes/ccb/scene/storySelect/StorySelectRules.h"
#include "data/master/character/MCharacter.h"
#include "data/master/story/MChronologicalStory.h"
#include "data/user/IUserMoney.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::createMasterTable;
using testsupport::insertRow;

// The column is a fixed-size array: snprintf cuts a text that is too long and still ends it with a
// zero. An empty start is fine for tests that do not sort.
MEventStory eventStory(int eventId, const char* start) {
  MEventStory row;
  row.eventId = eventId;
  std::snprintf(row.displayStartDatetime, sizeof(row.displayStartDatetime), "%s", start);
  return row;
}

MEventCharacter eventCharacter(int eventId, int characterId) {
  MEventCharacter row;
  row.eventId = eventId;
  row.characterId = characterId;
  return row;
}

// Keeps the order of the list, so one comparison checks both which events are present and how they
// are sorted.
std::vector<int> idsOf(const std::vector<MEventStory>& list) {
  std::vector<int> ids;
  for (const MEventStory& row : list) ids.push_back(row.eventId);
  return ids;
}

// A page holds 5 events, and an empty list still has one page. For 11 events the pages hold 5, 5
// and 1.
TEST(AllEventStoryRulesTest, FiveEventsGiveOnePageAndSixGiveTwo) {
  struct Case {
    size_t events;
    int pages;
  } cases[] = { { 0, 1 }, { 4, 1 }, { 5, 1 }, { 6, 2 }, { 10, 2 }, { 11, 3 } };
  for (const Case& c : cases) EXPECT_EQ(c.pages, AllEventStoryRules::pageCount(c.events)) << c.events;
  // Takes the wanted page and the page count. Pages count from 1, so 0 is raised to 1 and 3 of 2
  // is lowered to 2.
  EXPECT_EQ(2, AllEventStoryRules::clampPage(3, 2));
  EXPECT_EQ(1, AllEventStoryRules::clampPage(0, 2));
  // Page 2 starts at index (2 - 1) * 5 = 5, counted from 0.
  EXPECT_EQ(5u, AllEventStoryRules::pageFirstIndex(2));
  EXPECT_EQ(1u, AllEventStoryRules::pageLength(6, 2));
  // With 5 events page 2 would start right behind the last one. The unsigned length has to be 0
  // there and must not wrap around.
  EXPECT_EQ(0u, AllEventStoryRules::pageLength(5, 2));
}

// The limit is 30 bytes, not characters. A longer name keeps at most 27 bytes and gets "…", itself
// 3 bytes in UTF-8, so the result fits into 30 again.
TEST(AllEventStoryRulesTest, ALongNameIsCutOnACharacterBoundary) {
  EXPECT_EQ("短い名前", AllEventStoryRules::filterButtonName("短い名前"));
  const std::string thirty(30, 'a');
  EXPECT_EQ(thirty, AllEventStoryRules::filterButtonName(thirty)) << "30 bytes stay whole";
  EXPECT_EQ(std::string(27, 'a') + "…", AllEventStoryRules::filterButtonName(std::string(31, 'a')));
  // Eleven three-byte characters: 33 bytes. Byte 27 starts the tenth character, so nine stay.
  std::string kana;
  for (int i = 0; i < 11; ++i) kana += "あ";
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "あ";
  EXPECT_EQ(nine + "…", AllEventStoryRules::filterButtonName(kana));
  // "a" then ten three-byte characters: 31 bytes; byte 27 is inside the ninth character.
  std::string shifted = "a";
  for (int i = 0; i < 10; ++i) shifted += "あ";
  const std::string cut = AllEventStoryRules::filterButtonName(shifted);
  // The ninth kana occupies bytes 25 to 27, so a cut after 27 bytes would split it. It is dropped
  // whole, which leaves "a" and eight kana, 1 + 24 = 25 bytes, before the "…".
  EXPECT_EQ("a" + std::string(nine, 0, 24) + "…", cut);
}

TEST(AllEventStoryRulesTest, EqualStartTimesAreOrderedById) {
  std::vector<MEventStory> list = { eventStory(2, "2020-01-01T00:00:00"), eventStory(5, "2020-03-01T00:00:00"),
                                    eventStory(9, "2020-01-01T00:00:00"), eventStory(1, "2020-02-01T00:00:00") };
  // Type 0 puts the latest start first, and among equal starts the higher id: 5 from March, 1 from
  // February, then 9 before 2 from January. Type 1 gives the exact reverse, ties included.
  Work::ScopedEventStorySort::doSort(list, 0);
  EXPECT_EQ((std::vector<int> { 5, 1, 9, 2 }), idsOf(list));
  Work::ScopedEventStorySort::doSort(list, 1);
  EXPECT_EQ((std::vector<int> { 2, 9, 1, 5 }), idsOf(list));
  // Cleared so that the message counted below can only come from the next call.
  engine::LogRecorder::getInstance()->clear();
  // An unknown type logs a failed assertion but does not stop the program, and the list keeps the
  // order it had.
  Work::ScopedEventStorySort::doSort(list, 7);
  EXPECT_EQ((std::vector<int> { 2, 9, 1, 5 }), idsOf(list));
  EXPECT_TRUE(engine::LogRecorder::getInstance()->countContaining("Assert failed: Illegal kSortType") > 0);
}

TEST(StorySelectRulesTest, ModesSetTheirTitlesAndHeights) {
  struct Case {
    int mode;
    const char* title;
    float height;
  } cases[] = { { 0, "メインストーリー", 295 }, { 1, "特級クエスト", 295 }, { 2, "メインストーリー", 257 },
                { 3, "メインストーリー", 257 }, { 4, "vod、あのね。", 285 } };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.title, StorySelectRules::modeSetting(c.mode).title);
    EXPECT_FLOAT_EQ(c.height, StorySelectRules::viewHeight(c.mode, false));
    // The flag adds the same 64 points in every mode, so mode 2 grows from 257 to 321.
    EXPECT_FLOAT_EQ(c.height + 64, StorySelectRules::viewHeight(c.mode, true));
  }
}

TEST(StorySelectRulesTest, ARowIsBroughtToTheTopWithoutPassingTheBottom) {
  const std::vector<float> rows(10, 57);
  // Ten rows of 57, nine gaps of 6 between them and one more 6 above the first: 570 + 54 + 6 =
  // 630.
  const float height = StorySelectRules::containerHeight(rows, 6);
  EXPECT_FLOAT_EQ(10 * 57 + 9 * 6 + 6, height);
  // Heights are measured from the bottom, so row 0 has the largest top, 624, and each further row
  // lies 57 + 6 = 63 lower.
  EXPECT_FLOAT_EQ(height - 6, StorySelectRules::rowTop(rows, height, 0));
  const float view = 295;
  // The offset is the view height minus the row's top: 295 - 624 = -329.
  EXPECT_FLOAT_EQ(view - height + 6,
                  StorySelectRules::offsetBringingToTop(StorySelectRules::rowTop(rows, height, 0), view, height));
  EXPECT_FLOAT_EQ(view - height + 6 + 2 * 63,
                  StorySelectRules::offsetBringingToTop(StorySelectRules::rowTop(rows, height, 2), view, height));
  // Row 9 has its top at 624 - 567 = 57. Bringing it up would need 295 - 57 = 238, but an offset
  // above 0 would show empty space below the list, so 0 is used.
  EXPECT_FLOAT_EQ(0, StorySelectRules::offsetBringingToTop(StorySelectRules::rowTop(rows, height, 9), view, height))
      << "the last row cannot reach the top: the list stops at its bottom";
}

MChronologicalStory entry(int id) {
  MChronologicalStory row;
  row.chronologicalId = id;
  return row;
}

// The pairs are written as id and open flag, while a novel set takes the flag first; the loop
// swaps them.
Work::ChronologicalDataInfo row(std::vector<std::pair<int, bool>> stories) {
  Work::ChronologicalDataInfo info;
  for (auto [id, open] : stories) info.novelSets.push_back({ open, id });
  return info;
}

TEST(StoryChronologicalRulesTest, TheJumpScrollsToTheEntryOrTheEnd) {
  EXPECT_FALSE(StoryChronologicalRules::jumpOffset(0, 0, 300).scrolls) << "an empty list";
  // The arguments are the row count, the rows before the entry and the view height. Four rows of
  // 64 take 256 points, less than 300, so there is nothing to scroll.
  EXPECT_FALSE(StoryChronologicalRules::jumpOffset(4, 2, 300).scrolls) << "a list that fits";
  const auto top = StoryChronologicalRules::jumpOffset(10, 2, 300);
  EXPECT_TRUE(top.scrolls);
  EXPECT_FLOAT_EQ(300 - 640 + 128, top.y);
  // Ten rows before the entry means it is not in the list: 300 - 640 + 640 = 300 is cut to 0.
  const auto end = StoryChronologicalRules::jumpOffset(10, 10, 300);
  EXPECT_TRUE(end.scrolls);
  EXPECT_FLOAT_EQ(0, end.y) << "an entry not published yet scrolls to the end";
  const std::vector<MChronologicalStory> entries = { entry(4), entry(7), entry(9) };
  EXPECT_EQ(1u, StoryChronologicalRules::rowsBefore(entries, 7));
  // Id 8 would fit between 7 and 9, but the search is for an equal id. A missing one gives the
  // full count of 3, which jumpOffset turns into the end of the list.
  EXPECT_EQ(3u, StoryChronologicalRules::rowsBefore(entries, 8));
}

TEST(StoryChronologicalRulesTest, APlayTakesEveryOpenStoryAfterTheChosenOne) {
  std::vector<Work::ChronologicalDataInfo> rows = { row({ { 1, true } }), row({ { 2, true }, { 3, true } }),
                                                    row({ { 4, false } }), row({ { 5, true } }) };
  // The rows are read as one sequence. The list ends at closed story 4, so story 5 is left out
  // although it is open.
  EXPECT_EQ((std::vector<unsigned> { 1, 2, 3 }), StoryChronologicalRules::novelList(rows, 1));
  // A play can start in the middle of a row: story 2, in front of 3 in the same row, is not added.
  EXPECT_EQ((std::vector<unsigned> { 3 }), StoryChronologicalRules::novelList(rows, 3));
  // A closed start gives no list at all, and neither does an id that is in no row.
  EXPECT_TRUE(StoryChronologicalRules::novelList(rows, 4).empty());
  EXPECT_TRUE(StoryChronologicalRules::novelList(rows, 99).empty());
  // The same story may stand in several rows. Opening it must reach each of them, and the play
  // list then names it twice, since duplicates are kept.
  rows.push_back(row({ { 4, false } }));
  StoryChronologicalRules::openNovel(rows, 4);
  EXPECT_TRUE(rows[2].novelSets[0].isOpen);
  EXPECT_TRUE(rows[4].novelSets[0].isOpen);
  EXPECT_EQ((std::vector<unsigned> { 1, 2, 3, 4, 5, 4 }), StoryChronologicalRules::novelList(rows, 1));
}

TEST(StoryChronologicalRulesTest, PurchaseTextsFollowTheShopType) {
  EXPECT_EQ("チケット を 2個購入しますか？", StoryChronologicalRules::purchaseConfirmText(1, "チケット", 2));
  EXPECT_EQ("チケット を 1個交換しますか？", StoryChronologicalRules::purchaseConfirmText(4, "チケット", 1));
  // For type 2 the question speaks of an exchange while the button label below says purchase. The
  // two texts choose their wording separately, so neither can be derived from the other.
  EXPECT_EQ("チケット を 1個交換しますか？", StoryChronologicalRules::purchaseConfirmText(2, "チケット", 1));
  EXPECT_STREQ("購入する", StoryChronologicalRules::purchaseButtonLabel(2));
  EXPECT_STREQ("交換する", StoryChronologicalRules::purchaseButtonLabel(3));
  EXPECT_TRUE(StoryChronologicalRules::purchasePanelText(1).empty());
  EXPECT_FALSE(StoryChronologicalRules::purchasePanelText(4).empty());
  // Types 1 and 2 are paid with free and paid gold together, 3 + 4 = 7. Type 3 reads
  // exchangeTicket and type 4 pvpTicket; type 5 and an unknown type such as 9 give 0.
  IUserMoney money;
  money.freeGold = 3;
  money.paidGold = 4;
  money.exchangeTicket = 5;
  money.pvpTicket = 6;
  money.chip = 7;
  struct Case {
    int shopType;
    int owned;
  } cases[] = { { 1, 7 }, { 2, 7 }, { 3, 5 }, { 4, 6 }, { 5, 0 }, { 6, 7 }, { 9, 0 } };
  for (const Case& c : cases) EXPECT_EQ(c.owned, CCBPartsPopupItemBuyContainerVer2::ownedAmount(c.shopType, money)) << c.shopType;
}

class StoryCatalogMasterTest : public apitest::ApiTest {
 protected:
  // These rules read master tables, unlike the tests above, so the base set-up has to run before
  // the tables are created.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    createMasterTable<MCharacter>();
    createMasterTable<MProduceQuest>();
  }
};

TEST_F(StoryCatalogMasterTest, TheFilterNamesEachCharacterOnceAndKeepsTableOrder) {
  MCharacter aoi;
  aoi.characterId = 7;
  std::snprintf(aoi.name, sizeof(aoi.name), "葵");
  insertRow(aoi);
  // Character 7 appears three times but gets one filter entry, at the place where it is first met.
  // With the entry for all students in front, the result is all, 7, 8.
  const std::vector<MEventCharacter> characters = { eventCharacter(3, 7), eventCharacter(1, 8), eventCharacter(2, 7),
                                                    eventCharacter(9, 7) };
  const auto entries = AllEventStoryRules::buildFilterEntries(characters);
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ("全生徒", entries[0].name);
  EXPECT_EQ(7, entries[1].characterId);
  EXPECT_EQ("葵", entries[1].name);
  EXPECT_EQ("", entries[2].name) << "no MCharacter row";
  const std::vector<MEventStory> all = { eventStory(1, ""), eventStory(2, ""), eventStory(3, "") };
  // The last argument is an index into the entries, not a character id: 1 means character 7. The
  // events follow the order of the character rows, 3 and then 2, and not that of the archive list.
  EXPECT_EQ((std::vector<int> { 3, 2 }), idsOf(AllEventStoryRules::filterByCharacter(all, characters, entries, 1)))
      << "event 9 has no archive row";
  // Entry 0 applies no filter, so the archive list comes back in its own order.
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), idsOf(AllEventStoryRules::filterByCharacter(all, characters, entries, 0)));
}

TEST_F(StoryCatalogMasterTest, ProduceQuestsComeHighestIdFirst) {
  // Inserted out of order, so the expected 5, 2, 1 cannot come from the insertion order or its
  // reverse.
  for (int id : { 2, 5, 1 }) {
    MProduceQuest quest;
    quest.eventId = 40;
    quest.produceQuestId = id;
    insertRow(quest);
  }
  // Id 9 is the highest of all; if quests of other events were let in, it would come first.
  MProduceQuest other;
  other.eventId = 41;
  other.produceQuestId = 9;
  insertRow(other);
  std::vector<int> ids;
  for (const MProduceQuest& quest : Work::ProduceEventWork::getProdceQuestList(40)) ids.push_back(quest.produceQuestId);
  EXPECT_EQ((std::vector<int> { 5, 2, 1 }), ids);
}

}  // namespace
