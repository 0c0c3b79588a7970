// @file What the guild tests share: a recording guild delegate, and a loopback fixture that records the title returns and direct scene changes.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/network/ClientPlatform.h"
#include "tests/api/ApiTestSupport.h"

namespace guildtest {

// Records the delegate's calls by name; the hooks run inside the calls.
struct GuildAnswers : Work::GuildWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  std::function<void()> onError;
  std::function<void()> onUpdate;
  Work::ApiGuildTopParam top;
  Work::ApiGuildMemberGet members;

  void getTopRequestSuccessCallback() override { events.push_back("own top"); }
  void getTopRequestSuccessCallback(Work::ApiGuildTopParam param) override {
    events.push_back("top");
    top = param;
  }
  void getMembersCallback(Work::ApiGuildMemberGet param) override {
    events.push_back("members");
    members = param;
  }
  void getGuildInvestResponseCallback(Work::ApiGuildInvestParam) override { events.push_back("invest"); }
  void getGuildUpdateResponseCallback(Work::GuildInfo) override {
    events.push_back("update");
    if (onUpdate) onUpdate();
  }
  void getGuildInviteCancelRequestResponseCallback() override { events.push_back("cancel"); }
  void getGuildSearchResponseCallback(Work::ApiGuildSearch) override { events.push_back("search"); }
  void guildWorkRequestErrorCallback(int status, std::string message) override {
    errors.emplace_back(status, message);
    if (onError) onError();
  }
};

using GiveUp = std::tuple<std::string, int, int>;

// The loopback API fixture with the guild and money tables, a fresh guild manager, and the
// title returns and direct scene changes recorded instead of carried out.
class GuildTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The player's local guild row.
  static void storeLocalGuild(const char* guildId, int ownerUserId = 7, int memberCount = 3, int maxMemberCount = 10);
  static size_t localGuildCount();
  static void addRole(int guildRoleId, int guildRoleType);
  // Lets the next request of the same kind through the pre-call gate.
  static void nextRequest();
  void pumpUntilGivenUp();
  static size_t logged(const std::string& text);

  std::vector<GiveUp> m_giveUps;
  std::vector<int> m_directScenes;

 private:
  std::function<void(const std::string&, int, int)> m_savedRetry;
  std::function<void(int)> m_savedDirect;
};

}  // namespace guildtest
