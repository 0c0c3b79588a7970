// @file What the guild-battle tests share: a recording guild-battle delegate, and a loopback fixture that records the platform's exits, indicator and touch switch.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/network/ClientPlatform.h"
#include "tests/api/ApiTestSupport.h"

namespace Work {
class ItemWork;
}

namespace gvgtest {

// Records the delegate's calls by name; the hook runs inside the battle call.
struct GvgAnswers : Work::GvgWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  std::function<void()> onBattle;
  Work::APIGvgBattleStatus status;
  Work::APIGvgOracleParam oracle;

  void callbackGvgEventTop() override { events.push_back("top"); }
  void callbackGvgHistoryList(Work::APIGvgHistoryListParam) override { events.push_back("historyList"); }
  void callbackGvgHistoryResult(Work::APIGvgHistoryResultParam) override { events.push_back("historyResult"); }
  void callbackGvgBattleHistory(Work::APIGvgHistoryParam) override { events.push_back("battleHistory"); }
  void callbackGvgBattle() override {
    events.push_back("battle");
    if (onBattle) onBattle();
  }
  void callbackGvgBattleRecoverLife() override { events.push_back("recoverLife"); }
  void callbackGvgBattleStatus(Work::APIGvgBattleStatus param) override {
    events.push_back("status");
    status = param;
  }
  void callbackGvgOracle(Work::APIGvgOracleParam param) override {
    events.push_back("oracle");
    oracle = param;
  }
  void callbackGvgMemberList(Work::APIGvgMemberParam) override { events.push_back("members"); }
  void callbackGvgSupport(Work::APIGvgSupportParam) override { events.push_back("support"); }
  void callbackApiEventAreaEntry(Work::ApiEventAreaEntryParam) override { events.push_back("areaEntry"); }
  void callbackApiEventAreaList(Work::ApiEventAreaListParam) override { events.push_back("areaList"); }
  void callbackGvgError(int resultCode, std::string message) override { errors.emplace_back(resultCode, message); }
};

// The loopback server with the guild-battle master tables, a fresh guild-battle manager, and the
// platform's exits recorded instead of carried out: "show", "hide", "touch on",
// "error <scene> <title>|<message>", "retry <scene> <api> <message>", "direct <scene>".
class GvgTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the answers arrive and the next request through the data-version gate.
  void answer(int rounds = 2);
  void pumpUntilGivenUp();
  bool saw(const std::string& entry) const;
  size_t count(const std::string& entry) const;
  void replyTo(int apiType, const std::string& body);

  std::vector<std::string> m_platform;

 private:
  Network::ClientPlatform m_saved;
};

// The API id of a guild-battle request kind.
int apiOf(int kind);

// Consume items 4 of category 2, 7 of category 1, 8, 9 and 10 of category 6 and 11 of category 3;
// the player holds all but 9.
void holdItemsOfEveryCategory();
// The item ids an item work collected, in its order.
std::vector<int> itemIdsOf(const Work::ItemWork& work);

}  // namespace gvgtest
