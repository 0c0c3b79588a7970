// @file The season phase and dates on a manual clock, the crown slots, and the season requests over loopback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpDeckCrownWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpDeckCondition.h"
#include "data/user/IUserSeasonPvpDeck.h"
#include "data/user/IUserSeasonPvpRank.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::insertMaster;
using testsupport::LoopbackReply;
using Work::PvpDeckCrownWork;
using Work::PvpSeasonWork;

constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";
constexpr long kDay = 24 * 3600;

struct SeasonAnswers : Work::PvpSeasonWorkDelegate {
  std::vector<std::string> events;
  std::vector<int> errors;
  Work::ApiPvpSeasonRankingParam ranking;
  void getPvpSeasonRankingApiCallback(const Work::ApiPvpSeasonRankingParam& param) override {
    events.push_back("ranking");
    ranking = param;
  }
  void callbackApiPvpSeasonStatusGet(Work::ApiPvpSeasonStatusGetParam) override { events.push_back("status"); }
  void callbackWishError(int status, std::string) override {
    events.push_back("error");
    errors.push_back(status);
  }
};

class PvpSeasonWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(150);  // the story scene: requests go out without the data-version gate
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::createMasterTable<MSeasonPvpDeckCondition>();
    testsupport::createMasterTable<IUserSeasonPvpRank>();
    testsupport::createMasterTable<IUserSeasonPvpDeck>();
    Network::ClientPlatform& platform = Network::ClientPlatform::get();
    m_show = platform.showLoadingIndicator;
    m_hide = platform.hideLoadingIndicator;
    platform.showLoadingIndicator = [this](bool, bool) { m_indicator.push_back("show"); };
    platform.hideLoadingIndicator = [this] { m_indicator.push_back("hide"); };
    m_work.setDelegate(&m_answers);
  }
  void TearDown() override {
    Network::ClientPlatform::get().showLoadingIndicator = m_show;
    Network::ClientPlatform::get().hideLoadingIndicator = m_hide;
    apitest::ApiTest::TearDown();
  }

  static std::string at(long offset) { return ZelvothTime::getAPIFormat(now() + offset); }
  // A season running from `start` to `end` and shown from a day before to a day after.
  static void season(int id, long start, long end) {
    insertMaster("MSeasonPvp", { { "seasonPvpId", std::to_string(id) }, { "startDatetime", at(start) },
                                 { "endDatetime", at(end) }, { "publicStartDatetime", at(start - kDay) },
                                 { "publicEndDatetime", at(end + kDay) } });
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  void pumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 400 && !done(); ++round) pump();
  }

  SeasonAnswers m_answers;
  PvpSeasonWork m_work;
  std::vector<std::string> m_indicator;
  std::function<void(bool, bool)> m_show;
  std::function<void()> m_hide;
};

TEST_F(PvpSeasonWorkTest, ThePhaseFollowsTheWindowsOnTheGameClock) {
  season(7, 2 * kDay, 4 * kDay);
  const struct {
    long offset;
    int phase;
    int seasonId;
  } cases[] = {
    { 0, 0, 0 },             // before the public start
    { kDay, 1, 7 },          // public, not started
    { 2 * kDay, 2, 7 },      // running from its start
    { 4 * kDay, 3, 7 },      // exactly at the end: ended, still public
    { 5 * kDay - 1, 3, 7 },
    { 5 * kDay, 0, 0 },      // after the public end
  };
  long moved = 0;
  for (const auto& c : cases) {
    m_clock->advance(static_cast<double>(c.offset - moved));
    moved = c.offset;
    EXPECT_EQ(std::make_pair(c.phase, c.seasonId), PvpSeasonWork::getPvpSeasonStatus()) << c.offset;
  }
}

TEST_F(PvpSeasonWorkTest, DatesNameTheRunningEndOrTheNextStart) {
  season(1, -kDay, kDay);
  season(2, 3 * kDay, 5 * kDay);
  std::string text;
  EXPECT_TRUE(PvpSeasonWork::getOpenedPvpSeasonDate(text));
  EXPECT_EQ(ZelvothTime::getMinTimeFormatAddDay(now() + kDay, "%02d月%02d日 %02d:%02d"), text);
  EXPECT_NE(std::string::npos, text.find("月"));
  m_clock->advance(static_cast<double>(2 * kDay));
  EXPECT_FALSE(PvpSeasonWork::getOpenedPvpSeasonDate(text));
  EXPECT_EQ(ZelvothTime::getMinTimeFormatAddDay(now() + kDay, "%02d月%02d日 %02d:%02d"), text);
  m_clock->advance(static_cast<double>(2 * kDay));
  EXPECT_EQ("", PvpSeasonWork::getNextPvpSeasonDate()) << "no start lies ahead";
}

TEST_F(PvpSeasonWorkTest, ASlotOpensWhenUnlockedAndEnoughCrownsAreHeld) {
  season(3, -kDay, kDay);
  insertMaster("MSeasonPvpDeckCondition", { { "dispNo", "2" }, { "ratingConditionValue", "10" } });
  insertMaster("IUserSeasonPvpRank", { { "userId", "501" }, { "seasonPvpId", "3" }, { "ratingCount", "9" } });
  PvpDeckCrownWork::RatingCondition locked = PvpDeckCrownWork::getRatingConditions();
  EXPECT_FALSE(locked.isEdit(2)) << "no unlocked slot rows";
  EXPECT_FALSE(locked.isOpened(1));

  IUserSeasonPvpDeck slot;
  slot.userId = 501;
  slot.dispNo = 2;
  Data::PvPDataWork().setIUserSeasonPvpDeck(slot);
  PvpDeckCrownWork::RatingCondition nine = PvpDeckCrownWork::getRatingConditions();
  EXPECT_EQ(9, nine.getNowCrown());
  EXPECT_TRUE(nine.isEdit(2));
  EXPECT_FALSE(nine.isOpened(2));
  nine.setNowCrown(10);
  EXPECT_TRUE(nine.isOpened(2));

  EXPECT_FALSE(nine.isOpened(6));
  EXPECT_EQ(1u, logged("Assert failed: 班が不正:6"));
  nine.setOpenFlag(0, true);
  EXPECT_FALSE(nine.isEdit(0)) << "below 1 is the spare record too";
}

TEST_F(PvpSeasonWorkTest, TheStatusShowsTheIndicatorAndIsCachedTheRankingShowsNone) {
  m_server.setReply(pathOf(PvpSeasonWork::kApiStatus),
                    LoopbackReply::json(okReply("\"userSeasonPvpRank\":{\"userId\":501,\"seasonPvpId\":4,\"ratingCount\":12},"
                                                "\"userSeasonPvpDeckList\":[{\"userId\":501,\"dispNo\":3}]")));
  ASSERT_TRUE(m_work.ApiRequestPvpSeasonStatusGet());
  pumpUntil([&] { return !m_answers.events.empty(); });
  EXPECT_EQ(std::vector<std::string>{ "status" }, m_answers.events);
  EXPECT_EQ((std::vector<std::string>{ "show", "hide" }), m_indicator);
  IUserSeasonPvpRank rank;
  ASSERT_TRUE(Data::PvPDataWork().getIUserSeasonPvpRank(501, 4, &rank));
  EXPECT_EQ(12, rank.ratingCount);
  IUserSeasonPvpDeck slot;
  EXPECT_TRUE(Data::PvPDataWork().getIUserSeasonPvpDeck(501, 0, 3, &slot));

  m_indicator.clear();
  m_answers.events.clear();
  m_server.setReply(pathOf(PvpSeasonWork::kApiRanking),
                    LoopbackReply::json(okReply("\"seasonPvpTopRankingUserList\":[{\"seasonPvpRankId\":2}]")));
  ASSERT_TRUE(m_work.ApiRequestPvpSeasonRanking());
  pumpUntil([&] { return !m_answers.events.empty(); });
  EXPECT_EQ(std::vector<std::string>{ "ranking" }, m_answers.events);
  EXPECT_EQ(1u, m_answers.ranking.seasonPvpTopRankingUserList.size());
  EXPECT_TRUE(m_indicator.empty());
}

TEST_F(PvpSeasonWorkTest, ASeasonErrorGoesToTheDelegateAndAnyOtherStatusIsSentAgain) {
  m_server.setReply(pathOf(PvpSeasonWork::kApiStatus), LoopbackReply::json(codeReply(29001, "\"errorMessage\":\"期間外\"")));
  ASSERT_TRUE(m_work.ApiRequestPvpSeasonStatusGet());
  pumpUntil([&] { return !m_answers.events.empty(); });
  EXPECT_EQ(std::vector<int>{ 29001 }, m_answers.errors);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(PvpSeasonWork::kApiStatus)));

  m_answers.events.clear();
  m_server.queueReply(pathOf(PvpSeasonWork::kApiRanking), LoopbackReply::json(codeReply(30000)));
  m_server.queueReply(pathOf(PvpSeasonWork::kApiRanking), LoopbackReply::json(okReply()));
  ASSERT_TRUE(m_work.ApiRequestPvpSeasonRanking());
  pumpUntil([&] { return !m_answers.events.empty(); });
  EXPECT_EQ(std::vector<std::string>{ "ranking" }, m_answers.events);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(PvpSeasonWork::kApiRanking)));
}

TEST_F(PvpSeasonWorkTest, SixFailuresInARowLeadToTheTitle) {
  m_server.setReply(pathOf(PvpSeasonWork::kApiStatus), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.ApiRequestPvpSeasonStatusGet());
  pumpUntil([&] { return logged(kGiveUp) > 0; });
  EXPECT_EQ(6u, m_server.sendCount(pathOf(PvpSeasonWork::kApiStatus)));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_TRUE(m_answers.events.empty());
}

}  // namespace
