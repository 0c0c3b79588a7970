// @file The coupon and invitation work object over loopback: bodies, answers, result codes, errors and the campaign questions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/CouponWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/master/coupon/MCouponCampaign.h"
#include "data/master/coupon/MCouponCode.h"
#include "data/user/IUserCoupon.h"
#include "data/user/IUserInvite.h"
#include "data/user/IUserInvited.h"
#include "data/work/CouponDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/coupon/CouponTestKit.h"
#include "tests/api/WorkAnswers.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::kindOf;
using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;
using Work::CouponWork;
using Work::FriendInvite;

// Drives CouponWork against a loopback server: a reply is set for a path, a request is sent, and
// the answer is pumped in before anything is checked. Outcomes arrive at two separate listeners,
// the callbacks for coupon answers and the delegate for the invitation answer and some failures.
// The campaign and reward questions need no server; they are answered from rows inserted into the
// tables and then loaded.
constexpr int kCouponInput = 174;
constexpr int kGetInvite = 175;
// Has to equal the userId in the coupon reply below, because the cached row is looked up by player
// and campaign.
constexpr int kPlayer = 501;

// Records what the work called back, in order.
struct CouponAnswers : Work::CouponWorkCallBack {
  std::vector<std::string> events;
  std::vector<int> codes;
  void done() { events.push_back("done"); }
  // A missing answer is recorded as a different event, so comparing the event list also proves
  // that the dictionary was passed.
  void data(CCDictionary* answer) { events.push_back(answer ? "data" : "data without answer"); }
  // Only errors add to codes, so that list can be shorter than events and its positions don't
  // match.
  void error(int code, CCDictionary* answer) {
    events.push_back(answer ? "error with answer" : "error");
    codes.push_back(code);
  }
};

// The table keeps its times as text, so both limits go through the API format first. snprintf cuts
// what doesn't fit and ends the text with a zero, and the fields not set here stay zero.
MInviteCampaign campaign(int id, long start, long end) {
  MInviteCampaign row {};
  row.inviteCampaignId = id;
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", ZelvothTime::getAPIFormat(start).c_str());
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ZelvothTime::getAPIFormat(end).c_str());
  std::snprintf(row.title, sizeof row.title, "campaign %d", id);
  std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "banner/invite_%d.png", id);
  return row;
}

class CouponWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    // Writes the layouts before a test can open the popup that shows a transport error.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    coupontest::createCouponTables();
    PopupFeature::registerFeature();
    m_work.setDelegate(&m_answers);
    m_work.SetCallback(&m_callbacks, Work::couponwork_selector(&CouponAnswers::done),
                       Work::couponworkdata_selector(&CouponAnswers::data),
                       Work::couponworkerror_selector(&CouponAnswers::error));
  }
  // Lets the answer arrive; the data versions the answer announces are forgotten.
  void answer() {
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // Covers one whole round: it replaces the reply for the coupon path, sends the code and waits
  // for the answer. The code may be null, which one test uses on purpose.
  void redeem(const std::string& reply, const char* code = "ABCD1234") {
    m_server.setReply(pathOf(kCouponInput), LoopbackReply::gzip(reply));
    m_work.ApiRequestCouponInput(code);
    answer();
  }
  // The loading object is a temporary, yet m_work sees the rows afterwards, so they are kept
  // outside it. Rows must be inserted before this call.
  static void loadCoupons() { Data::CouponDataWork().loadMasterData(); }
  static std::vector<std::string> popupTexts() {
    std::vector<std::string> texts;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    // getChildren can be null for a scene without children, hence the check in the loop condition.
    // Children that aren't popups, and popups without a text label, are passed over.
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
      if (label) texts.emplace_back(label->getString());
    }
    return texts;
  }
  // Inserts one step as three linked rows: the step, its reward and the reward's detail. The
  // numbers derive from the arguments: reward 101 at 10 invitations gives a detail with rewardId
  // 1010 and count 1000.
  static void addStep(int campaignId, int rewardId, int inviteCount, int recommend, bool withDetail = true) {
    MInviteCampaignReward step {};
    step.inviteCampaignId = campaignId;
    step.campaignRewardId = rewardId;
    step.inviteCount = inviteCount;
    step.recommendFlg = recommend;
    testsupport::insertRow(step);
    MCampaignReward reward {};
    reward.campaignRewardId = rewardId;
    std::snprintf(reward.description, sizeof reward.description, "reward %d", rewardId);
    testsupport::insertRow(reward);
    // Leaving early produces a step whose reward exists but has no detail row, the gap that the
    // reward list test needs.
    if (!withDetail) return;
    MCampaignRewardDetail detail {};
    detail.campaignRewardDetailId = rewardId;
    detail.campaignRewardId = rewardId;
    detail.rewardType = 10;
    detail.rewardId = rewardId * 10;
    detail.count = inviteCount * 100;
    testsupport::insertRow(detail);
  }

  apitest::WorkAnswers m_answers;
  CouponAnswers m_callbacks;
  // Declared last and so destroyed first, which means the two listeners that it was given outlive
  // it.
  CouponWork m_work;
};

TEST_F(CouponWorkTest, TheBodiesCarryTheCodeAndTheCampaignIdAsTexts) {
  redeem(okReply(), "ABCD1234");
  // A null code must still produce a body with the couponCode key, holding an empty text instead
  // of dropping the key.
  redeem(okReply(), nullptr);
  m_server.setReply(pathOf(kGetInvite), LoopbackReply::gzip(okReply()));
  m_work.ApiRequestGetInviteCode(42);
  answer();

  CCDictionary* typed = bodyOf(pathOf(kCouponInput));
  ASSERT_NE(nullptr, typed);
  EXPECT_EQ("string", kindOf(typed->objectForKey("couponCode")));
  EXPECT_EQ("ABCD1234", textOf(typed, "couponCode"));
  // Index 1 is the second request on the same path, the one sent with the null code.
  CCDictionary* absent = bodyOf(pathOf(kCouponInput), 1);
  ASSERT_NE(nullptr, absent);
  EXPECT_EQ("string", kindOf(absent->objectForKey("couponCode")));
  EXPECT_EQ("", textOf(absent, "couponCode"));
  CCDictionary* invite = bodyOf(pathOf(kGetInvite));
  ASSERT_NE(nullptr, invite);
  EXPECT_EQ("string", kindOf(invite->objectForKey("inviteCampaignId")));
  // The campaign id is passed as the number 42 but travels as text, like the code.
  EXPECT_EQ("42", textOf(invite, "inviteCampaignId"));
}

TEST_F(CouponWorkTest, ARedeemedCodeIsCachedBeforeTheCallbacksRun) {
  redeem(okReply("\"userCoupon\":{\"userId\":501,\"couponCodeId\":\"ABCD1234\",\"couponCampaignId\":7}"));
  EXPECT_EQ((std::vector<std::string>{ "done", "data" }), m_callbacks.events);
  IUserCoupon row {};
  // The row is read through a new CouponDataWork, so it has to come from the shared store and not
  // from the object that handled the answer.
  ASSERT_TRUE(Data::CouponDataWork().getIUserCoupon(&row, kPlayer, 7));
  EXPECT_STREQ("ABCD1234", row.couponCodeId);
  EXPECT_TRUE(m_answers.events.empty()) << "the coupon answer does not go to the delegate";
}

TEST_F(CouponWorkTest, TheInvitationAnswerIsKeptAndToldToTheDelegate) {
  m_server.setReply(pathOf(kGetInvite),
                    LoopbackReply::gzip(okReply("\"userInvite\":{\"inviteCount\":5,\"inviteCode\":\"INV-77\"}")));
  m_work.ApiRequestGetInviteCode(3);
  answer();
  EXPECT_EQ(std::vector<std::string>{ "response" }, m_answers.events);
  EXPECT_EQ(5, m_work.getInviteCount());
  EXPECT_EQ("INV-77", m_work.getInviteCode());
  // The reverse of the coupon case: an invitation answer reaches the delegate and leaves the
  // callbacks alone.
  EXPECT_TRUE(m_callbacks.events.empty());
}

// A result code goes to one listener or to none. 22701 to 22704 reach the error callback, 22504
// and 10002 the delegate, and 22705 neither.
TEST_F(CouponWorkTest, ResultCodesReachTheirListeners) {
  struct Case {
    int code;
    std::vector<std::string> callbacks;
    std::vector<std::string> delegate;
  };
  const Case cases[] = {
    { 22701, { "error" }, {} }, { 22702, { "error" }, {} }, { 22703, { "error" }, {} },
    { 22704, { "error" }, {} }, { 22504, {}, { "failed" } }, { 10002, {}, { "failed" } },
    { 22705, {}, {} },
  };
  for (const Case& one : cases) {
    // Both listeners live as long as the fixture, so their records are emptied before each code.
    m_callbacks.events.clear();
    m_callbacks.codes.clear();
    m_answers.events.clear();
    redeem(codeReply(one.code));
    EXPECT_EQ(one.callbacks, m_callbacks.events) << one.code;
    EXPECT_EQ(one.delegate, m_answers.events) << one.code;
    if (!one.callbacks.empty()) {
      EXPECT_EQ(std::vector<int>{ one.code }, m_callbacks.codes);
    }
  }
  // Seven codes must give seven sends; a retry after any of them would raise the number.
  EXPECT_EQ(7u, m_server.sendCount(pathOf(kCouponInput))) << "no retries";
}

TEST_F(CouponWorkTest, ABrokenAnswerEndsQuietly) {
  redeem("not json");
  EXPECT_TRUE(m_callbacks.events.empty());
  EXPECT_TRUE(m_answers.events.empty());
}

TEST_F(CouponWorkTest, ATransportErrorShowsItsMessageUnlessTheCommonHandlingOwnsIt) {
  // The error is handed in directly, without the server. The mere presence of either key
  // suppresses the popup, even though a message is there too.
  for (const char* owned : { "maintenance", "update" }) {
    CCDictionary* error = CCDictionary::create();
    error->setObject(CCString::create("owned"), "message");
    error->setObject(CCDictionary::create(), owned);
    m_work.ApiCallbackError(503, error);
  }
  // Must be checked before the next error is raised, because that one does open a popup.
  EXPECT_TRUE(popupTexts().empty());
  CCDictionary* error = CCDictionary::create();
  error->setObject(CCString::create("通信に失敗しました"), "message");
  m_work.ApiCallbackError(500, error);
  EXPECT_EQ(std::vector<std::string>{ "通信に失敗しました" }, popupTexts());
}

TEST_F(CouponWorkTest, TheRunningCampaignIsTheFirstWhosePeriodHoldsNow) {
  // Taken once, so that the limits in the cases and the time passed to the function are exactly
  // equal where they have to be.
  const long t = now();
  struct Case {
    const char* name;
    std::vector<MInviteCampaign> campaigns;
    int expected;
  };
  // The period includes its start and excludes its end: with now at t, a campaign from t to t +
  // 100 runs, while one from t - 100 to t is over. Among overlapping campaigns the first in the
  // list wins, here 5 before 4, and -1 means that none runs.
  const Case cases[] = {
    { "two overlapping: master order", { campaign(5, t - 100, t + 100), campaign(4, t - 200, t + 200) }, 5 },
    { "start equals now runs", { campaign(6, t, t + 100) }, 6 },
    { "end reached does not", { campaign(7, t - 100, t) }, -1 },
    { "none", {}, -1 },
  };
  for (const Case& one : cases) EXPECT_EQ(one.expected, CouponWork::runningCampaignId(one.campaigns, t)) << one.name;

  // From here on the work object reads the tables and the time itself. Campaign 9 has ended, while
  // 8 and 3 both run; 8 wins because it was inserted first, although its id is larger. The margin
  // of 10 leaves room for time passing during the test.
  testsupport::insertRow(campaign(9, t - 100, t));
  testsupport::insertRow(campaign(8, t - 10, t + 10));
  testsupport::insertRow(campaign(3, t - 10, t + 10));
  loadCoupons();
  EXPECT_EQ(8, m_work.getCampaignInviteId());
  EXPECT_EQ("campaign 8", m_work.getFriendInviteTitle(8));
  // An id without a row gets a general title instead of an empty one.
  EXPECT_EQ("友達招待キャンペーン", m_work.getFriendInviteTitle(99));
  EXPECT_EQ("banner/invite_8.png", m_work.getCampaignInviteBunner(8));
  EXPECT_EQ("", m_work.getCampaignInviteBunner(99));
}

// The steps go in as 10, 1, 5 and must come out as 10, 5, 1, so the order comes from the
// invitation count and not from insertion.
TEST_F(CouponWorkTest, RewardStepsComeLargestFirstAndNeedTheirRewardRows) {
  addStep(1, 101, 10, 1);
  addStep(1, 102, 1, 0);
  addStep(1, 103, 5, 0);
  addStep(1, 104, 3, 0, false);  // no detail row
  addStep(2, 201, 50, 0);        // another campaign
  loadCoupons();
  const std::vector<FriendInvite> steps = m_work.getFriendInviteRewardList(1);
  // Five steps were added but three remain: 104 lacks its detail row and 201 belongs to campaign
  // 2.
  ASSERT_EQ(3u, steps.size());
  EXPECT_EQ(10, steps[0].inviteCount);
  EXPECT_EQ(5, steps[1].inviteCount);
  EXPECT_EQ(1, steps[2].inviteCount);
  EXPECT_TRUE(steps[0].recommended);
  EXPECT_FALSE(steps[1].recommended);
  EXPECT_EQ("reward 101", steps[0].description);
  EXPECT_EQ(10, steps[0].rewardType);
  EXPECT_EQ(1010, steps[0].rewardId);
  EXPECT_EQ(1000, steps[0].count);
  EXPECT_TRUE(m_work.getFriendInviteRewardList(3).empty());
}

}  // namespace
