// @file The card parts' test fixture.
#include "tests/cardparts/CardPartsTestKit.h"

#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEevee.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardFeature.h"
#include "data/master/card/MCardRarity.h"
#include "data/master/card/MCardRarityBelovedPointCost.h"
#include "data/master/card/MCardSupportSkill.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUser.h"
#include "data/user/UserDataManager.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace cardpartstest {

namespace {

using testsupport::insertRow;

// Fills a small card master and a player for the card tests, then hands out helpers to add cards
// and wait for requests. The functions before SetUp() each build or insert one kind of row, and
// SetUp() joins them by id: card to evolution stage, stage to skill, skill to effects. Tables are
// created before rows go in, and the layouts are written before a test loads a page from them.
// Tests rely on the exact numbers, so a changed row here changes what they expect.
MCardEvolution evolution(int cardId, int step, const char* name, int skillId, int supportSkillId) {
  MCardEvolution row;
  row.cardId = cardId;
  row.limitBreakCount = step;
  std::strcpy(row.name, name);
  row.rarityType = 21;
  row.maxLevel = step == 0 ? 10 : 20;
  row.cardBattleSkillId = skillId;
  row.cardBattleSkillMaxLevel = 5;
  row.cardSupportSkillId = supportSkillId;
  return row;
}

// The type decides how a support rate is looked up: 13 leads to the counter rate, 4 to the
// ordinary one.
void effect(int id, int type, const char* name) {
  MCardBattleSkillEffect row;
  row.cardBattleSkillEffectId = id;
  row.cardBattleSkillEffectType = type;
  std::strcpy(row.name, name);
  insertRow(row);
}

// An effect id of 0 stands for no effect in that place, as in skill 300.
void skill(int id, const char* name, int effect1, int effect2) {
  MCardBattleSkill row;
  row.cardBattleSkillId = id;
  std::strcpy(row.name, name);
  row.cardBattleSkillEffect1Id = effect1;
  row.cardBattleSkillEffect2Id = effect2;
  insertRow(row);
}

void config(const char* key, const char* value) {
  testsupport::insertMaster("MConfig", { { "configKeyType", key }, { "value", value } });
}

}  // namespace

void CardPartsTest::SetUp() {
  apitest::ApiTest::SetUp();
  setScene(150);  // the story scene: requests go out without the data-version gate
  std::string failed;
  // An assertion here stops the test before its body runs and names the layout failure.
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MCardEvolution>();
  testsupport::createMasterTable<MCardBattleSkill>();
  testsupport::createMasterTable<MCardBattleSkillEffect>();
  testsupport::createMasterTable<MCardSupportSkill>();
  testsupport::createMasterTable<MCardRarityBelovedPointCost>();
  testsupport::createMasterTable<MCardEevee>();
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<IUserCard>();
  testsupport::createMasterTable<IUser>();
  testsupport::createMasterTable<MCardRarity>();
  testsupport::createMasterTable<MCardFeature>();
  for (int cardId : { 100, 200, 201 }) {
    MCard card;
    card.cardId = cardId;
    card.cardType = cardId == 100 ? 1 : 2;
    card.cost = 8;
    card.initialOffense = 300;
    card.maxOffense = 900;
    card.initialDefense = 200;
    card.maxDefense = 800;
    card.initialMaxCardBelovedPoint = 100;
    card.finalMaxCardBelovedPoint = 500;
    // From 100 to 500 in steps of 80 makes five steps, so steps 0 to 5 have a place in the cost
    // display.
    card.convergeAddMaxCardBelovedPoint = 80;
    card.growthPatternType = 2;
    card.attribute = 1;
    insertRow(card);
  }
  // Stage 0 has no support skill; it arrives with stage 1.
  insertRow(evolution(100, 0, "見習い", 300, 0));
  insertRow(evolution(100, 1, "覚醒", 301, 400));
  insertRow(evolution(201, 0, "分岐前", 300, 0));
  insertRow(evolution(200, 1, "分岐後", 301, 400));
  // Group 9 is the sole link between the two cards: 201 brings the stage 0 row and 200 the stage 1
  // row.
  for (const auto& [cardId, group] : { std::pair<int, int> { 200, 9 }, { 201, 9 } }) {
    MCardEevee row;
    row.cardId = cardId;
    row.limitBreakGroupId = group;
    insertRow(row);
  }
  skill(300, "炎の矢", 31, 0);
  skill(301, "炎の嵐", 32, 31);
  effect(31, 4, "攻撃アップ");
  effect(32, 5, "防御ダウン");
  effect(41, 13, "カウンター");
  MCardSupportSkill support;
  support.cardSupportSkillId = 400;
  std::strcpy(support.name, "守りの構え");
  support.cardSupportSkillEffect1Id = 41;
  insertRow(support);
  // Four rows for six places, so the display also has steps without a cost.
  for (int step = 0; step < 4; ++step) {
    MCardRarityBelovedPointCost cost;
    cost.rarityType = 21;
    cost.beforeConvergeCost = 8;
    cost.convergeCount = step;
    cost.cost = 8 - step;
    insertRow(cost);
  }
  // Both rates exist for two steps and differ, so a test can tell which one was used.
  config("COUNTER_SKILL_INVOCATION_RATE_2", "30");
  config("SUPPORT_SKILL_INVOCATION_RATE_2", "20");
  IUser me;
  std::strcpy(me.partnerUserCardId, "uc-1");
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
}

// Returns the row without storing it, so a test can change fields first and then call
// insertCard().
IUserCard CardPartsTest::ownedCard(const char* userCardId, int limitBreakCount, int level, int totalExp, int maxBeloved) {
  IUserCard card;
  std::strcpy(card.userCardId, userCardId);
  card.cardId = 100;
  card.limitBreakCount = limitBreakCount;
  card.level = level;
  card.totalExp = totalExp;
  card.maxCardBelovedPoint = maxBeloved;
  card.cardBelovedPoint = 90;
  return card;
}

void CardPartsTest::insertCard(const IUserCard& card) { insertRow(card); }

void CardPartsTest::pumpUntil(const std::function<bool()>& done) {
  // The condition is checked before each round, so nothing runs if it already holds. After 400
  // rounds the wait ends without a failure, and the caller has to check the outcome itself.
  for (int round = 0; round < 400 && !done(); ++round) pump();
}

}  // namespace cardpartstest
