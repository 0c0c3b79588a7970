// @file Tests of the card table set and the card facade: lookups, joined records and the card calculations.
#include <cstring>
#include <string>
#include <vector>

#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::CardDataWork;

// CardDataWork is run over tables that SetUp creates and that the tests fill themselves. Small
// builders make records with only the keys a case needs. insertRow puts a row straight into its
// table, while the work.set calls go through the facade, so that its own keys and merging are
// tested. The lookups then join user rows with master rows by card id, stage, rarity and skill id,
// and the checks look at which row was found and what an absent one gives.
IUserCard userCard(int userId, const char* userCardId, int cardId, int limitBreakCount = 0) {
  IUserCard card;
  card.userId = userId;
  std::strcpy(card.userCardId, userCardId);
  card.cardId = cardId;
  card.limitBreakCount = limitBreakCount;
  return card;
}

// Episode lists reach a character only through this record, so a card without one belongs to
// nobody there.
MCard cardKind(int cardId, int characterId) {
  MCard card;
  card.cardId = cardId;
  card.characterId = characterId;
  return card;
}

// Card id and limit break count together pick the row, so one card can have several stages. A
// skill id of 0 stands for no skill.
MCardEvolution evolution(int cardId, int limitBreakCount, int rarityType, int skillId = 0, int supportSkillId = 0) {
  MCardEvolution row;
  row.cardId = cardId;
  row.limitBreakCount = limitBreakCount;
  row.rarityType = rarityType;
  row.cardBattleSkillId = skillId;
  row.cardSupportSkillId = supportSkillId;
  return row;
}

// In these tests type 1 marks the card that branches and type 2 its branches; the group id ties
// them together.
MCardEevee eevee(int cardId, int groupId, int type) {
  MCardEevee row;
  row.cardId = cardId;
  row.limitBreakGroupId = groupId;
  row.limitBreakType = type;
  return row;
}

// Entries belong to the test user. Card and stage tell them apart, and the character id is stored
// in the entry itself.
IUserCardDictionary albumEntry(int cardId, int limitBreakCount, int characterId) {
  IUserCardDictionary row;
  row.userId = kMyUserId;
  row.cardId = cardId;
  row.limitBreakCount = limitBreakCount;
  row.characterId = characterId;
  return row;
}

class CardDataWorkTest : public UserDataTest {
 protected:
  // The base class prepares first, then each record type gets an empty table. Joined lookups pass
  // through many of them, even where a test inserts no rows, so a type newly read by the facade
  // needs its line here.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserCard>();
    createMasterTable<IUserCardDictionary>();
    createMasterTable<MCard>();
    createMasterTable<MCardEvolution>();
    createMasterTable<MCardRarity>();
    createMasterTable<MCardFeature>();
    createMasterTable<MCardEpisodeNovel>();
    createMasterTable<MCardRarityBelovedPointCost>();
    createMasterTable<MCardEevee>();
    createMasterTable<MCardBattleSkill>();
    createMasterTable<MCardBattleSkillInvocationRateLevel>();
    createMasterTable<MCardBattleSkillEffect>();
    createMasterTable<MCardBattleSkillEffectLevel>();
    createMasterTable<MCardBattleSkillEffectAnimation>();
    createMasterTable<MCardPowerupDifferentRarityPoint>();
    createMasterTable<MCardPowerupResultRate>();
    createMasterTable<MCooperationSkill>();
    createMasterTable<MCardCooperationSkill>();
    createMasterTable<MCardBelovedBonus>();
    createMasterTable<MCardDictionaryReward>();
    createMasterTable<MCardBelovedReward>();
    createMasterTable<MCardSupportSkill>();
    createMasterTable<MSuperCooperationSkillAnimation>();
    createMasterTable<MSuperCooperationSkill>();
    createMasterTable<MCharacterSuperCooperationSkill>();
    createMasterTable<MSuperCooperationSkillAnimationOdds>();
    createMasterTable<MSuperCooperationSkillSerif>();
  }

  // The effect is a factor on the card's value, of which only the part above 1 is gain.
  MCardRarity rarity(int rarityType, float effect) {
    MCardRarity row;
    row.rarityType = rarityType;
    row.kizunaBurstEffect = effect;
    return row;
  }

  CardDataWork work;
};

TEST_F(CardDataWorkTest, SetKeepsTheStoredCreationTimeAndKeysByUserAndCardId) {
  IUserCard stored = userCard(kMyUserId, "500", 10);
  std::strcpy(stored.insertDatetime, "2020-01-01T00:00:00");
  // Written past the facade, so that an older row is already there when the answer arrives.
  insertRow(stored);

  IUserCard answer = userCard(kMyUserId, "500", 10);
  // The new level shows that the row was really updated and only its creation time held back.
  answer.level = 40;
  std::strcpy(answer.insertDatetime, "2020-06-01T00:00:00");
  EXPECT_TRUE(work.setIUserCard(answer));
  work.setIUserCard(userCard(kMyUserId + 1, "500", 11));  // same id, other user: a row of its own

  const std::vector<IUserCard> cards = work.getIUserCardListAll();
  ASSERT_EQ(2u, cards.size());
  EXPECT_EQ(40, cards[0].level);
  EXPECT_STREQ("2020-01-01T00:00:00", cards[0].insertDatetime);
  EXPECT_EQ(kMyUserId + 1, cards[1].userId);
}

TEST_F(CardDataWorkTest, WarehouseFlagSplitsTheCards) {
  // The id is built from the flag, so the second 0 writes to "100" again and four calls leave
  // three rows.
  for (int flag : { 0, 1, 2, 0 }) {
    IUserCard card = userCard(kMyUserId, std::to_string(100 + flag).c_str(), 1);
    card.warehouseFlg = flag;
    work.setIUserCard(card);
  }
  EXPECT_EQ(3, work.getIUserCardNum());  // two rows share the key of flag 0
  // The counts split zero from non-zero: flags 1 and 2 make the two in the warehouse, flag 0 the
  // one outside.
  EXPECT_EQ(2, work.getIUserCardNumFromWarehouse());
  EXPECT_EQ(1, work.getIUserCardNumFromUserCard());
  EXPECT_EQ(2u, work.getIUserCardListAllFromWarehouse().size());
  EXPECT_EQ(1u, work.getIUserCardListAllFromUserCard().size());
}

TEST_F(CardDataWorkTest, AlbumStagesOfOneKindAreRowsOfTheirOwn) {
  work.setIUserCardDictionary(albumEntry(10, 0, 3));
  work.setIUserCardDictionary(albumEntry(10, 1, 3));
  IUserCardDictionary again = albumEntry(10, 1, 3);
  // A value of its own shows that the later write for the same stage replaced the earlier one
  // instead of adding a third row.
  again.cardBelovedPointMax = 70;
  work.setIUserCardDictionary(again);
  EXPECT_EQ(2, work.getIUserCardDictionaryNum());

  IUserCardDictionary found;
  ASSERT_TRUE(work.getIUserCardDictionary(&found, kMyUserId, 10, 1));
  EXPECT_EQ(70, found.cardBelovedPointMax);
  // Erasing takes the stage into account, so stage 1 of the same card stays.
  work.eraseIUserCardDictionary(albumEntry(10, 0, 3));
  EXPECT_FALSE(work.getIUserCardDictionary(&found, kMyUserId, 10, 0));
  EXPECT_TRUE(work.getIUserCardDictionary(&found, kMyUserId, 10, 1));
}

TEST_F(CardDataWorkTest, EraseByUserCardId) {
  work.setIUserCard(userCard(kMyUserId, "1", 10));
  // A null id and an unknown one both answer false and leave the stored card in place.
  EXPECT_FALSE(work.eraseIUserCardId(nullptr));
  EXPECT_FALSE(work.eraseIUserCardId("2"));
  EXPECT_TRUE(work.eraseIUserCardId("1"));
  EXPECT_EQ(0, work.getIUserCardNum());
}

TEST_F(CardDataWorkTest, CompleteCardTakesRaisedEffectsBeforeTheSkillsOwn) {
  insertRow(cardKind(10, 3));
  // The chain of the join: the card's id and stage find this row, its rarity type 4 finds the
  // rarity, and its skill id 70 finds the skill, which names its effects.
  insertRow(evolution(10, 0, 4, 70));
  insertRow(rarity(4, 1.5f));
  MCardBattleSkill skill;
  skill.cardBattleSkillId = 70;
  // An effect id of 0 leads to an empty effect record, not to a failed lookup.
  skill.cardBattleSkillEffect1Id = 0;
  skill.cardBattleSkillEffect2Id = 5;
  insertRow(skill);
  for (int id : { 5, 8 }) {
    MCardBattleSkillEffect effect;
    effect.cardBattleSkillEffectId = id;
    // The turn count tells which effect row was taken: 50 comes from effect 5, 80 from effect 8.
    effect.turnCount = id * 10;
    insertRow(effect);
  }
  IUserCard card = userCard(kMyUserId, "900", 10);
  work.setIUserCard(card);

  Data::CompleteCardData complete = work.getCardDataOfComplete("900");
  EXPECT_EQ(10, complete.mCard.cardId);
  EXPECT_EQ(4, complete.mCardRarity.rarityType);
  EXPECT_EQ(0, complete.mCardBattleSkillEffect1.cardBattleSkillEffectId);
  EXPECT_EQ(50, complete.mCardBattleSkillEffect2.turnCount);

  // An effect raised on the user's own card wins over the skill's: slot 1 had id 0 and now gives
  // effect 8.
  card.raiseSkillEffect1Id = 8;
  work.setIUserCard(card);
  complete = work.getCardDataOfComplete("900");
  EXPECT_EQ(80, complete.mCardBattleSkillEffect1.turnCount);
  EXPECT_STREQ("900", complete.iUserCard.userCardId);

  // An unknown user card gives zeroed records all through, so callers can tell a miss by the zero
  // ids.
  const Data::CompleteCardData none = work.getCardDataOfComplete("901");
  EXPECT_EQ(0, none.mCard.cardId);
  EXPECT_EQ(0, none.mCardBattleSkill.cardBattleSkillId);
  EXPECT_EQ(0, work.getCardDataOfComplete(nullptr).iUserCard.cardId);
  // This form asks by card id and stage, with no user card involved, so that part stays zero.
  EXPECT_EQ(0, work.getCardDataOfComplete(10, 0).iUserCard.cardId);
  EXPECT_EQ(0, work.getCardDataOfComplete(10, 0).mCardBattleSkillEffect1.cardBattleSkillEffectId);
}

TEST_F(CardDataWorkTest, DetailStopsAtTheFirstMissingRow) {
  insertRow(cardKind(10, 3));
  insertRow(evolution(10, 1, 4));
  Data::DetailCardData detail;
  EXPECT_FALSE(work.getCardDataOfDetail(10, 1, &detail));  // no rarity 4
  // The rows found before the gap stay in the output although the lookup answers false, so its
  // result has to be checked before the record is used.
  EXPECT_EQ(1, detail.mCardEvolution.limitBreakCount);
  insertRow(rarity(4, 1.2f));
  // The failed lookup has already gone through the master data, so it is cleared before the newly
  // inserted rarity is expected to be found.
  Data::MDataManager::sharedManager()->clearMasterData();
  EXPECT_TRUE(work.getCardDataOfDetail(10, 1, &detail));
  // The card is owned at stage 1, the only stage with an evolution row here.
  work.setIUserCard(userCard(kMyUserId, "7", 10, 1));
  EXPECT_TRUE(work.getCardDataOfDetailFromUserCardId("7", &detail));
  EXPECT_FALSE(work.getCardDataOfDetailFromUserCardId("8", &detail));
}

TEST_F(CardDataWorkTest, ZeroingLookupsClearTheRecordOnAMiss) {
  MCardBattleSkill skill;
  // Set to something other than 0 beforehand, so that a cleared record can be told from an
  // untouched one.
  skill.cardBattleSkillId = 99;
  EXPECT_FALSE(work.getMCardBattleSkill(&skill, 1));
  EXPECT_EQ(0, skill.cardBattleSkillId);
  // A null record is accepted and counts as a miss.
  EXPECT_FALSE(work.getMCardBattleSkill(nullptr, 1));
  MCard card;
  card.cardId = 99;
  EXPECT_FALSE(work.getMCard(&card, 1));
  EXPECT_EQ(99, card.cardId);  // a plain lookup leaves it
}

TEST_F(CardDataWorkTest, EpisodesOfACharacterWithAndWithoutStageOne) {
  insertRow(cardKind(10, 3));
  insertRow(cardKind(11, 4));
  // Card 10 belongs to character 3 and card 11 to character 4, while card 12 has an episode but no
  // card row. Character 3 therefore gets one episode without stage 1 and two with it.
  for (const auto& [cardId, stage] : std::vector<std::pair<int, int>> { { 10, 0 }, { 10, 1 }, { 11, 0 }, { 12, 0 } }) {
    MCardEpisodeNovel episode;
    episode.cardId = cardId;
    episode.limitBreakCount = stage;
    insertRow(episode);
  }
  EXPECT_EQ(1u, work.getMCardEpisodeNovelListFromCharacterId(3, false).size());
  EXPECT_EQ(2u, work.getMCardEpisodeNovelListFromCharacterId(3, true).size());
  // Null is allowed for the record, which turns the call into a plain test for existence.
  EXPECT_TRUE(work.getMCardEpisodeNovel(nullptr, 12, 0));
  EXPECT_FALSE(work.getMCardEpisodeNovel(nullptr, 12, 1));
}

TEST_F(CardDataWorkTest, BondBurstGainOnItsBoundaries) {
  struct Case {
    int value;
    float effect;
    unsigned int gain;
  };
  const Case cases[] = {
      { 1000, 1.5f, 500 }, { 1000, 0.8f, 0 }, { 1000, 1.0f, 0 }, { 999, 1.5f, 499 },
      { 0, 2.0f, 0 },      { 1000, 0.0f, 0 }, { -2, 1.5f, 2147483648u },
  };
  for (const Case& c : cases) {
    IUserCard card;
    card.offense = c.value;
    card.defense = c.value;
    // This form takes both records directly, so no rows have to be inserted. The streamed value
    // and effect name the failing case.
    EXPECT_EQ(c.gain, work.getKizunaBurstUpParamWithOffense(card, rarity(1, c.effect))) << c.value << " " << c.effect;
    EXPECT_EQ(c.gain, work.getKizunaBurstUpParamWithDefense(card, rarity(1, c.effect))) << c.value << " " << c.effect;
  }
}

TEST_F(CardDataWorkTest, BondBurstGainFromLookedUpRows) {
  insertRow(evolution(10, 1, 4));
  // 1.25 is exact in binary, so the products come out without rounding.
  insertRow(rarity(4, 1.25f));
  IUserCard card = userCard(kMyUserId, "5", 10, 1);
  card.offense = 800;
  card.defense = 400;
  work.setIUserCard(card);
  // The card is stored at stage 1, which leads to rarity 4 and its 1.25: 800 × 0.25 = 200 for
  // offense, 400 × 0.25 = 100 for defense.
  EXPECT_EQ(200u, work.getKizunaBurstUpParamWithOffense("5", 10));
  EXPECT_EQ(100u, work.getKizunaBurstUpParamWithDefense("5", 10));
  EXPECT_EQ(0u, work.getKizunaBurstUpParamWithOffense("6", 10));  // no card: rarity of stage 0 absent, e = 0
}

TEST_F(CardDataWorkTest, BranchEvolutionGroups) {
  // Card 20 gets no group row and serves as the counterexample at the end.
  for (int id : { 10, 11, 12, 20 }) insertRow(cardKind(id, 3));
  insertRow(eevee(10, 1, 1));
  insertRow(eevee(11, 1, 2));
  insertRow(eevee(12, 1, 2));
  insertRow(evolution(10, 0, 1));
  insertRow(evolution(11, 0, 1));
  // Only the stage 1 rows carry skills: card 11 has skill 71 and no support skill, card 12 has
  // skill 72 and support skill 9.
  insertRow(evolution(11, 1, 2, 71, 0));
  insertRow(evolution(12, 1, 2, 72, 9));
  MCardBattleSkill single;
  single.cardBattleSkillId = 71;
  insertRow(single);
  MCardBattleSkill twice;
  twice.cardBattleSkillId = 72;
  // A second effect is what makes a skill count as double; skill 71 has none.
  twice.cardBattleSkillEffect2Id = 3;
  insertRow(twice);

  // The whole group comes back, the card asked for included, whereas the evolution list below
  // holds only the two branches.
  EXPECT_EQ(3u, work.getEeveeCardList(10).size());
  const std::vector<MCard> branches = work.getEeveeCardEvolutionList(10);
  ASSERT_EQ(2u, branches.size());
  EXPECT_EQ(11, branches[0].cardId);
  EXPECT_TRUE(work.getEeveeCardEvolutionList(11).empty());  // a kind without branches of its own
  // Card 10 has neither skill itself. Both answers are found through card 12, so the search covers
  // the whole group.
  EXPECT_TRUE(work.hasSupportSkillForEevee(10));
  EXPECT_TRUE(work.hasDoubleSkillForEevee(10));

  MCardEvolution preEvolved;
  ASSERT_TRUE(work.getMCardEvolutionPreEvolved(&preEvolved, 10));
  EXPECT_EQ(11, preEvolved.cardId);  // the last stage-0 row of the group

  // A card outside any group gets empty lists and false from every group question, not itself as a
  // group of one.
  EXPECT_TRUE(work.getEeveeCardList(20).empty());
  EXPECT_TRUE(work.getMCardEvolutionListEevee(20).empty());
  EXPECT_FALSE(work.hasSupportSkillForEevee(20));
  EXPECT_FALSE(work.hasDoubleSkillForEevee(20));
  EXPECT_FALSE(work.getMCardEvolutionPreEvolved(&preEvolved, 20));
}

TEST_F(CardDataWorkTest, AlbumCountsFollowTheBranchGroups) {
  for (int id : { 10, 11, 12, 30 }) insertRow(cardKind(id, 3));
  insertRow(eevee(10, 1, 1));
  insertRow(eevee(11, 1, 2));
  // Card 12 is in the group but has no album entry, so it must not raise any of the counts.
  insertRow(eevee(12, 1, 2));
  work.setIUserCardDictionary(albumEntry(10, 0, 3));
  work.setIUserCardDictionary(albumEntry(11, 0, 3));
  work.setIUserCardDictionary(albumEntry(30, 0, 3));

  const std::vector<IUserCardDictionary> distinct = work.getIUserCardDictionaryListDistinctEevee();
  // Cards 10 and 11 share a group and fold into one entry; card 30 has no group and keeps its own.
  ASSERT_EQ(2u, distinct.size());
  EXPECT_EQ(10, distinct[0].cardId);
  // Entry 10 was stored with stage 0 and comes back with 1, while branch 11 is not listed by
  // itself.
  EXPECT_EQ(1, distinct[0].limitBreakCount);
  EXPECT_EQ(3, work.getIUserCardDictionaryNumCharacterLimitBreak(3));
  EXPECT_EQ(3, work.getIUserCardDictionaryNumCharacter(3));
}

TEST_F(CardDataWorkTest, BondPointSumCountsEachOwnedCardOnce) {
  // Two album stages of card 10 match the same owned cards. Joined carelessly they would count
  // twice and give 84 instead of 30 + 12 = 42.
  work.setIUserCardDictionary(albumEntry(10, 0, 3));
  work.setIUserCardDictionary(albumEntry(10, 1, 3));
  work.setIUserCardDictionary(albumEntry(20, 0, 4));
  IUserCard first = userCard(kMyUserId, "1", 10);
  first.cardBelovedPoint = 30;
  IUserCard second = userCard(kMyUserId, "2", 10, 1);
  second.cardBelovedPoint = 12;
  IUserCard other = userCard(kMyUserId, "3", 20);
  other.cardBelovedPoint = 100;
  // Card 40 has no album entry to tie it to a character, so its 1000 points stay out of the sum.
  IUserCard notInAlbum = userCard(kMyUserId, "4", 40);
  notInAlbum.cardBelovedPoint = 1000;
  for (const IUserCard& card : { first, second, other, notInAlbum }) work.setIUserCard(card);
  EXPECT_EQ(42, work.getCharacterBelovedPointSum(3));
  // A character without album entries sums to 0.
  EXPECT_EQ(0, work.getCharacterBelovedPointSum(5));
}

TEST_F(CardDataWorkTest, BondPointCostTable) {
  // Inserted out of order, so the sorted list further down cannot simply repeat the order of
  // insertion.
  for (const auto& [converge, cost] : std::vector<std::pair<int, int>> { { 2, 30 }, { 0, 10 }, { -1, 99 }, { 1, 20 } }) {
    MCardRarityBelovedPointCost row;
    row.rarityType = 4;
    row.beforeConvergeCost = 100;
    row.convergeCount = converge;
    row.cost = cost;
    insertRow(row);
  }
  EXPECT_EQ(20, work.getMCardBelovedCost(4, 100, 1));
  // With no row for converge count 7 the cost passed in comes back unchanged; the same happens
  // below for rarity 5, which has no rows at all.
  EXPECT_EQ(100, work.getMCardBelovedCost(4, 100, 7));
  EXPECT_EQ(55, work.getMCardBelovedCost(5, 55, 1));
  const auto sorted = work.getMCardRarityBelovedPointCostByRarityCost(4, 100);
  ASSERT_EQ(4u, sorted.size());
  EXPECT_EQ(0, sorted[0].convergeCount);
  EXPECT_EQ(2, sorted[2].convergeCount);
  EXPECT_EQ(-1, sorted[3].convergeCount);  // unsigned order puts it last
}

TEST_F(CardDataWorkTest, CounterEffectIsType13) {
  MCardBattleSkillEffect counter;
  counter.cardBattleSkillEffectId = 1;
  counter.cardBattleSkillEffectType = 13;
  insertRow(counter);
  MCardBattleSkillEffect other;
  other.cardBattleSkillEffectId = 2;
  other.cardBattleSkillEffectType = 12;
  insertRow(other);
  EXPECT_TRUE(CardDataWork::isBattleSkillEffectCounter(1));
  EXPECT_FALSE(CardDataWork::isBattleSkillEffectCounter(2));
  // An effect that has no row answers false, just like one of another type.
  EXPECT_FALSE(CardDataWork::isBattleSkillEffectCounter(3));
}

// Lines are found by going from an animation row to its line id and from there to the speaking
// character. The odds are then narrowed by who is present.
TEST_F(CardDataWorkTest, SuperCooperationLinesAndPlayableOdds) {
  // Cut-in 1 of group 7 speaks characters 3 then 4 (by value); cut-in 2 speaks character 5.
  const int animations[][4] = { { 7, 1, 2, 102 }, { 7, 1, 1, 101 }, { 7, 2, 1, 103 } };
  // The columns are group, cut-in, value and line id. Value 2 is inserted before value 1, so the
  // expected order can only come from sorting.
  for (const auto& a : animations) {
    MSuperCooperationSkillAnimation row;
    row.animationGroupId = a[0];
    row.cutinAnimationGroupId = a[1];
    row.value = a[2];
    row.superCooperationSkillSerifId = a[3];
    insertRow(row);
  }
  const int lines[][2] = { { 101, 3 }, { 102, 4 }, { 103, 5 } };
  for (const auto& l : lines) {
    MSuperCooperationSkillSerif row;
    row.superCooperationSkillSerifId = l[0];
    row.characterId = l[1];
    insertRow(row);
  }
  // The columns are group, cut-in and play type. The last row belongs to group 8 and must not
  // appear among the results for group 7.
  const int odds[][3] = { { 7, 1, 1 }, { 7, 2, 1 }, { 7, 2, 2 }, { 8, 1, 2 } };
  for (const auto& o : odds) {
    MSuperCooperationSkillAnimationOdds row;
    row.animationGroupId = o[0];
    row.cutinAnimationGroupId = o[1];
    row.animationPlayType = o[2];
    insertRow(row);
  }

  const auto ordered = work.getMSuperCooperationSkillSerifListOrder(7, 1);
  ASSERT_EQ(2u, ordered.size());
  EXPECT_EQ(3, ordered[0].characterId);
  EXPECT_EQ(4, ordered[1].characterId);

  const auto playable = work.getMSuperCooperationSkillAnimationOddsListFrom(7, { 3, 4 });
  // Cut-in 1 stays because characters 3 and 4 are both there. Cut-in 2 needs character 5, so its
  // row of play type 1 drops out, yet its row of play type 2 stays whoever is present.
  ASSERT_EQ(2u, playable.size());
  EXPECT_EQ(1, playable[0].cutinAnimationGroupId);
  EXPECT_EQ(2, playable[1].animationPlayType);
  // With character 5 added, all three rows of group 7 qualify.
  EXPECT_EQ(3u, work.getMSuperCooperationSkillAnimationOddsListFrom(7, { 3, 4, 5 }).size());

  MSuperCooperationSkillAnimationOdds silent;
  // Group 9 has no animation rows and so no speakers, which makes the condition hold even for an
  // empty list of characters.
  silent.animationGroupId = 9;
  EXPECT_TRUE(work.isContainAllCharacter(silent, {}));
}

}  // namespace
}  // namespace userdatatest
