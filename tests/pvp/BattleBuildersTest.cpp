// @file The replay record's builders over the battle fixtures of PvP, wish and guild battles: cut ids, whole strings, back members and leaders.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"

namespace pvptest {
namespace {

using Work::PvpWork;

constexpr const char* kLongId = "uc-1-0123456789012345678901234567890123456789";  // 45 bytes
// The first 39 bytes of kLongId, "uc-1-" and 34 digits: what the record's fixed id texts keep of a
// longer id.
const std::string kCutId = std::string(kLongId).substr(0, 39);

// Reads a whole fixture through its stream buffer. A file that cannot be opened gives an empty
// text and no error here, so a wrong name shows up only in the callers' checks.
std::string fixtureText(const char* name) {
  std::ifstream file(std::string(GAME_TEST_FIXTURES) + "/records/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every occurrence of `from` replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so `to` may itself contain `from` without
  // looping. `from` must not be empty: an empty pattern is found at every position and the loop
  // would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A failed parse is reported but does not stop the test, because ASSERT macros cannot be used in a
// function that returns a value. The null pointer then goes on to the caller.
CCDictionary* parsed(const std::string& text) {
  CCDictionary* dictionary = CCJSONConverter::sharedConverter()->dictionaryFrom(text.c_str());
  EXPECT_NE(nullptr, dictionary);
  return dictionary;
}

class BattleBuildersTest : public ::testing::Test {
 protected:
  // The tests neither retain nor release the dictionaries they parse. Emptying the pool after each
  // test drops what was autoreleased, so it does not pile up over the run.
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // Takes the same two steps as the other answers: dictionary to answer, then answer to record.
  // The answer dies on return while the record is still read by the test, so the record must hold
  // its own copies of texts and lists.
  static BattleExecuteParam fromPvp(const std::string& text) {
    Work::ApiPvpBattleExecuteParam answer;
    Work::WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(parsed(text), &answer);
    BattleExecuteParam battle;
    PvpWork::generateBattleExcuteParam(&battle, &answer);
    return battle;
  }
};

TEST_F(BattleBuildersTest, PvpAndWishAnswersGiveTheSameRecord) {
  const std::string pvpText = fixtureText("pvp_battle_execute.json");
  const BattleExecuteParam pvp = fromPvp(pvpText);
  Work::ApiWishQuestPvpExecuteParam wishAnswer;
  // The wish answer is the PvP text with one key renamed, so a difference between the records can
  // come only from the wish reader or its builder. The pattern includes the space and the number
  // 501, so it depends on the fixture's spacing and leaves other users' ids alone.
  Work::WorkParameter::getApiWishQuestPvpExecuteParamFromCCDictionary(
      parsed(replaced(pvpText, "\"userId\": 501", "\"targetUserId\": 501")), &wishAnswer);
  BattleExecuteParam wish;
  PvpWork::generateBattleExcuteParam(&wish, &wishAnswer);

  // Both records run through the same checks, and the trace names the one that failed. A failing
  // ASSERT leaves the whole test, so a wrong list size in the PvP record also skips the wish
  // record.
  for (const BattleExecuteParam* battle : std::vector<const BattleExecuteParam*> { &pvp, &wish }) {
    SCOPED_TRACE(battle == &pvp ? "pvp" : "wish");
    EXPECT_EQ(501, battle->userId);
    EXPECT_TRUE(battle->win);
    const BattleDeck& user = battle->userPvpBattleDeck;
    ASSERT_EQ(1u, user.mainPvpBattleCardList.size());
    const BattleCard& card = user.mainPvpBattleCardList[0];
    // No id is replaced in this test, so the fixture itself has to carry an id that starts with
    // the 39 bytes of kCutId.
    EXPECT_EQ(kCutId, card.userCardId);
    EXPECT_EQ(1210, card.maxHitPoint);
    EXPECT_EQ((std::vector<int> { 771, 772 }), card.cardBattleSkillEffectIdList);
    ASSERT_EQ(1u, card.pvpBattleSubCardList.size());
    EXPECT_EQ("uc-9", card.pvpBattleSubCardList[0].userCardId);
    EXPECT_TRUE(card.extraSubCardList.empty());
    ASSERT_EQ(1u, user.subPvpCardList.size());
    // This id is a character array, and so is the literal. EXPECT_EQ would compare their
    // addresses, so the text comparison is needed.
    EXPECT_STREQ("4455", user.subPvpCardList[0].userCardId);
    EXPECT_EQ(0, user.leaderMinivothCharacterId) << "no leader in the answer";
    EXPECT_EQ((std::vector<int> { 3, 4 }), user.subMinivothCharacterIdList);
    // The own deck has leader 0 and the target deck 12, so decks built the wrong way round would
    // fail here.
    EXPECT_EQ(12, battle->targetUserPvpBattleDeck.leaderMinivothCharacterId);
    ASSERT_EQ(2u, battle->pvpBattleTurnList.size());
    const BattleTurn& turn = battle->pvpBattleTurnList[0];
    ASSERT_EQ(2u, turn.pvpBattleActionList.size());
    EXPECT_EQ(3u, turn.pvpBattleActionList[0].pvpBattleActionDetailList.size());
    EXPECT_EQ(-1, turn.pvpBattleActionList[1].pvpBattleActionDetailList[0].cardBattleSkillEffectId)
        << "a detail without a skill keeps -1";
    ASSERT_EQ(1u, battle->cooperationSkillActionList.size());
    // Compared as a vector: despite the field's name, order and duplicates count.
    EXPECT_EQ((std::vector<std::string> { "uc-1", "uc-2" }), battle->cooperationSkillActionList[0].userCardIdSet);
    EXPECT_EQ(1u, battle->targetCooperationSkillActionList.size());
  }
}

TEST_F(BattleBuildersTest, TheGuildBattleCutsIdsInTextsKeepsThemInStringsAndReadsItsShortKeys) {
  Work::APIGvgBattleParam answer;
  // The quotes belong to the pattern, so only the complete id "uc-1" is lengthened and an id such
  // as "uc-10" stays. The same 45-byte id thus reaches both fixed texts and strings, which the
  // checks below tell apart.
  Work::WorkParameter::getGvgAPIBattleParamFromCCDictionary(
      parsed(replaced(fixtureText("gvg_battle.json"), "\"uc-1\"", std::string("\"") + kLongId + "\"")), &answer);
  BattleExecuteParam battle;
  PvpWork::generateBattleExcuteParam(&battle, &answer);

  EXPECT_EQ(777, battle.userId);
  EXPECT_TRUE(battle.win);
  const BattleDeck& user = battle.userPvpBattleDeck;
  ASSERT_EQ(1u, user.mainPvpBattleCardList.size());
  const BattleCard& card = user.mainPvpBattleCardList[0];
  EXPECT_EQ(kCutId, card.userCardId);
  EXPECT_EQ(4, card.dispNo);
  EXPECT_EQ(80, card.maxCardBelovedPoint);
  ASSERT_EQ(1u, card.pvpBattleCardBonusList.size());
  EXPECT_STREQ("GUILD", card.pvpBattleCardBonusList[0].pvpBattleBonusType);
  EXPECT_EQ((std::vector<int> { 711 }), card.cardSupportSkillEffectIdList);
  ASSERT_FALSE(card.pvpBattleSubCardList.empty());
  EXPECT_EQ("uc-7", card.pvpBattleSubCardList[0].userCardId);

  ASSERT_EQ(1u, user.subPvpCardList.size());
  const SimpleCard& back = user.subPvpCardList[0];
  EXPECT_STREQ("98765", back.userCardId);
  EXPECT_EQ(1, back.limitBreakCount) << "from \"bc\"";
  EXPECT_EQ(0, back.cardBelovedPoint);
  EXPECT_EQ(0, back.maxCardBelovedPoint);
  EXPECT_EQ(0, user.leaderMinivothCharacterId) << "no leader in the answer";
  EXPECT_EQ(9, battle.targetUserPvpBattleDeck.leaderMinivothCharacterId);

  ASSERT_EQ(1u, battle.pvpBattleTurnList.size());
  const BattleAction& action = battle.pvpBattleTurnList[0].pvpBattleActionList[0];
  EXPECT_EQ(kCutId, action.userCardId);
  EXPECT_TRUE(action.invocationSuperCooperationSkill);
  EXPECT_EQ(12, action.superCooperationSkillId);
  const BattleActionDetail& detail = action.pvpBattleActionDetailList[0];
  EXPECT_EQ(kCutId, detail.fromUserCardId);
  EXPECT_EQ(kCutId, detail.sourceUserCardId);
  // At four characters this id is below the 39-byte limit and arrives unchanged.
  EXPECT_STREQ("ec-1", detail.toUserCardId);
  EXPECT_EQ(-250, detail.addHitPoint);
  ASSERT_EQ(2u, detail.addStatusList.size());
  EXPECT_EQ(2, detail.addStatusList[0].addTurnCount);
  ASSERT_EQ(3u, detail.recoveredStatusList.size());
  EXPECT_FALSE(detail.recoveredStatusList[0].successFlg);
  const std::vector<Work::TurnEndAction>& ends = battle.pvpBattleTurnList[0].turnEndActionList;
  ASSERT_EQ(2u, ends.size());
  EXPECT_EQ(kLongId, ends[1].userCardId) << "strings keep the whole id";
  ASSERT_EQ(1u, battle.cooperationSkillActionList.size());
  EXPECT_EQ(kLongId, battle.cooperationSkillActionList[0].userCardIdSet[0]);
  EXPECT_EQ(33, battle.cooperationSkillActionList[0].cooperationSkillId);
  EXPECT_TRUE(battle.targetCooperationSkillActionList.empty());

  // One side's turn-end entries.
  EXPECT_TRUE(PvpWork::getTurnEndActionList({ ends[0] }, false).empty()) << "enemy-only entries";
  // The flag selects the side: ends[0] alone yields nothing for false, while true picks one entry
  // out of the two, the one with value -30.
  ASSERT_EQ(1u, PvpWork::getTurnEndActionList(ends, true).size());
  EXPECT_EQ(-30, PvpWork::getTurnEndActionList(ends, true)[0].value);
}

}  // namespace
}  // namespace pvptest
