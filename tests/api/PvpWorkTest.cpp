// @file The PvP work object over loopback: request bodies, the failure count and its title exit, and how the battle answer is stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothContactLog.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserTalk.h"
#include "data/user/MyUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

constexpr int kBattle = 113;
constexpr int kMatching = 114;
constexpr int kTop = 115;
constexpr int kRefuse = 116;
constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";

// Records the delegate's calls by name; the hook runs inside the battle answer.
struct PvpAnswers : Work::PvpWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  Work::ApiPvpBattleExecuteParam battle;
  int refusedType { -1 };
  std::function<void()> onBattle;
  void getPvpTopApiCallback(Work::ApiPvpTopGetParam) override { events.push_back("top"); }
  void getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam) override { events.push_back("matching"); }
  void getPvpBattleExecuteApiCallback(Work::ApiPvpBattleExecuteParam param) override {
    events.push_back("battle");
    battle = param;
    if (onBattle) onBattle();
  }
  void getPvpPromotionRefuseApiCallback(int type) override {
    events.push_back("refuse");
    refusedType = type;
  }
  void PvpWorkRequestErrorCallback(int code, std::string message) override { errors.emplace_back(code, message); }
};

// The battle fixture's members inside a reply of result 0, with the given replacements made.
std::string battleReply(const std::vector<std::pair<std::string, std::string>>& replacements) {
  std::ifstream file(std::string(GAME_TEST_FIXTURES) + "/records/pvp_battle_execute.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string body = text.str();
  for (const auto& replacement : replacements) {
    const size_t at = body.find(replacement.first);
    EXPECT_NE(std::string::npos, at) << replacement.first;
    if (at != std::string::npos) body.replace(at, replacement.first.size(), replacement.second);
  }
  const size_t open = body.find('{');
  const size_t close = body.rfind('}');
  return okReply(body.substr(open + 1, close - open - 1));
}

class PvpWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserTalk>();
    ZelvothContactLog::releaseInstance();
    m_work.setDelegate(&m_answers);
  }
  void TearDown() override {
    ZelvothContactLog::releaseInstance();
    apitest::ApiTest::TearDown();
  }

  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  std::string supportLog() {
    ZelvothContactLog* log = ZelvothContactLog::getInstance();
    const std::string bytes = m_sandbox.writable().read(std::string("zelvothLog/") + log->todayFileName());
    return ZelvothContactLog::decrypted(bytes, ZelvothContactLog::logKey());
  }
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && logged(kGiveUp) == 0; ++round) pump();
  }

  PvpAnswers m_answers;
  Work::PvpWork m_work;
};

TEST_F(PvpWorkTest, BodiesCarryTheBattleArgumentsAndTheHandOverBattleType) {
  m_server.setDefaultReply(LoopbackReply::json(okReply("\"pvpBattleType\":2")));
  ASSERT_TRUE(m_work.ApiRequestPvpBattleExecute(5, 123, false));
  pump();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  ASSERT_TRUE(m_work.ApiRequestPvpBattleExecute(5, 123, true));
  pump();
  CCDictionary* plain = bodyOf(pathOf(kBattle), 0);
  EXPECT_EQ(123.0, numberOf(plain, "targetUserId"));
  EXPECT_EQ(5.0, numberOf(plain, "pvpBattleType"));
  EXPECT_EQ("absent", kindOf(plain->objectForKey("isEventFullForce")));
  CCDictionary* full = bodyOf(pathOf(kBattle), 1);
  EXPECT_EQ("bool", kindOf(full->objectForKey("isEventFullForce")));
  EXPECT_TRUE(Work::WorkParameter::getBoolFromCCObject(full->objectForKey("isEventFullForce"), nullptr));

  Data::PvpGameData record;
  record.topData.pvpBattleType = 2;
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestPvpMatchingTarget();
  pump();
  EXPECT_EQ(2.0, numberOf(bodyOf(pathOf(kMatching)), "pvpBattleType"));

  const std::vector<std::string> common =
      keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
          Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestPvpTopGet();
  pump();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestPromotionRefuse();
  pump();
  EXPECT_EQ(common, keysOf(bodyOf(pathOf(kTop))));
  EXPECT_EQ(common, keysOf(bodyOf(pathOf(kRefuse))));
  EXPECT_EQ(2, m_answers.refusedType);
  EXPECT_EQ((std::vector<std::string> { "battle", "battle", "matching", "top", "refuse" }), m_answers.events);
}

TEST_F(PvpWorkTest, SixFailuresInARowLeadToTheTitleNamingTheFailingRequest) {
  m_server.setReply(pathOf(kBattle), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.ApiRequestPvpBattleExecute(5, 123, true));
  pumpUntilGivenUp();
  ASSERT_EQ(6u, m_server.sendCount(pathOf(kBattle))) << "the request and five re-sends";
  EXPECT_TRUE(Work::WorkParameter::getBoolFromCCObject(bodyOf(pathOf(kBattle), 0)->objectForKey("isEventFullForce"),
                                                       nullptr));
  EXPECT_EQ("absent", kindOf(bodyOf(pathOf(kBattle), 1)->objectForKey("isEventFullForce")))
      << "a re-send leaves the full-force flag out";
  EXPECT_EQ(123.0, numberOf(bodyOf(pathOf(kBattle), 5), "targetUserId"));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged(kGiveUp));
  EXPECT_EQ(0, m_work.getTargetUserId());
  EXPECT_EQ(1, m_work.getPvpBattleType());
  EXPECT_EQ("[API_RETRY_MAX]113\n", supportLog());
  EXPECT_TRUE(m_answers.events.empty());
  ASSERT_TRUE(m_work.ApiRequestPvpBattleExecute(5, 123, false)) << "the count starts again after the title";
}

TEST_F(PvpWorkTest, AServerThatKeepsAnsweringAnErrorReachesTheTitleToo) {
  m_server.setReply(pathOf(kMatching), LoopbackReply::json(codeReply(1, "\"errorMessage\":\"混雑しています\"")));
  ASSERT_TRUE(m_work.ApiRequestPvpMatchingTarget());
  pumpUntilGivenUp();
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kMatching)));
  EXPECT_EQ(1u, logged(kGiveUp));
  EXPECT_EQ("[API_RETRY_MAX]114\n", supportLog()) << "the failing request is named";
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(PvpWorkTest, ScatteredFailuresDoNotReachTheTitle) {
  // Five failures (error answers among them), an answer, and five more.
  for (int round = 0; round < 2; ++round) {
    for (int failure = 0; failure < 5; ++failure) {
      m_server.queueReply(pathOf(kTop), failure % 2 ? LoopbackReply::json(codeReply(1)) : LoopbackReply::error(503));
    }
    m_server.queueReply(pathOf(kTop), LoopbackReply::json(okReply("\"pvpBattleType\":1")));
  }
  m_work.ApiRequestPvpTopGet();
  pump(12);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestPvpTopGet();
  pump(12);
  EXPECT_EQ(12u, m_server.sendCount(pathOf(kTop)));
  EXPECT_EQ((std::vector<std::string> { "top", "top" }), m_answers.events);
  EXPECT_EQ(0u, logged(kGiveUp));
}

TEST_F(PvpWorkTest, AShownErrorGoesToTheDelegateUnretried) {
  m_server.setReply(pathOf(kTop), LoopbackReply::json(codeReply(10002, "\"errorMessage\":\"期間外です\"")));
  m_work.ApiRequestPvpTopGet();
  pump(3);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop)));
  ASSERT_EQ(1u, m_answers.errors.size());
  EXPECT_EQ(10002, m_answers.errors[0].first);
  EXPECT_EQ("期間外です", m_answers.errors[0].second);
}

TEST_F(PvpWorkTest, ADelegateLeftAsItIsLeavesForTheHomeScreenWithTheMessage) {
  Work::PvpWorkDelegate plain;
  m_work.setDelegate(&plain);
  m_server.setReply(pathOf(kTop), LoopbackReply::json(codeReply(10002, "\"errorMessage\":\"期間外です\"")));
  m_work.ApiRequestPvpTopGet();
  pump(3);
  EXPECT_EQ(1000, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged("期間外です"));

  // Without a delegate a battle answer is still stored.
  m_work.setDelegate(nullptr);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(kBattle), LoopbackReply::json(battleReply({})));
  m_work.ApiRequestPvpBattleExecute(1, 5, false);
  pump(3);
  EXPECT_EQ(4, Data::GameDataManager::sharedManager()->getPvpBp());
}

TEST_F(PvpWorkTest, AnUnreadableTopIsSentAgainButAnUnreadableBattleLeavesAtOnce) {
  m_server.queueReply(pathOf(kTop), LoopbackReply::badJson());
  m_server.queueReply(pathOf(kTop), LoopbackReply::json(okReply("\"pvpBattleType\":1")));
  m_work.ApiRequestPvpTopGet();
  pump(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kTop)));
  EXPECT_EQ(std::vector<std::string> { "top" }, m_answers.events);

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(kBattle), LoopbackReply::badJson());
  m_work.ApiRequestPvpBattleExecute(1, 77, false);
  pump(4);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kBattle))) << "the server may have fought it already";
  EXPECT_EQ(1u, logged(kGiveUp));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ("[API_RETRY_MAX]113\n", supportLog());
  EXPECT_EQ(0, m_work.getTargetUserId());
}

TEST_F(PvpWorkTest, TheBattleAnswerIsStoredAroundTheDelegate) {
  Data::CardDataWork cards;
  IUserCard card;
  std::snprintf(card.userCardId, sizeof card.userCardId, "%s", "uc-beloved");
  card.offense = 100;
  cards.setIUserCard(card);
  IUserMoney money = Work::UserRowStore::cachedMoney();
  money.pvpTicket = 9;
  Work::UserRowStore::storeMoney(money);

  m_server.setReply(pathOf(kBattle), LoopbackReply::json(battleReply({
      { "\"pvpBattleType\": 2", "\"pvpBattleType\": 5" },
      { "\"remainingOffensePoint\": 4", "\"remainingOffensePoint\": 4, \"pvpTicketSum\": 21" },
      { "\"isCardBelovedUp\": 1",
        "\"isCardBelovedUp\": 1, \"cardBelovedUpResult\": {\"userCardId\": \"uc-beloved\", \"afterOffense\": 130,"
        " \"afterDefense\": 90, \"afterCardBelovedOffenseBonus\": 3, \"afterCardBelovedDefenseBonus\": 4,"
        " \"afterCardBelovedPoint\": 55}" },
      { "\"userCardId\": \"ec-1\", \"invocationSupportSkill\": true",
        "\"userCardId\": \"ec-1\", \"invocationSupportSkill\": true, \"invocationSuperCooperationSkill\": true" },
  })));
  int stockInside = -1;
  size_t ranksInside = 99;
  m_answers.onBattle = [&] {
    stockInside = Work::UserRowStore::cachedConsumeItem(70).count;
    ranksInside = Data::PvPDataWork().getIUserSeasonPvpRankListAll().size();
  };
  m_work.ApiRequestPvpBattleExecute(5, 123, false);
  pump();
  ASSERT_EQ(std::vector<std::string> { "battle" }, m_answers.events);
  EXPECT_EQ(0, stockInside) << "the medals come after the delegate";
  EXPECT_EQ(0u, ranksInside) << "the season rank comes after the delegate";

  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(4, data->getPvpBp());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2020-05-01T12:00:00"), data->getPvpBpMaxRecoveryTime());
  ASSERT_TRUE(cards.getIUserCard(&card, "uc-beloved"));
  EXPECT_EQ(130, card.offense);
  EXPECT_EQ(90, card.defense);
  EXPECT_EQ(3, card.cardBelovedOffenseBonus);
  EXPECT_EQ(4, card.cardBelovedDefenseBonus);
  EXPECT_EQ(55, card.cardBelovedPoint);
  EXPECT_EQ(21, Work::UserRowStore::cachedMoney().pvpTicket);

  Data::PvPDataWork pvp;
  IUserSeasonPvpDeck deck;
  const int me = Data::MyUserData::getMyUserId();
  EXPECT_TRUE(pvp.getIUserSeasonPvpDeck(me, 0, 2, &deck));
  EXPECT_TRUE(pvp.getIUserSeasonPvpDeck(me, 0, 3, &deck));
  EXPECT_EQ(1u, pvp.getIUserSeasonPvpRankListAll().size());
  IUserConsumeItem created;
  ASSERT_TRUE(Data::ItemDataWork().getIUserConsumeItem(&created, me, 70)) << "a stock row is created";
  EXPECT_EQ(2, created.count);

  const Work::ApiPvpBattleExecuteParam& battle = m_answers.battle;
  EXPECT_EQ(1u, battle.skillActionList.size());
  EXPECT_EQ(1u, battle.supportSkillActionList.size());
  ASSERT_EQ(1u, battle.superCooperationSkillActionList.size()) << "the opponent's super-cooperation is left out";
  EXPECT_FALSE(battle.superCooperationSkillActionList[0].enemy);
  EXPECT_EQ(2u, battle.superCooperationSerifMap.size()) << "one entry per acting card";
}

}  // namespace
