// @file The deck-skill work: cooperation skills over the rarity chain, the display cut, and the super-cooperation check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/DeckSkillWork.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCharacterSuperCooperationSkill.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::insertMaster;
using Work::DeckSkillWork;

class DeckSkillWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The tables start empty and must exist before card(), skill() or superSkill() inserts rows.
    // Each test then sees only the master rows it wrote itself.
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MCardEvolution>();
    testsupport::createMasterTable<MCooperationSkill>();
    testsupport::createMasterTable<MCharacterCooperationSkill>();
    testsupport::createMasterTable<MSuperCooperationSkill>();
    testsupport::createMasterTable<MCharacterSuperCooperationSkill>();
    testsupport::createMasterTable<MCardBattleSkillEffect>();
  }

  // A card kind of the character at the rarity type; its id is character × 100 + rarity.
  static IUserCard card(int characterId, int rarityType) {
    // Character 7 at rarity 32 becomes card 732. The ids stay distinct only while the rarity is
    // below 100. Each call inserts rows, so a test that needs the same card again should reuse the
    // returned value.
    const int cardId = characterId * 100 + rarityType;
    insertMaster("MCard", { { "cardId", std::to_string(cardId) }, { "characterId", std::to_string(characterId) } });
    insertMaster("MCardEvolution", { { "cardId", std::to_string(cardId) }, { "limitBreakCount", "0" },
                                     { "rarityType", std::to_string(rarityType) } });
    IUserCard made;
    made.cardId = cardId;
    return made;
  }
  // A cooperation skill asking for the characters at the lowest rarities given.
  static void skill(int id, int priority, const std::vector<std::pair<int, int>>& needs) {
    insertMaster("MCooperationSkill", { { "cooperationSkillId", std::to_string(id) }, { "priority", std::to_string(priority) },
                                        { "name", "skill" + std::to_string(id) } });
    for (const auto& need : needs) {
      insertMaster("MCharacterCooperationSkill", { { "cooperationSkillId", std::to_string(id) },
                                                   { "characterId", std::to_string(need.first) },
                                                   { "lowerRarityType", std::to_string(need.second) } });
    }
  }
  // A super-cooperation skill; each need is (character, require type).
  static void superSkill(int id, const std::vector<std::pair<int, int>>& needs) {
    insertMaster("MSuperCooperationSkill", { { "cooperationSkillId", std::to_string(id) }, { "priority", "1" } });
    for (const auto& need : needs) {
      insertMaster("MCharacterSuperCooperationSkill", { { "cooperationSkillId", std::to_string(id) },
                                                        { "characterId", std::to_string(need.first) },
                                                        { "requireType", std::to_string(need.second) },
                                                        { "lowerRarityType", "0" } });
    }
  }
  // Reduces the rows to their ids in the order given, so the comparisons in the tests check the
  // order of the list as well as its content.
  static std::vector<int> ids(const std::vector<MCooperationSkill>& skills) {
    std::vector<int> out;
    for (const auto& row : skills) out.push_back(row.cooperationSkillId);
    return out;
  }
  static std::vector<int> ids(const std::vector<MSuperCooperationSkill>& skills) {
    std::vector<int> out;
    for (const auto& row : skills) out.push_back(row.cooperationSkillId);
    return out;
  }
};

TEST_F(DeckSkillWorkTest, AHigherRarityMeetsALowerMinimumAlongTheChainOnly) {
  // The skill asks for character 7 at rarity 21 or better. The card at 32 meets it and the card at
  // 12 does not, although both belong to the right character.
  skill(1, 1, { { 7, 21 } });
  const IUserCard high = card(7, 32);
  const IUserCard low = card(7, 12);
  DeckSkillWork work;
  EXPECT_EQ(std::vector<int>{ 1 }, ids(work.getCooperationSkillListAll({ high })));
  EXPECT_TRUE(work.isCooperationSkill({ high }));
  EXPECT_TRUE(work.getCooperationSkillListAll({ low }).empty());
  EXPECT_FALSE(work.isCooperationSkill({ low }));
}

TEST_F(DeckSkillWorkTest, MoreThanFourSkillsAreCutToThreeForDisplay) {
  std::vector<IUserCard> cards;
  for (int character = 1; character <= 5; ++character) {
    // Character 1 gets skill 11 with priority 1, and so on up to skill 15 with priority 5. The
    // minimum of 0 lets any card meet its skill, so only the number and order of skills matter
    // here.
    skill(10 + character, character, { { character, 0 } });
    cards.push_back(card(character, 11));
  }
  DeckSkillWork work;
  EXPECT_EQ((std::vector<int>{ 11, 12, 13, 14, 15 }), ids(work.getCooperationSkillListAll(cards)));
  EXPECT_EQ((std::vector<int>{ 11, 12, 13 }), ids(work.getCooperationSkillList(cards)));
  cards.pop_back();
  // Without the fifth card, four skills remain and all four are shown. The cut applies only above
  // four, so five skills show fewer entries than four do.
  EXPECT_EQ((std::vector<int>{ 11, 12, 13, 14 }), ids(work.getCooperationSkillList(cards)));
}

TEST_F(DeckSkillWorkTest, OfSkillsOnTheSameCharactersOnlyTheLowerPriorityIsListed) {
  skill(21, 5, { { 8, 11 }, { 9, 11 } });
  skill(22, 2, { { 8, 21 }, { 9, 11 } });
  skill(23, 9, { { 8, 11 }, { 9, 11 } });  // identical rows to 21: a leaf of its own
  DeckSkillWork work;
  // These two cards satisfy all three skills: 22 meets the minimum of 21 and 11 meets 11. The
  // priorities are 5, 2 and 9, and only skill 22 with the smallest number is kept.
  EXPECT_EQ(std::vector<int>{ 22 }, ids(work.getCooperationSkillListAll({ card(8, 22), card(9, 11) })));
}

TEST_F(DeckSkillWorkTest, SuperCooperationNeedsFiveCardsAllOfItsCharacters) {
  superSkill(100, { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 } });
  std::vector<IUserCard> five;
  for (int character = 1; character <= 5; ++character) five.push_back(card(character, 21));
  DeckSkillWork work;
  EXPECT_EQ(std::vector<int>{ 100 }, ids(work.getSuperCooperationSkillList(five)));
  std::vector<IUserCard> four(five.begin(), five.end() - 1);
  EXPECT_TRUE(work.getSuperCooperationSkillList(four).empty());
  // The six cards still include all five required characters, so the refusal comes from the count
  // alone. The check wants exactly five cards, not at least five.
  std::vector<IUserCard> six = five;
  six.push_back(card(6, 21));
  EXPECT_TRUE(work.getSuperCooperationSkillList(six).empty());
  // Here the count is right, but character 9 stands in for character 5. This separates the rule
  // about characters from the rule about the number of cards.
  std::vector<IUserCard> outsider = four;
  outsider.push_back(card(9, 21));
  EXPECT_TRUE(work.getSuperCooperationSkillList(outsider).empty());
}

TEST_F(DeckSkillWorkTest, ARowOfTypeOneHitTwiceFailsUnlessTheCharacterHasAnAlternative) {
  superSkill(200, { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } });
  // Character 5 has two rows here, of types 1 and 2, whereas character 1 in skill 200 has only a
  // type 1 row. That second row is the alternative that lets two cards of the same character pass.
  superSkill(201, { { 5, 1 }, { 5, 2 }, { 2, 1 }, { 3, 1 }, { 4, 1 } });
  const std::vector<IUserCard> twice { card(1, 21), card(1, 22), card(2, 21), card(3, 21), card(4, 21) };
  // The cards of characters 2, 3 and 4 are taken from the first list, because calling card() again
  // would insert their master rows a second time. Both lists hold five cards, so the count cannot
  // explain the different results.
  const std::vector<IUserCard> alternative { card(5, 21), card(5, 22), twice[2], twice[3], twice[4] };
  DeckSkillWork work;
  EXPECT_TRUE(work.getSuperCooperationSkillList(twice).empty());
  EXPECT_EQ(std::vector<int>{ 201 }, ids(work.getSuperCooperationSkillList(alternative)));
}

TEST_F(DeckSkillWorkTest, NamesComeWithTheFirstEffectAndAnUnknownSkillLeavesTheBuffers) {
  // Skill 1 has a row but names no effect, skill 2 has both, and skill 3 has no row at all. The
  // two failing lookups thus stop at different points.
  skill(1, 1, { { 7, 0 } });
  insertMaster("MCooperationSkill", { { "cooperationSkillId", "2" }, { "cardBattleSkillEffect1Id", "9" }, { "name", "絆" } });
  insertMaster("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "9" }, { "name", "攻撃アップ" } });
  // The buffers start with a marker text, and the failing calls come before the successful one.
  // Once a call succeeds, the marker is overwritten and could no longer show that a failure left
  // the name alone.
  char name[256] = "keep";
  char effect[128] = "keep";
  EXPECT_FALSE(DeckSkillWork::getSkillNameAndEffect(3, name, effect));
  EXPECT_FALSE(DeckSkillWork::getSkillNameAndEffect(1, name, effect)) << "no effect row";
  EXPECT_STREQ("keep", name);
  ASSERT_TRUE(DeckSkillWork::getSkillNameAndEffect(2, name, effect));
  EXPECT_STREQ("絆", name);
  EXPECT_STREQ("攻撃アップ", effect);
  // An unknown skill gives back a row whose id is 0, so callers can recognise a miss by that id.
  EXPECT_EQ(0, DeckSkillWork::getMCooperationSkill(3).cooperationSkillId);
}

}  // namespace
