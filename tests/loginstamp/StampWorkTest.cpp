// @file The stamp service: its queries over stamp-card master rows, and the select-login reward request against a loopback server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/StampWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/loginstamp/StampTestRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::StampWork;

// Tests the stamp service from two sides. The query tests insert master rows, call the static
// lookups and compare what comes back, including the empty results for absent rows. The request
// tests send a reward choice to a loopback server and follow the answer to one of its ends: the
// success callback, the error callback, a popup, a retry or the way to the title. In both, the
// shared log recorder shows which assertions and errors were reported.
constexpr const char* kPath = "/stamp/select/reward/";

// The count is a running total for the whole test, so later checks expect the sum and not the
// increase.
size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

class StampQueriesTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The base fixture is set up first, and the tables are made before any test body inserts a
    // row.
    stamptest::createStampTables();
  }
};

TEST_F(StampQueriesTest, ASixDayCardLoopsFromItsLastDayAndASevenDayCardNever) {
  stamptest::addRewardDays(1, 6);
  stamptest::addRewardDays(2, 7);
  stamptest::addRewardDays(3, 11);
  EXPECT_EQ(6, StampWork::getStampMaxCount(1));
  // Runs past the last day of all three cards. Card 1 loops from day 6 and card 3 from day 11,
  // while card 2, with seven days, stays false even on days 8 to 12.
  for (int day = 1; day <= 12; ++day) {
    EXPECT_EQ(day >= 6, StampWork::isLoop(1, day)) << day;
    EXPECT_FALSE(StampWork::isLoop(2, day)) << day;
    EXPECT_EQ(day >= 11, StampWork::isLoop(3, day)) << day;
  }
  // A card without reward days counts as zero days long.
  EXPECT_EQ(0, StampWork::getStampMaxCount(9));
}

TEST_F(StampQueriesTest, ADaysPictureIsItsImageElseItsFirstDetailRow) {
  // Two rows for one card, so the lookup has to choose: the icon expected below is the one with
  // limit break count 0.
  stamptest::addCardEvolution(500, 0, "card_500_icon.png");
  stamptest::addCardEvolution(500, 1, "card_500_icon_1.png");
  stamptest::addConsumeItem(30, "item_30.png");
  stamptest::addRewardDay(1, 1, "day1.png");
  // The reward type decides where the picture comes from. Type 2 looks up a card and type 1 an
  // item, while types 10, 13 and 16 have fixed pictures that need no row. Item 31 does not exist,
  // and types 3, 9 and 17 have no picture, so the path is empty though the kind is still reported.
  const struct {
    int day;
    int rewardType;
    int rewardId;
    int kind;
    const char* image;
    int cardId;
  } cases[] = {
    { 2, 2, 500, 2, "card_500_icon.png", 500 },
    { 3, 1, 30, 1, "item_30.png", 0 },
    { 4, 1, 31, 1, "", 0 },
    { 5, 3, 7, 3, "", 0 },
    { 6, 9, 7, 9, "", 0 },
    { 7, 10, 0, 10, "item_gold_100.jpg", 0 },
    { 8, 13, 0, 13, "item_gachap_1.jpg", 0 },
    { 9, 16, 0, 16, "item_bppotion_full_1.jpg", 0 },
    { 10, 17, 0, 17, "", 0 },
  };
  for (const auto& c : cases) {
    stamptest::addRewardDay(1, c.day, "");
    stamptest::addRewardDetail(1, c.day, 2, 10, 0);  // only the first detail row counts
    // Inserted after number 2 on purpose of the check: first means lowest internalNo. Going by
    // insertion order would give kind 10 for every day.
    stamptest::addRewardDetail(1, c.day, 1, c.rewardType, c.rewardId);
  }
  // Day 1 has its own picture, so no detail row is consulted and the kind stays 0.
  const Work::StampReward plain = StampWork::getStampImagePath(1, 1);
  EXPECT_EQ(0, plain.kind);
  EXPECT_EQ("day1.png", plain.imagePath);
  for (const auto& c : cases) {
    const Work::StampReward reward = StampWork::getStampImagePath(1, c.day);
    EXPECT_EQ(c.kind, reward.kind) << c.day;
    EXPECT_EQ(c.image, reward.imagePath) << c.day;
    EXPECT_EQ(c.cardId, reward.cardId) << c.day;
  }
  // A day without a row gives the same empty reward and not an error.
  const Work::StampReward missing = StampWork::getStampImagePath(1, 40);
  EXPECT_EQ(0, missing.kind);
  EXPECT_EQ("", missing.imagePath);
  const auto list = StampWork::getStampImagePathList(1);
  // Day 1 plus the nine cases. Index and day differ by one, so list[1] is day 2 with card 500.
  ASSERT_EQ(10u, list.size());
  EXPECT_EQ("day1.png", list[0].imagePath);
  EXPECT_EQ(500, list[1].cardId);
}

TEST_F(StampQueriesTest, TheNextCardsFirstDayAndTheListsInTheirOrder) {
  stamptest::addCard(1, 1, 2, "2026-12-01 00:00:00", "2026-12-31 23:59:59");
  // Day 2 goes in before day 1, so the results below hold only if the queries sort by day.
  stamptest::addRewardDay(2, 2, "second.png");
  stamptest::addRewardDay(2, 1, "first.png");
  EXPECT_EQ("first.png", StampWork::getNextStampImagePath(1).imagePath);
  EXPECT_EQ("", StampWork::getNextStampImagePath(5).imagePath) << "no card row";
  const auto days = StampWork::getStampcardRewardList(2);
  ASSERT_EQ(2u, days.size());
  EXPECT_EQ(1, days[0].dayCount);
  stamptest::addDetail(1, 1, 3, 2, "second line");
  stamptest::addDetail(1, 1, 3, 1, "first line");
  stamptest::addDetail(1, 1, 4, 1, "voice");
  stamptest::addDetail(2, 1, 3, 1, "another type");
  EXPECT_EQ((std::vector<std::string>{ "first line", "second line" }), StampWork::getStampDetailValueList(1, 1, 3));
  // All information types of this card type and day count here, the two lines and the voice; the
  // row of type 2 stays out.
  EXPECT_EQ(3u, StampWork::getStampCardDetailList(1, 1).size());
}

TEST_F(StampQueriesTest, TheSpeakerIsTheCharactersShortNameElseTheValue) {
  stamptest::addCharacter(3, "月読ツクヨ", "ツクヨ");
  stamptest::addDetail(1, 1, 1, 1, "3");
  // There is no character 12, so the value itself is shown as the name.
  stamptest::addDetail(1, 2, 1, 1, "12");
  EXPECT_EQ("ツクヨ", StampWork::getStampCharaName(1, 1));
  EXPECT_EQ("12", StampWork::getStampCharaName(1, 2));
  EXPECT_EQ("", StampWork::getStampCharaName(1, 3)) << "no row";
}

TEST_F(StampQueriesTest, TheCharacterIsANumberElseTheFirstNameContainingTheValue) {
  // Both names contain "レイ", so the search for it has two matches and must settle on the first,
  // character 4.
  stamptest::addCharacter(4, "星野レイ", "レイ");
  stamptest::addCharacter(5, "白石レイカ", "レイカ");
  stamptest::addDetail(1, 1, 1, 1, "12");
  stamptest::addDetail(1, 2, 1, 1, "レイ");
  stamptest::addDetail(1, 3, 1, 1, "ゾーイ");
  // A numeric value is returned as it is; no character 12 exists and none is needed.
  EXPECT_EQ(12, StampWork::getLoginSSCharaId(1, 1));
  EXPECT_EQ(4, StampWork::getLoginSSCharaId(1, 2));
  EXPECT_EQ(0u, logged(StampWork::kCharacterAssert));
  // "ゾーイ" is in neither name, so the result is 0 and an assertion is logged; a day without a row
  // ends the same way.
  EXPECT_EQ(0, StampWork::getLoginSSCharaId(1, 3));
  EXPECT_EQ(1u, logged(StampWork::kCharacterAssert));
  EXPECT_EQ(0, StampWork::getLoginSSCharaId(1, 4)) << "no row";
  EXPECT_EQ(2u, logged(StampWork::kCharacterAssert));
}

TEST_F(StampQueriesTest, ThePeriodJoinsTheDatesOfStartAndEnd) {
  stamptest::addCard(1, 1, 0, "2026-12-01T05:00:00", "2026-12-31T23:59:59");
  EXPECT_EQ("2026-12-01 ~ 2026-12-31", StampWork::getPriodLabel(1));
  // The short form drops the year and the seconds and keeps the hours and minutes; the long form
  // above keeps only the dates.
  EXPECT_EQ("12/01 05:00〜12/31 23:59", StampWork::getStartEndShortLabel(1));
  EXPECT_EQ("", StampWork::getPriodLabel(2));
  EXPECT_EQ("", StampWork::getStartEndShortLabel(2));
}

// ---- the request ----

class StampListener : public Work::StampWorkCallBack {
 public:
  void succeeded() { ++successes; }
  // Keeps just the status number, so nothing refers to the response after the callback returns.
  void failed(Work::ApiCommonResponse& response) { errors.push_back(response.status); }
  int successes { 0 };
  std::vector<int> errors;
};

class StampRequestTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // Replaces the popup with a recorder that stores "button|message" and returns a tagged node,
    // which lets a test find it in the running scene and remove it again.
    FeatureServices::get().singleButtonPopup = [this](const std::string& button, const std::string& message,
                                                      const std::string&) {
      m_popups.push_back(button + "|" + message);
      CCNode* node = CCNode::create();
      node->setTag(kPopupTag);
      return node;
    };
    m_work.setApiStampCallback(&m_listener, Work::stampwork_selector(&StampListener::succeeded),
                               Work::stampwork_error_selector(&StampListener::failed));
  }
  void TearDown() override {
    // The popup function captures this fixture, so it has to go before the fixture does.
    FeatureServices::get().reset();
    apitest::ApiTest::TearDown();
  }
  void request() {
    m_work.ApiRequestStamp(7, 3, 2);
    // Enough pumps for an answer and for the single retry that one test relies on.
    pump(8);
  }
  static constexpr int kPopupTag = 4321;

  StampWork m_work;
  StampListener m_listener;
  std::vector<std::string> m_popups;
};

TEST_F(StampRequestTest, TheBodyCarriesTheChoiceAsNumbersAndASuccessCallsBack) {
  m_server.setReply(kPath, LoopbackReply::json(okReply()));
  request();
  ASSERT_EQ(1u, m_server.sendCount(kPath));
  CCDictionary* body = bodyOf(kPath);
  ASSERT_NE(nullptr, body);
  const struct {
    const char* key;
    double value;
  } members[] = { { "stampcardId", 7 }, { "selectRewardGroupId", 3 }, { "selectNo", 2 } };
  for (const auto& member : members) {
    // The type is checked as well as the value, because a number sent as the text "7" would be a
    // different request body.
    EXPECT_EQ("number", apitest::kindOf(body->objectForKey(member.key))) << member.key;
    EXPECT_EQ(member.value, apitest::numberOf(body, member.key)) << member.key;
  }
  EXPECT_FALSE(apitest::textOf(body, "token").empty() && apitest::keysOf(body).size() < 4) << "common parameters";
  EXPECT_EQ(1, m_listener.successes);
  EXPECT_TRUE(m_listener.errors.empty());
}

TEST_F(StampRequestTest, TheServersMessageCodesShowAOneButtonPopupAndNothingElse) {
  for (int code : { 21701, 21702 }) {
    // Cleared for each code, so the comparison below means exactly one popup per answer.
    m_popups.clear();
    m_server.setReply(kPath, LoopbackReply::json(codeReply(code, "\"errorMessage\":\"選択期間外です\"")));
    // The server's count runs on across both codes, so each round is measured from its own start.
    const size_t sent = m_server.sendCount(kPath);
    request();
    EXPECT_EQ(sent + 1, m_server.sendCount(kPath)) << code << ": not retried";
    EXPECT_EQ(std::vector<std::string>{ "閉じる|選択期間外です" }, m_popups) << code;
    EXPECT_NE(nullptr, CCDirector::sharedDirector()->getRunningScene()->getChildByTag(kPopupTag));
    // Removed so that the next round cannot find this round's popup and pass without showing its
    // own.
    CCDirector::sharedDirector()->getRunningScene()->removeChildByTag(kPopupTag, true);
  }
  // These codes end at the popup: neither callback runs and no retry is counted.
  EXPECT_EQ(0, m_listener.successes);
  EXPECT_TRUE(m_listener.errors.empty());
  EXPECT_EQ(0, m_work.getRetryCount());
}

TEST_F(StampRequestTest, TheCallersCodeGoesToTheErrorCallback) {
  m_server.setReply(kPath, LoopbackReply::json(codeReply(21703)));
  request();
  // The server's code reaches the listener unchanged as the response's status, with no popup and
  // no second request.
  EXPECT_EQ(std::vector<int>{ 21703 }, m_listener.errors);
  EXPECT_TRUE(m_popups.empty());
  EXPECT_EQ(1u, m_server.sendCount(kPath));
}

TEST_F(StampRequestTest, OtherCodesRetryUpToTheLimitThenGoToTheTitle) {
  m_server.setReply(kPath, LoopbackReply::json(codeReply(21799)));
  m_work.ApiRequestStamp(7, 3, 2);
  // Goes on until the final error is logged. The limit of 100 rounds makes a service that never
  // gives up fail the checks below instead of hanging the test.
  for (int round = 0; round < 100 && logged(StampWork::kRetryErrorMessage) == 0; ++round) pump();
  pump(4);
  // The first request and five retries.
  EXPECT_EQ(6u, m_server.sendCount(kPath));
  EXPECT_EQ(1u, logged(StampWork::kRetryErrorMessage));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(0, m_listener.successes);
  EXPECT_TRUE(m_listener.errors.empty());
  // Requests are counted from 0, so 5 is the sixth and last one.
  CCDictionary* last = bodyOf(kPath, 5);
  ASSERT_NE(nullptr, last);
  EXPECT_EQ(2, apitest::numberOf(last, "selectNo")) << "the retry sends the stored values";
}

TEST_F(StampRequestTest, FailedTransfersRetryAndASuccessLeavesTheCount) {
  // Queued answers are used up in turn: the first transfer fails with a server error and its retry
  // succeeds.
  m_server.queueReply(kPath, LoopbackReply::error(500));
  m_server.queueReply(kPath, LoopbackReply::json(okReply()));
  request();
  EXPECT_EQ(2u, m_server.sendCount(kPath));
  EXPECT_EQ(1, m_listener.successes);
  EXPECT_EQ(1, m_work.getRetryCount()) << "a success does not reset the count";
}

TEST_F(StampRequestTest, AMaintenanceAnswerIsNotRetried) {
  // This code stops at once: one request, no retry counted, no popup and no error callback.
  m_server.setReply(kPath, LoopbackReply::json(codeReply(10000)));
  request();
  EXPECT_EQ(1u, m_server.sendCount(kPath));
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_TRUE(m_popups.empty());
  EXPECT_TRUE(m_listener.errors.empty());
}

}  // namespace
