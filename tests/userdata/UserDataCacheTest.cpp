// @file Tests of the cached user tables: lazy reads, reading rules, keyed upserts and erases, clears and the manager.
#include <cstdio>
#include <cstring>
#include <vector>
#include <string>

#include "data/user/UserDataManager.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::UserDataManager;

// Checks how the cached user tables relate to the master database beneath them. Rows go into a
// table as text through the insert helpers, a set obtained from UserDataManager reads them into
// memory, and the assertions look at the rows it hands out. The order of inserts and reads
// matters, because a row inserted after a non-empty read stays unseen until clearUserData. After
// that call the tests fetch their sets from the manager again instead of reusing earlier pointers.
// SetUp makes the two character tables, and tests that need others create them first.
class UserDataCacheTest : public UserDataTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it points the databases at the temporary folder, and a
    // table created earlier would land elsewhere.
    UserDataTest::SetUp();
    createMasterTable<IUserCharacter>();
    createMasterTable<IUserCharacterCostume>();
  }
  // Takes belovedPoint as text, so a test can store values such as "  17abc" that are not plain
  // integers.
  void insertCharacter(int userId, int characterId, const std::string& belovedPoint, const std::string& nickName = "") {
    insertMaster("IUserCharacter", { { "userId", std::to_string(userId) },
                                     { "characterId", std::to_string(characterId) },
                                     { "belovedPoint", belovedPoint },
                                     { "nickName", nickName } });
  }
  // Asks the manager on each call, so it also gives the current set after clearUserData.
  static Data::IUserCharacterData* characters() { return UserDataManager::sharedManager()->getUserCharacterData(); }
};

TEST_F(UserDataCacheTest, NumbersAndTextsFollowTheReadingRules) {
  struct Case {
    const char* text;
    int expected;
  };
  // Leading blanks are skipped and reading stops at the first character that is no digit, so "
  // 17abc" gives 17. A text without a leading number gives 0, and "99999999999" is held at the
  // largest 32-bit value instead of wrapping.
  const Case cases[] = { { "42", 42 }, { "  17abc", 17 }, { "-5", -5 }, { "", 0 }, { "abc", 0 }, { "99999999999", 2147483647 } };
  int characterId = 1;
  // Ascending ids let rows[i] be matched with cases[i] below; the NULL row with id 100 comes last.
  for (const Case& c : cases) insertCharacter(1, characterId++, c.text);
  masterExec("INSERT INTO IUserCharacter (userId, characterId) VALUES (1, 100)");  // belovedPoint NULL

  const auto rows = characters()->getIUserCharacterListAll();
  ASSERT_EQ(std::size(cases) + 1, rows.size());
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].expected, rows[i]->belovedPoint) << cases[i].text;
  EXPECT_EQ(0, rows.back()->belovedPoint);
  EXPECT_STREQ("", rows.back()->nickName);
}

TEST_F(UserDataCacheTest, OverLongTextsAreCutToTheirField) {
  // Of the 100 characters the first 63 come back, and the row itself is kept rather than dropped.
  insertMaster("IUserCharacter", { { "userId", "1" }, { "characterId", "2" }, { "updateDatetime", std::string(100, 'x') } });
  const auto rows = characters()->getIUserCharacterListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(std::string(63, 'x'), rows[0]->updateDatetime);
}

TEST_F(UserDataCacheTest, AnEmptyTableIsReadAgainOnEveryAccess) {
  EXPECT_TRUE(characters()->getIUserCharacterListAll().empty());
  EXPECT_TRUE(characters()->getIUserCharacterListAll().empty());
  insertCharacter(1, 7, "3");
  // Still empty in memory, so the next access reads the table again and finds the new row.
  ASSERT_EQ(1u, characters()->getIUserCharacterListAll().size());
  // Memory now holds a row, so this insert goes unseen: the count stays 1 although the table has
  // two rows.
  insertCharacter(1, 8, "3");
  EXPECT_EQ(1u, characters()->getIUserCharacterListAll().size());
}

TEST_F(UserDataCacheTest, SetReadsTheTableFirstThenReplacesInPlaceOrAppends) {
  insertCharacter(1, 1, "10");
  insertCharacter(1, 2, "20");
  insertCharacter(1, 3, "30");

  IUserCharacter changed;
  changed.userId = 1;
  changed.characterId = 2;
  changed.belovedPoint = 25;
  // Without the read that comes first, the cache would hold this one row and the list below would
  // lack characters 1 and 3.
  characters()->setIUserCharacter(changed);  // the table was never read
  IUserCharacter added;
  added.userId = 2;
  added.characterId = 2;  // another user: another key
  added.belovedPoint = 5;
  characters()->setIUserCharacter(added);
  // A second change to the same key has to overwrite again, not append: four rows are expected,
  // not five.
  changed.belovedPoint = 26;
  characters()->setIUserCharacter(changed);

  const auto rows = characters()->getIUserCharacterListAll();
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ(10, rows[0]->belovedPoint);
  EXPECT_EQ(26, rows[1]->belovedPoint);
  EXPECT_EQ(2, rows[1]->characterId);
  EXPECT_EQ(30, rows[2]->belovedPoint);
  EXPECT_EQ(2, rows[3]->userId);
}

TEST_F(UserDataCacheTest, ChangesLiveInMemoryUntilTheCacheIsCleared) {
  insertCharacter(1, 1, "10");
  insertCharacter(1, 2, "20");
  Data::IUserCharacterData* first = characters();
  const auto read = first->getIUserCharacterListAll();
  ASSERT_EQ(2u, read.size());
  // Edits a copy, so the change can reach the cache through setIUserCharacter alone and not
  // through the pointer.
  IUserCharacter changed = *read[0];
  changed.belovedPoint = 99;
  first->setIUserCharacter(changed);

  // Nothing reached the database.
  const auto stored = Data::MasterDB::sharedDB()->getListFromQueryString("SELECT belovedPoint FROM IUserCharacter");
  // This query goes straight to the table and past the cache; it returns texts, hence "10" and not
  // 10.
  EXPECT_EQ("10", stored[0].at("belovedPoint"));

  // Drops the 99, so the next access reads the table and finds 10 again. The pointers in first and
  // read date from before this call and are not used after it.
  UserDataManager::sharedManager()->clearUserData();
  const auto reread = characters()->getIUserCharacterListAll();
  ASSERT_EQ(2u, reread.size());
  EXPECT_EQ(10, reread[0]->belovedPoint);
  EXPECT_EQ(20, reread[1]->belovedPoint);
}

TEST_F(UserDataCacheTest, ReadRowsEqualTheStoredRowsBeforeAndAfterAnUpsertAndAReload) {
  createMasterTable<IUserCard>();
  createMasterTable<IUserCardDictionary>();
  // insertRow writes by this layout and textsOf turns rows back into texts by it, so the
  // comparison covers the laid-out fields and not a chosen few.
  const Data::TableLayout& layout = Data::MasterRowLayout<IUserCard>::get();
  std::vector<Data::STRMAP> stored;
  for (int i = 1; i <= 3; ++i) {
    IUserCard card;
    card.userId = kMyUserId;
    std::snprintf(card.userCardId, sizeof card.userCardId, "%d", 7000 + i);
    card.cardId = 10 * i;
    card.level = i;
    card.offense = 1000 * i;
    card.warehouseFlg = i % 2;
    // A negative value, so a sign lost on the way through the table would show up as a difference.
    card.raiseSkillEffect2Id = -i;
    std::snprintf(card.insertDatetime, sizeof card.insertDatetime, "2020-06-0%dT10:00:00", i);
    insertRow(card);
    stored.push_back(Data::DeviceRowWriter::textsOf(layout, &card, Data::NumberText::Signed));
  }
  // Fetches the card set anew on each call, so it still works once clearUserData has dropped the
  // earlier set.
  const auto textsOfCache = [&layout] {
    std::vector<Data::STRMAP> texts;
    for (const IUserCard* card : UserDataManager::sharedManager()->getUserCardData()->getIUserCardListAll()) {
      texts.push_back(Data::DeviceRowWriter::textsOf(layout, card, Data::NumberText::Signed));
    }
    return texts;
  };
  EXPECT_EQ(stored, textsOfCache());

  IUserCard changed = *UserDataManager::sharedManager()->getUserCardData()->getIUserCardListAll()[1];
  changed.level = 80;
  UserDataManager::sharedManager()->getUserCardData()->setIUserCard(changed);
  // Index 1 is the card with level 2. Just its level may differ after the upsert, and the vector
  // comparison also requires it to keep its place.
  std::vector<Data::STRMAP> expected = stored;
  expected[1]["level"] = "80";
  EXPECT_EQ(expected, textsOfCache());

  UserDataManager::sharedManager()->clearUserData();
  EXPECT_EQ(stored, textsOfCache());
}

TEST_F(UserDataCacheTest, EraseRemovesTheFirstRowOfTheKey) {
  createMasterTable<IUserCard>();
  createMasterTable<IUserCardDictionary>();
  for (const char* id : { "11", "12", "13" }) insertMaster("IUserCard", { { "userId", "1" }, { "userCardId", id } });
  Data::IUserCardData* cards = UserDataManager::sharedManager()->getUserCardData();

  // Filling in userId and userCardId is enough to find the row; the other fields keep their
  // initial values.
  IUserCard key;
  key.userId = 1;
  std::strcpy(key.userCardId, "12");
  EXPECT_TRUE(cards->eraseIUserCard(key));
  EXPECT_FALSE(cards->eraseIUserCard(key));
  // Card 13 exists for user 1 alone, so the same card id under user 2 must match nothing and leave
  // that row in place.
  key.userId = 2;
  std::strcpy(key.userCardId, "13");
  EXPECT_FALSE(cards->eraseIUserCard(key));  // same card id, other user

  const auto rows = cards->getIUserCardListAll();
  ASSERT_EQ(2u, rows.size());
  EXPECT_STREQ("11", rows[0]->userCardId);
  EXPECT_STREQ("13", rows[1]->userCardId);
}

TEST_F(UserDataCacheTest, CardAndDeckSetsAreReadOnceWhenCreated) {
  createMasterTable<IUserCard>();
  createMasterTable<IUserCardDictionary>();
  createMasterTable<IUserDeckCard>();
  createMasterTable<IUserDeck>();
  insertMaster("IUserCard", { { "userId", "1" }, { "userCardId", "1" } });
  insertMaster("IUserDeck", { { "userId", "1" }, { "deckNo", "1" } });
  UserDataManager* manager = UserDataManager::sharedManager();
  Data::IUserCardData* cards = manager->getUserCardData();
  Data::IUserDeckData* decks = manager->getUserDeckData();
  // Already true although no list has been asked for: getting the set from the manager is what
  // reads its table.
  EXPECT_TRUE(cards->isLoaded());
  EXPECT_TRUE(decks->isLoaded());

  insertMaster("IUserCard", { { "userId", "1" }, { "userCardId", "2" } });
  insertMaster("IUserDeck", { { "userId", "1" }, { "deckNo", "2" } });
  EXPECT_EQ(cards, manager->getUserCardData());
  // On a loaded set this call leaves the rows as they are: both counts stay 1 while each table
  // holds two rows.
  cards->loadUserData();
  decks->loadUserData();
  EXPECT_EQ(1u, cards->getIUserCardListAll().size());
  EXPECT_EQ(1u, decks->getIUserDeckListAll().size());

  manager->clearUserData();
  EXPECT_EQ(2u, manager->getUserCardData()->getIUserCardListAll().size());
  EXPECT_EQ(2u, manager->getUserDeckData()->getIUserDeckListAll().size());
}

TEST_F(UserDataCacheTest, AMissingTableReadsAsNoRows) {
  // This test creates no table for consume items. The caller still gets an empty list, and the
  // failed read shows up as an assertion line in the log.
  Data::IUserItemData* items = UserDataManager::sharedManager()->getUserItemData();
  EXPECT_TRUE(items->getIUserConsumeItemList().empty());
  EXPECT_GT(assertionsContaining("iUserConsumeItem"), 0u);
}

TEST_F(UserDataCacheTest, ManagerLoadsEverythingAndClearsToFreshObjects) {
  createMasterTable<IUserCard>();
  createMasterTable<IUserCardDictionary>();
  createMasterTable<IUserDeckCard>();
  createMasterTable<IUserDeck>();
  createMasterTable<IUserConsumeItem>();
  createMasterTable<IUserConsumeItemExpire>();
  createMasterTable<IUserShopPurchaseCount>();
  createMasterTable<IUserCoupon>();
  createMasterTable<IUserInvited>();
  createMasterTable<IUserInvite>();
  for (const Data::TableLayout* layout :
       { &Data::MasterRowLayout<IUser>::get(), &Data::MasterRowLayout<IUserStatus>::get(),
         &Data::MasterRowLayout<IUserMoney>::get(), &Data::MasterRowLayout<IUserPartnerCard>::get(),
         &Data::MasterRowLayout<IUserLogin>::get(), &Data::MasterRowLayout<IUserNovel>::get(),
         &Data::MasterRowLayout<IUserBadge>::get(), &Data::MasterRowLayout<IUserSettings>::get() }) {
    createMasterTableFor(*layout);
  }
  insertCharacter(1, 1, "10");
  insertMaster("IUserShopPurchaseCount", { { "userId", "1" }, { "shopArticleId", "4" }, { "count", "2" } });
  UserDataManager* manager = UserDataManager::sharedManager();
  manager->loadUserData();
  // Drops whatever the loading logged, so the zero checked below covers just the reads that
  // follow.
  engine::LogRecorder::getInstance()->clear();

  Data::IUserCharacterData* characterSet = manager->getUserCharacterData();
  EXPECT_EQ(1u, characterSet->getIUserCharacterListAll().size());
  // at() throws on an empty list, so a missing row fails the test instead of reading past the end.
  EXPECT_EQ(2, manager->getUserShopData()->getIUserShopPurchaseCountListAll().at(0)->count);
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());

  IUserCharacter added;
  added.userId = 1;
  added.characterId = 5;
  characterSet->setIUserCharacter(added);
  // The added character was never stored, so one row after the clear, not two, shows that the
  // memory copy is gone and the table was read again.
  manager->clearUserData();
  EXPECT_EQ(1u, manager->getUserCharacterData()->getIUserCharacterListAll().size());
}

}  // namespace
}  // namespace userdatatest
