// @file The feature holders where they differ from the pattern: eager loads, flags, keys, kinds.
#include <cstring>
#include <string>

#include "data/master/MDataManager.h"
#include "data/master/bbs/MBbsData.h"
#include "data/master/card/MCardData.h"
#include "data/master/character/MCharacterData.h"
#include "data/master/coupon/MCouponData.h"
#include "data/master/event/MEventData.h"
#include "data/master/gacha/MGachaData.h"
#include "data/master/gift/MGiftData.h"
#include "data/master/goldstore/MGoldStoreData.h"
#include "data/master/guild/MGuildData.h"
#include "data/master/gvg/MGvgData.h"
#include "data/master/item/MItemData.h"
#include "data/master/user/MUserData.h"
#include "data/master/voice/MVoiceData.h"
#include "data/master/deck/MDeckData.h"
#include "tests/data/MasterTestSupport.h"

namespace {

using Data::MDataManager;

// These tests set the holders side by side where their habits differ: when a list is loaded, what
// a repeated load does, which fields form the key, and how long a text may be before it is cut. A
// row inserted after the first load is the usual probe for whether memory or the database answers.
class FeatureHoldersTest : public datatest::MasterTableTest {
 protected:
  MDataManager* manager() { return MDataManager::sharedManager(); }
};

// Asking for the holder already loads it, and isLoaded then turns further loads into no-ops until
// a clear.
TEST_F(FeatureHoldersTest, CardsLoadEveryTableOnceWhenTheHolderIsMade) {
  createTableOf<MCard>();
  createTableOf<MCardBelovedBonus>();
  createTableOf<MCardBattleSkill>();
  createTableOf<MCardFeature>();
  insert("MCard", { { "cardId", "10" }, { "releaseDatetime", std::string(70, '9') } });
  insert("MCardBelovedBonus", { { "offenseBonusCoefficientAdd", "1.25" } });
  insert("MCardBattleSkill", { { "name", std::string(130, 'n') } });

  Data::MCardData* cards = manager()->getMCardData();
  EXPECT_TRUE(cards->isLoaded());
  insert("MCard", { { "cardId", "11" } });
  cards->loadMasterData();
  // Card 11 was inserted after the holder had loaded, and the loadMasterData call above did not
  // read again because the flag was set.
  ASSERT_EQ(1u, cards->getMCardListAll().size());
  // The 70 digits are cut to 63 characters. The skill name below has a wider limit and keeps 127
  // of its 130.
  EXPECT_EQ(63u, std::string(cards->getMCardListAll()[0]->releaseDatetime).size());
  EXPECT_FLOAT_EQ(1.25f, cards->getMCardBelovedBonusListAll()[0]->offenseBonusCoefficientAdd);
  EXPECT_EQ(std::string(127, 'n'), cards->getMCardBattleSkillListAll()[0]->name);

  // An empty table is asked again on each read.
  EXPECT_TRUE(cards->getMCardFeatureListAll().empty());
  insert("MCardFeature", { { "cardFeatureId", "1" } });
  // The loaded flag does not cover an empty list: the getter queries again even though isLoaded is
  // true, and so finds the new feature.
  EXPECT_EQ(1u, cards->getMCardFeatureListAll().size());

  // The clear resets the flag as well as the rows, so the next load reads both cards, 10 and 11.
  cards->clearMasterData();
  EXPECT_FALSE(cards->isLoaded());
  cards->loadMasterData();
  EXPECT_EQ(2u, cards->getMCardListAll().size());
}

// The cooperation skills come back sorted by skill and then by character, whatever their table
// order. Inserted as 2-1, 1-5, 1-3, they are returned as 1-3, 1-5, 2-1.
TEST_F(FeatureHoldersTest, CharactersKeepTheirWidthsAndTheCooperationOrder) {
  createTableOf<MCharacterCooperationSkill>();
  createTableOf<MCharacter>();
  createTableOf<MCharacterStandImage>();
  insert("MCharacterCooperationSkill", { { "cooperationSkillId", "2" }, { "characterId", "1" } });
  insert("MCharacterCooperationSkill", { { "cooperationSkillId", "1" }, { "characterId", "5" } });
  insert("MCharacterCooperationSkill", { { "cooperationSkillId", "1" }, { "characterId", "3" } });
  // The widths differ by field: 300 letters are cut to 254 and 20 digits to 15. The third text is
  // cut at a whole character: two Latin letters and four Japanese ones take 2 + 4 x 3 = 14 bytes
  // in UTF-8, and the next one would need bytes 15 to 17, so byte 15 is left out instead of
  // holding a broken piece.
  insert("MCharacter", { { "birthDay", std::string(300, 'b') }, { "age", std::string(20, '1') }, { "sex", "ab女性のキャラ" } });
  insert("MCharacterStandImage", { { "headOffsetX", "-0.5" } });

  Data::MCharacterData* characters = manager()->getMCharacterData();
  const auto skills = characters->getMCharacterCooperationSkillListAll();
  ASSERT_EQ(3u, skills.size());
  EXPECT_EQ(1, skills[0]->cooperationSkillId);
  EXPECT_EQ(3, skills[0]->characterId);
  EXPECT_EQ(5, skills[1]->characterId);
  EXPECT_EQ(2, skills[2]->cooperationSkillId);
  const MCharacter* character = characters->getMCharacterListAll()[0];
  EXPECT_EQ(254u, std::string(character->birthDay).size());
  EXPECT_EQ(15u, std::string(character->age).size());
  EXPECT_STREQ("ab女性のキ", character->sex);  // a sixth character would end past byte 15
  EXPECT_FLOAT_EQ(-0.5f, characters->getMCharacterStandImageListAll()[0]->headOffsetX);
}

TEST_F(FeatureHoldersTest, ItemsReadFlagsUnsignedAndRealValues) {
  createTableOf<MConsumeItem>();
  createTableOf<MConsumeItemBelovedEffect>();
  createTableOf<MConsumeItemEffect>();
  // The table name starts with a small letter although the struct does not, so the inserts below
  // spell it that way.
  EXPECT_EQ("mConsumeItem", Data::MasterRowLayout<MConsumeItem>::get().table());
  // The values 1 and 2 both read as true, so the flag means non-zero and not equal to 1. The long
  // path in the same rows checks the text limit of 258 characters.
  for (const char* flag : { "0", "", "1", "2" }) insert("mConsumeItem", { { "disabledFlg", flag }, { "imagePath", std::string(300, 'i') } });
  insert("mConsumeItemBelovedEffect", { { "effectValue", "12.9" } });
  insert("mConsumeItemBelovedEffect", { { "effectValue", "-3" } });
  insert("mConsumeItemEffect", { { "effectValue", "0.5" } });

  Data::MItemData* items = manager()->getMItemData();
  const auto rows = items->getMConsumeItemList();
  ASSERT_EQ(4u, rows.size());
  EXPECT_FALSE(rows[0]->disabledFlg);
  EXPECT_FALSE(rows[1]->disabledFlg);
  EXPECT_TRUE(rows[2]->disabledFlg);
  EXPECT_TRUE(rows[3]->disabledFlg);
  EXPECT_EQ(258u, std::string(rows[0]->imagePath).size());
  // This effectValue is unsigned: 12.9 is cut to 12 and -3 becomes 0. The field of the same name
  // in the effect table is a float and keeps its 0.5.
  EXPECT_EQ(12u, items->getMConsumeItemBelovedEffectList()[0]->effectValue);
  EXPECT_EQ(0u, items->getMConsumeItemBelovedEffectList()[1]->effectValue);
  EXPECT_FLOAT_EQ(0.5f, items->getMConsumeItemEffectList()[0]->effectValue);
}

// The lookup returns a pointer to the first row with the level, or null if there is none, so
// callers must check it before use.
TEST_F(FeatureHoldersTest, UserLevelsAreFoundByLevel) {
  createTableOf<MUserLevel>();
  createTableOf<MTargetAge>();
  insert("MUserLevel", { { "level", "1" }, { "exp", "100" } });
  insert("MUserLevel", { { "level", "2" }, { "exp", "200" } });
  // A second row for level 2. The lookup and the set both stop at the first match, so the 999 here
  // is neither returned nor changed.
  insert("MUserLevel", { { "level", "2" }, { "exp", "999" } });
  insert("MTargetAge", { { "targetAgeId", "1" } });

  Data::MUserData* users = manager()->getMUserData();
  EXPECT_EQ(nullptr, users->getMUserLevel(7));
  ASSERT_NE(nullptr, users->getMUserLevel(2));
  EXPECT_EQ(200, users->getMUserLevel(2)->exp);
  // Works on a copy; the holder keeps 200 until the set below puts 250 in its place.
  MUserLevel changed = *users->getMUserLevel(2);
  changed.exp = 250;
  users->setMUserLevel(changed);
  EXPECT_EQ(250, users->getMUserLevel(2)->exp);
  EXPECT_EQ(3u, users->getMUserLevelListAll().size());

  users->loadMasterData();
  // Loading after the list was filled does not double it: the count is still three, the duplicate
  // level included.
  EXPECT_EQ(3u, users->getMUserLevelListAll().size());
  MTargetAge age;
  age.targetAgeId = 2;
  users->setMTargetAge(age);  // loads the table first
  // One row from the table and one from the set. Without the load inside the set, the list would
  // hold the new row alone and the getter would have no reason to read the table.
  EXPECT_EQ(2u, users->getMTargetAgeListAll().size());
}

// The key may occur twice in a table. A set then changes the first match and leaves the second: a
// and b become c and b.
TEST_F(FeatureHoldersTest, GuildRolesReplaceOnlyTheFirstOfEqualKeys) {
  createTableOf<MGuildRole>();
  insert("MGuildRole", { { "guildRoleId", "1" }, { "title", "a" } });
  insert("MGuildRole", { { "guildRoleId", "1" }, { "title", "b" } });
  MGuildRole role;
  role.guildRoleId = 1;
  std::strcpy(role.title, "c");
  Data::MGuildData* guilds = manager()->getMGuildData();
  guilds->setMGuildRole(role);
  const auto roles = guilds->getMGuildRoleListAll();
  ASSERT_EQ(2u, roles.size());
  EXPECT_STREQ("c", roles[0]->title);
  EXPECT_STREQ("b", roles[1]->title);
  guilds->clearMGuild();
  // After the clear the roles are neither lost nor doubled.
  EXPECT_EQ(2u, guilds->getMGuildRoleListAll().size());
}

TEST_F(FeatureHoldersTest, GuildBattlesLoadWhenMadeAndKeepWholeStrings) {
  createTableOf<MGvgEvent>();
  createTableOf<MGvgSpecialCard>();
  insert("MGvgEvent", { { "titleName", std::string(400, 't') }, { "eventId", "5" } });
  insert("MGvgSpecialCard", { { "updateDatetime", std::string(70, 'u') }, { "effectValue", "2.5" } });
  Data::MGvgData* gvg = manager()->getMGvgData();
  // The holder was filled when it was fetched one line earlier, so event 6 comes too late to be
  // counted.
  insert("MGvgEvent", { { "eventId", "6" } });
  const auto events = gvg->getMGvgEventListAll();
  ASSERT_EQ(1u, events.size());
  // titleName is a std::string and keeps all 400 characters, while the date in the card row has a
  // fixed width and is cut to 63.
  EXPECT_EQ(400u, events[0]->titleName.size());
  EXPECT_EQ(63u, std::string(gvg->getMGvgSpecialCardListAll()[0]->updateDatetime).size());
  EXPECT_FLOAT_EQ(2.5f, gvg->getMGvgSpecialCardListAll()[0]->effectValue);
}

// No table is created here: both lists start empty and are filled by sets alone.
TEST_F(FeatureHoldersTest, StoreProductsComeFromTheStoreList) {
  Data::MGoldStoreData* store = manager()->getMGoldStoreData();
  EXPECT_TRUE(store->getMIosStoreProductListAll().empty());
  EXPECT_TRUE(store->getAGoldStoreSaleInfoList().empty());
  MIosStoreProduct product;
  product.productId = 1;
  product.purchasePrice = 120;
  store->setMIosStoreProduct(product);
  // The product number is the key, so the second set replaces the price of 120 with 240. The later
  // change to number 2 adds a product.
  product.purchasePrice = 240;
  store->setMIosStoreProduct(product);
  product.productId = 2;
  store->setMIosStoreProduct(product);
  ASSERT_EQ(2u, store->getMIosStoreProductListAll().size());
  EXPECT_EQ(240, store->getMIosStoreProductListAll()[0]->purchasePrice);
  EXPECT_EQ(2, store->getMIosStoreProductListAll()[1]->productId);

  Work::AGoldStoreSaleInfo sale;
  sale.saleType = 3;
  sale.mandroidStoreProductList.push_back(product);
  store->setAGoldStoreSaleInfoList({ sale });
  // The accessor gives access to the holder's own object, so the age can be assigned through it.
  // It is checked again after the clear, which empties the two store lists but keeps the age.
  store->ageAuthorizationInfo().age = 17;
  store->clearMasterData();
  EXPECT_TRUE(store->getMIosStoreProductListAll().empty());
  EXPECT_TRUE(store->getAGoldStoreSaleInfoList().empty());
  EXPECT_EQ(17, store->ageAuthorizationInfo().age);
  // Reading the product list must not raise an assertion about it, even though this test has made
  // no such table.
  EXPECT_EQ(0u, assertionsContaining("MIosStoreProduct"));
}

// Each of the three holders is loaded twice and must not end up with doubled rows.
TEST_F(FeatureHoldersTest, SecondLoadsHoldEveryRowOnce) {
  createTableOf<MGachaChanceupCharacter>();
  createTableOf<MVoice>();
  createTableOf<MCouponCode>();
  createTableOf<MCouponCampaign>();
  insert("MGachaChanceupCharacter", { { "chanceupCharacterId", "1" } });
  insert("MVoice", { { "serif", std::string(300, 's') } });
  insert("MCouponCode", { { "couponCodeId", "CODE" } });
  insert("MCouponCampaign", { { "title", std::string(200, 't') }, { "endDatetime", std::string(70, 'e') } });

  Data::MGachaData* gacha = manager()->getMGachaData();
  gacha->loadAll();
  gacha->loadAll();
  EXPECT_EQ(1u, gacha->getMGachaChanceupCharacterListAll().size());

  Data::MVoiceData* voices = manager()->getMVoiceData();
  voices->loadMasterData();
  voices->loadMasterData();
  ASSERT_EQ(1u, voices->getMVoiceListAll().size());
  EXPECT_EQ(255u, std::string(voices->getMVoiceListAll()[0]->serif).size());

  Data::MCouponData* coupons = manager()->getMCouponData();
  coupons->loadMasterData(false);
  insert("MCouponCode", { { "couponCodeId", "CODE2" } });
  coupons->loadMasterData(false);
  // The second load starts over although it is passed false. Appending would give 1 + 2 = 3 codes,
  // and keeping the first load would give 1.
  EXPECT_EQ(2u, coupons->getMCouponCodeListAll().size());
  const MCouponCampaign* campaign = coupons->getMCouponCampaignListAll()[0];
  EXPECT_EQ(127u, std::string(campaign->title).size());
  EXPECT_EQ(63u, std::string(campaign->endDatetime).size());
}

TEST_F(FeatureHoldersTest, GiftsAndBoardPhrasesFollowThePattern) {
  // The table is written by hand with two columns, so that the row struct has a field without a
  // column. That field must read as 0 and the row must still load.
  masterExec("CREATE TABLE MGiftCompensation (giftId, giftType)");
  createTableOf<MBbsTemplatePhrase>();
  insert("MGiftCompensation", { { "giftId", "4" } });
  insert("MBbsTemplatePhrase", { { "templatePhrase", std::string(256, 'p') } });
  const auto gifts = manager()->getMGiftData()->getMGiftCompensationListAll();
  ASSERT_EQ(1u, gifts.size());
  EXPECT_EQ(4, gifts[0]->giftId);
  EXPECT_EQ(0, gifts[0]->userCompesationGiftId);
  EXPECT_EQ(255u, std::string(manager()->getMBbsData()->getMBbsTemplatePhraseListAll()[0]->templatePhrase).size());
}

TEST_F(FeatureHoldersTest, EventsUpsertOnTheirCompositeKeys) {
  createTableOf<MEventCharacter>();
  insert("MEventCharacter", { { "eventId", "1" }, { "characterId", "1" } });
  MEventCharacter row;
  row.eventId = 1;
  row.characterId = 2;
  Data::MEventData* events = manager()->getMEventData();
  // The table holds character 1 of this event, so character 2 is appended. The second set has the
  // same pair of keys and changes the comment of that new row.
  events->setMEventCharacter(row);
  std::strcpy(row.manageComment, "changed");
  events->setMEventCharacter(row);
  const auto rows = events->getMEventCharacterListAll();
  ASSERT_EQ(2u, rows.size());
  EXPECT_STREQ("changed", rows[1]->manageComment);
}

// Here the argument of loadMasterData decides: false leaves loaded rows alone, true reads the
// table again. That differs from the coupon holder, where false also brings in new rows.
TEST_F(FeatureHoldersTest, TheDeckHolderKeepsALoadedFlag) {
  createTableOf<MDeckLine>();
  insert("MDeckLine", { { "lineNo", "1" }, { "skillInvocationRateCoefficient", "1.5" } });
  Data::MDeckData deck;
  EXPECT_EQ(1u, deck.getMDeckLineListAll().size());
  // The repeated read shows that a getter does not load and append a second time.
  EXPECT_EQ(1u, deck.getMDeckLineListAll().size());
  insert("MDeckLine", { { "lineNo", "2" } });
  deck.loadMasterData(false);
  EXPECT_EQ(1u, deck.getMDeckLineListAll().size());
  deck.loadMasterData(true);
  EXPECT_EQ(2u, deck.getMDeckLineListAll().size());
  EXPECT_FLOAT_EQ(1.5f, deck.getMDeckLineListAll()[0]->skillInvocationRateCoefficient);
}

}  // namespace
