// @file Tests of the mini room's utilities: empty deck numbers, item deck status and filters, interior categories, shop new marks, directions, absences, tutorial progress.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "data/local/OtherDataManager.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

// Checks the static helpers of MiniVothUtil, and at the end the tutorial progress checks of
// VothTutorialWork, against small hand-made data sets. Rows go into the emptied tables through the
// fixture's builders, decks can also be put straight into memory, and each test compares what the
// helpers return with worked-out values. Settings, tables and the device's shop log are shared
// state that the helpers read by themselves, so a test fills them before the calls that depend on
// them. Many expected values sit on an edge, such as a full set of decks or an end time equal to
// now.
class MiniVothUtilTest : public MiniRoomTest {
 protected:
  // Replaces the player's decks in memory.
  static void decksInMemory(const std::vector<int>& numbers) {
    Data::MiniVothDataWork room;
    // Numbers 1 to 8 are erased first so that no deck of an earlier case stays behind; a deck
    // stored under a higher number would survive this loop.
    for (int deckNo = 1; deckNo <= 8; ++deckNo) room.eraseIUserMinivothDeckAndItem(kMyUserId, deckNo);
    for (int deckNo : numbers) {
      IUserMinivothDeck row;
      row.userId = kMyUserId;
      row.deckNo = deckNo;
      // The character id repeats the deck number, so a filled deck never carries 0, the id that an
      // unfilled one shows.
      row.minivothCharacterId = deckNo;
      room.setIUserMinivothDeck(row);
    }
  }
  // Puts an article on sale in the mini shop: the display row ties it to the shop type and the
  // article row holds its period, joined by shopArticleId. The end lies years ahead, so only the
  // start varies between articles.
  static void article(int id, const char* start) {
    MShopDisplay display;
    display.shopType = MiniVothUtil::kMiniShopType;
    display.shopArticleId = id;
    display.internalNo = id;
    testsupport::insertRow(display);
    MShopArticle row;
    row.shopArticleId = id;
    std::strcpy(row.startDatetime, start);
    std::strcpy(row.endDatetime, "2030-01-01T00:00:00");
    testsupport::insertRow(row);
  }
};

TEST_F(MiniVothUtilTest, EmptyDeckNumbersOfTheRoomAndOfTheGrowthDecks) {
  struct Case {
    std::vector<int> decks;
    int room;
    int growth;
  };
  // The room searches decks 1 to 5 and gives 0 when they are taken, while the growth search starts
  // at 6 and gives the number after the last taken one, even past 8. With 1, 2 and 4 taken the
  // answers are 3 and 6; with 6, 7 and 8 taken they are 1 and 9.
  const Case cases[] = {
    { { 1, 2, 4 }, 3, 6 },
    { { 5, 4, 3, 2, 1 }, 0, 6 },
    { {}, 1, 6 },
    { { 6, 8 }, 1, 7 },
    { { 8, 7, 6 }, 1, 9 },
  };
  for (const Case& c : cases) {
    decksInMemory(c.decks);
    EXPECT_EQ(c.room, MiniVothUtil::getDeckNoEmptyDeck()) << c.decks.size();
    EXPECT_EQ(c.growth, MiniVothUtil::getDeckNoEmptyDeckForGrowth()) << c.decks.size();
  }
  // With no deck stored the list still has eight entries, numbered 1 to 8 in order, each with
  // character id 0, so callers can index it by deck number minus one.
  decksInMemory({});
  const std::vector<IUserMinivothDeck> eight = MiniVothUtil::getIUserMinivothDeckList();
  ASSERT_EQ(8u, eight.size());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(i + 1, eight[i].deckNo);
    EXPECT_EQ(0, eight[i].minivothCharacterId);
  }
}

TEST_F(MiniVothUtilTest, DeckSlotsJoinTheirRowsAndThePvpBonusSumsTheBonusFrames) {
  // The coefficient applies to items in the main frame only, and each product goes up to a whole
  // number: 3 * 1.5 = 4.5 counts as 5 and 5 * 1.5 = 7.5 as 8. Sub items count unscaled.
  config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1.5");
  character(1, 2, 10, 20, 30);
  character(2, 2, 1, 1, 1);
  item(600, 3, 0, 5);
  item(601, 1, 1, 1);
  ownedItem("u1", 600);
  ownedItem("u2", 601);
  deck(1, 1, 1, 1);
  deck(2, 2, 2);  // not a bonus frame
  deck(3, 99, 1);  // no such character
  deckItem(1, 1, 1, "u1");
  deckItem(1, 2, 1, "u2");

  Data::TVothDeckInfo slot;
  ASSERT_TRUE(MiniVothUtil::getTVothDeckInfo(1, kMyUserId, &slot));
  EXPECT_TRUE(slot.leaderFlg);
  EXPECT_EQ(2, slot.charaInfo.attribute);
  ASSERT_EQ(1u, slot.mainItemList.size());
  ASSERT_EQ(1u, slot.subItemList.size());
  // Deck 3 has a row but its character has none, so the join fails; the list below therefore holds
  // two of the three decks.
  EXPECT_FALSE(MiniVothUtil::getTVothDeckInfo(3, kMyUserId, &slot));
  EXPECT_EQ(2u, MiniVothUtil::getTVothDeckInfoList().size());
  EXPECT_EQ(1, MiniVothUtil::getVothLeaderCharacterId(kMyUserId));
  EXPECT_EQ(2, MiniVothUtil::getDeckNoByVothCharaId(2));
  EXPECT_EQ(-1, MiniVothUtil::getDeckNoByVothCharaId(7));

  // Deck 1: own 10 + 20 + 30, main 5 + 0 + 8, sub 1 + 1 + 1; deck 3 fails and adds nothing.
  EXPECT_EQ(76, MiniVothUtil::getVothDeckTotalParameter(kMyUserId));
  EXPECT_EQ(1u, assertionsContaining("getTVothDeckInfo faile iUserMinivothDeck->deckNo = 3"));
  // The total starts at 1 each because the call adds to what it is given instead of overwriting
  // it. Trust is 1 from the start, 16 from deck 1 (10 + 5 + 1) and 1 from deck 2, which counts
  // here although its frame is left out of the bonus sum above.
  Data::TVothParameter total { 1, 1, 1 };
  ASSERT_TRUE(MiniVothUtil::getTVothParameterActiveDeck(&total));
  EXPECT_EQ(1 + 16 + 1, total.trust);
  EXPECT_EQ(1 + 21 + 1, total.love);
  EXPECT_EQ(1 + 39 + 1, total.friendship);
  EXPECT_FALSE(MiniVothUtil::getTVothParameterActiveDeck(nullptr));

  const std::vector<Data::TVothItemInfo> items = MiniVothUtil::getTVothItemInfoList();
  ASSERT_EQ(2u, items.size());
  EXPECT_EQ(2, items[0].deckStatus);
  EXPECT_TRUE(MiniVothUtil::getTVothItemInfoListDistinct().empty());
}

// The last row of u1 puts it in deck 3, so asking for deck 3 gives 2 and asking for deck 1 gives
// 1, although an earlier row has it in deck 1. An item without a row, or a null id, gives 0.
TEST_F(MiniVothUtilTest, TheLastDeckItemRowOfAnItemDecidesItsDeckStatus) {
  deckItem(1, 1, 1, "u1");
  deckItem(3, 2, 1, "u1");
  deckItem(2, 2, 1, "u2");
  EXPECT_EQ(2, MiniVothUtil::getVothItemDeckStatus("u1", 3));
  EXPECT_EQ(1, MiniVothUtil::getVothItemDeckStatus("u1", 1));
  EXPECT_EQ(2, MiniVothUtil::getVothItemDeckStatus("u2", 2));
  EXPECT_EQ(0, MiniVothUtil::getVothItemDeckStatus("u3", 1));
  EXPECT_EQ(0, MiniVothUtil::getVothItemDeckStatus(nullptr, 1));
}

TEST_F(MiniVothUtilTest, ItemFiltersAndTheHiddenSkillFilters) {
  config("MINIVOTH_ITEM_SKILL_FILTER_HIDDEN_TYPE", "7,9");
  std::vector<Data::TVothItemInfo> list;
  // Wraps the master row in the info struct that the filter takes. The builder has already
  // inserted the same row into the table.
  auto add = [&](const MMinivothItem& row) {
    Data::TVothItemInfo info;
    info.mMinivothItem = row;
    list.push_back(info);
  };
  add(item(1, 0, 0, 0, 0, 2));  // a costume
  add(item(2, 0, 0, 0));  // with an item gimmick
  add(item(3, 0, 0, 0));  // with a character-item gimmick
  add(item(4, 0, 0, 0, 40));  // a love skill
  add(item(5, 0, 0, 0, 50));  // a board point skill
  add(item(6, 0, 0, 0));
  itemGimmick(2, 90);
  // This link names both a character and an item, unlike the plain item gimmick above. Filter 2
  // accepts either kind, filter 4 only this one.
  MMinivothCharacterItemGimmick own;
  own.minivothCharacterId = 1;
  own.minivothItemId = 3;
  own.minivothGimmickId = 91;
  insertRow(own);
  for (int skillId : { 40, 50 }) {
    MMinivothItemSkill skill;
    skill.minivothItemSkillId = skillId;
    insertRow(skill);
  }
  // The third argument is the target type, which separates the skill filters: target 1 makes item
  // 4 pass filter 7, target 5 makes item 5 pass filter 11.
  skillEffect(40, 1, 1, 1);
  skillEffect(50, 1, 5, 1);
  // Indexed by filter number, 0 to 12. Filter 0 passes everything, and 2 with 3 and 5 with 6 are
  // complements: items 2 and 3 have a gimmick, the other four do not. A new filter number needs
  // its entry at the same position, since the loop below reads the list by index.
  const std::vector<std::vector<int>> passing = {
    { 1, 2, 3, 4, 5, 6 }, { 1 }, { 2, 3 }, { 1, 4, 5, 6 }, { 3 }, { 4, 5 }, { 1, 2, 3, 6 },
    { 4 }, {}, {}, {}, { 5 }, {},
  };
  for (int filter = 0; filter <= 12; ++filter) {
    std::vector<int> ids;
    for (const auto& info : MiniVothUtil::getFilterdItemList(&list, static_cast<MiniVothUtil::eVothItemFilter>(filter))) {
      ids.push_back(info.mMinivothItem.minivothItemId);
    }
    EXPECT_EQ(passing[filter], ids) << filter;
    // The setting lists skill target types (1 to 5), not filters: 7 and 9 hide nothing.
    EXPECT_FALSE(MiniVothUtil::isHiddenFilter(static_cast<MiniVothUtil::eVothItemFilter>(filter))) << filter;
  }
  const auto labels = MiniVothUtil::getFilterTypeStr(MiniVothUtil::kFilterLoveUp);
  EXPECT_EQ("愛情値UPスキル", labels.first);
  EXPECT_EQ("愛情UPｽｷﾙ", labels.second);
  EXPECT_TRUE(MiniVothUtil::getFilterTypeStr(static_cast<MiniVothUtil::eVothItemFilter>(12)).first.empty());
}

TEST_F(MiniVothUtilTest, TheHiddenSkillFiltersAreThoseOfTheListedTargetTypes) {
  config("MINIVOTH_ITEM_SKILL_FILTER_HIDDEN_TYPE", "1,3");
  // Types 1 and 3 are listed, so just the love and trust filters are hidden; the loop covers the
  // other numbers to show that nothing else is.
  for (int filter = 0; filter <= 12; ++filter) {
    const bool hidden = filter == MiniVothUtil::kFilterLoveUp || filter == MiniVothUtil::kFilterTrustUp;
    EXPECT_EQ(hidden, MiniVothUtil::isHiddenFilter(static_cast<MiniVothUtil::eVothItemFilter>(filter))) << filter;
  }
}

TEST_F(MiniVothUtilTest, InteriorCategoriesAlwaysStartWithZero) {
  std::vector<Data::TVothInteriorInfo> owned(2);
  owned[0].mMinivothInterior.interiorType1 = 3;
  owned[0].mMinivothInterior.interiorType2 = 5;
  owned[1].mMinivothInterior.interiorType1 = 5;
  owned[1].mMinivothInterior.interiorType3 = 16;
  // Type 5 occurs in both interiors but once in the result, and the leading 0 stands for all
  // categories: filtering by 0 below returns both interiors, filtering by 3 only the first.
  EXPECT_EQ((std::vector<int> { 0, 3, 5, 16 }), MiniVothUtil::getMinivothInteriorCategoryTypeList(&owned));
  EXPECT_EQ(1u, MiniVothUtil::getMinivothHaveInteriorList(&owned, 3).size());
  EXPECT_EQ(2u, MiniVothUtil::getMinivothHaveInteriorList(&owned, 0).size());
  const std::vector<Data::TVothShopInteriorInfo> shop;
  EXPECT_EQ(std::vector<int> { 0 }, MiniVothUtil::getMinivothInteriorCategoryTypeList(&shop));
}

TEST_F(MiniVothUtilTest, ShopArticlesAreNewForSevenDaysUnlessTheLogSawTheSameStart) {
  article(1, "2020-06-07T12:00:00");  // eight days back
  article(2, "2020-06-13T12:00:00");
  article(3, "2020-06-13T12:00:00");
  article(4, "2020-06-14T12:00:00");
  // Seconds of the start shared by articles 2 and 3, in the form the log stores, so that the log
  // rows can match it or miss it by 100.
  const int recent = static_cast<int>(gameTime("2020-06-13T12:00:00"));
  auto* log = Data::OtherDataManager::sharedManager()->getOShopArticleLogData();
  const OShopArticleLog seen[] = {
    { 1, static_cast<int>(gameTime("2020-06-07T12:00:00")), 1 },
    { 2, recent - 100, 0 },  // logged for another start
    { 3, recent, 0 },  // the same start, already seen
  };
  for (const OShopArticleLog& row : seen) log->setOShopArticleLog(&row);

  const std::vector<OShopArticleLog> marks = MiniVothUtil::getMinivothShopArticleLogList();
  ASSERT_EQ(4u, marks.size());
  // The marks come in article order. Article 2 is new because its logged start differs, and its
  // mark carries the start of the article, not the logged one. Article 4 has no log row at all and
  // is new too.
  EXPECT_EQ(0, marks[0].isNew);
  EXPECT_EQ(1, marks[1].isNew);
  EXPECT_EQ(recent, marks[1].startDatetime);
  EXPECT_EQ(0, marks[2].isNew);
  EXPECT_EQ(1, marks[3].isNew);
  EXPECT_EQ(recent - 100, log->getOShopArticleLog(2)->startDatetime);  // the device log is left alone
}

TEST_F(MiniVothUtilTest, DirectionsAbsencesAndTutorialProgress) {
  // Pairs of direction and expected vector. 1 and 2 swap, 4 becomes 3, and 3 as well as numbers
  // outside 1 to 4 give 0.
  const std::pair<int, int> directions[] = { { 1, 2 }, { 2, 1 }, { 3, 0 }, { 4, 3 }, { 0, 0 }, { 5, 0 } };
  for (const auto& d : directions) EXPECT_EQ(d.second, MiniVothUtil::direction2Vector(d.first)) << d.first;

  MMinivothAbsent absent;
  absent.minivothCharacterId = 1;
  std::strcpy(absent.startDatetime, "2020-06-15T11:00:00");
  std::strcpy(absent.endDatetime, "2020-06-15T12:00:00");  // ends exactly now
  insertRow(absent);
  absent.minivothCharacterId = 2;
  // This absence starts exactly now and counts, while the one that ends now does not: the start
  // belongs to the period and the end does not.
  std::strcpy(absent.startDatetime, "2020-06-15T12:00:00");
  std::strcpy(absent.endDatetime, "2020-06-15T13:00:00");
  insertRow(absent);
  EXPECT_FALSE(MiniVothUtil::isAbsentCharacter(1));
  EXPECT_TRUE(MiniVothUtil::isAbsentCharacter(2));

  // Progress value, then access to the room and state of its button. The button opens above 10 and
  // the room above 30, so 11 to 30 enable the button alone.
  const std::pair<int, std::pair<bool, bool>> progress[] = {
    { 10, { false, false } }, { 11, { false, true } }, { 30, { false, true } }, { 31, { true, true } },
  };
  for (const auto& p : progress) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, p.first);
    EXPECT_EQ(p.second.first, Work::VothTutorialWork::isAccessibleMinivoth()) << p.first;
    EXPECT_EQ(p.second.second, Work::VothTutorialWork::isMiniVothButtonEnable()) << p.first;
  }
  // The progress lives in the shared user defaults, so without this line the last value, 31, would
  // remain set after the test.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
}

}  // namespace
}  // namespace minivothtest
