// @file The steps of sharing a student's message and the addresses its authorisation page may open on.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/election/ElectionTwitterFlow.h"
#include "Classes/network/ApiSettings.h"

namespace {

using Action = ElectionTwitterFlow::Action;
using Network::ApiSettings;

// Opens without being listed: in the address test the list holds only another host, and this one
// still passes.
constexpr const char* kAuthPage = "https://zelvoth.example/sns/auth?state=1";

Work::SnsMessage message(int snsType, const char* text, int elapsedDays = 0) {
  Work::SnsMessage row;
  row.snsType = snsType;
  row.message = text;
  row.elapsedDays = elapsedDays;
  return row;
}

// The row of type 2 comes first, so a test that reads "応援してね" shows that the flow picks by snsType
// and not by position. An empty url makes the flow go straight to the confirmation; any other
// makes it ask for authorisation first.
Work::ApiSnsMessageShow answer(const std::string& url) {
  Work::ApiSnsMessageShow show;
  show.authenticateUrl = url;
  show.snsCampaignId = 12;
  show.snsMessageList = { message(2, "other"), message(1, "応援してね", 3) };
  return show;
}

class ElectionTwitterFlowTest : public testing::Test {
 protected:
  // The host list is static, so without the reset a list set by one test would still apply in the
  // next, even after an ASSERT ends a test early.
  void TearDown() override { ApiSettings::resetToDefaults(); }
  ElectionTwitterFlow flow;
};

TEST_F(ElectionTwitterFlowTest, ButtonThanksOnceTodaysPostIsMadeAndNeedsATwitterMessage) {
  EXPECT_EQ(Action::kShowThanks, flow.pressButton(false));
  EXPECT_EQ(Action::kRequestMessage, flow.pressButton(true));
  Work::ApiSnsMessageShow none = answer("");
  // Leaves only a row of type 2, so there is nothing to post and the flow stops at kNone.
  none.snsMessageList = { message(2, "other") };
  EXPECT_EQ(Action::kNone, flow.messageArrived(none));
}

TEST_F(ElectionTwitterFlowTest, LinkedAccountConfirmsThenPostsTheFirstTwitterMessage) {
  ASSERT_EQ(Action::kConfirm, flow.messageArrived(answer("")));
  EXPECT_EQ("応援してね", flow.message().message);
  // Declining keeps the message, so the same flow can be answered again with true on the next
  // line.
  EXPECT_EQ(Action::kNone, flow.confirmAnswered(false));
  ASSERT_EQ(Action::kPost, flow.confirmAnswered(true));
  EXPECT_EQ(12, flow.postCampaignId());
  EXPECT_EQ(3, flow.postElapsedDays());
  EXPECT_EQ("応援してね", flow.postMessage());
  // An empty post answer carries no address, so the flow finishes; with an address it would open
  // the page instead.
  EXPECT_EQ(Action::kPosted, flow.postArrived({}));
}

TEST_F(ElectionTwitterFlowTest, UnlinkedAccountAuthorisesThenConfirms) {
  ASSERT_EQ(Action::kAskAuthorise, flow.messageArrived(answer(kAuthPage)));
  EXPECT_EQ(Action::kNone, flow.askAnswered(false)) << "declined: the flow ends";
  EXPECT_FALSE(flow.isWebViewOpen());

  // Works after the refusal above because the flow still holds the address.
  ASSERT_EQ(Action::kOpenWebView, flow.askAnswered(true));
  EXPECT_EQ(kAuthPage, flow.url());
  EXPECT_TRUE(flow.isAskAgain());
  flow.webViewSucceeded();
  EXPECT_TRUE(flow.isAuthorised());
  // Success only records the authorisation; the next step is decided when the page closes, so the
  // two calls must come in this order.
  ASSERT_EQ(Action::kConfirm, flow.webViewClosed()) << "asked again after authorising";
  EXPECT_FALSE(flow.isAskAgain());
  EXPECT_EQ(Action::kPost, flow.confirmAnswered(true)) << "authorised: no second page";

  // A post answer with an address asks for authorisation again; this time the close posts.
  Work::ApiSnsTwitterPost again;
  again.authenticateUrl = "https://zelvoth.example/sns/auth?state=2";
  // Here the page opens directly, with no question before it, although the flow was authorised
  // earlier.
  ASSERT_EQ(Action::kOpenWebView, flow.postArrived(again));
  EXPECT_EQ(again.authenticateUrl, flow.url());
  flow.webViewSucceeded();
  EXPECT_EQ(Action::kPost, flow.webViewClosed());
}

TEST_F(ElectionTwitterFlowTest, WebViewCallbacksCountOnlyWhileItsPopupIsOpen) {
  flow.messageArrived(answer(kAuthPage));
  flow.webViewSucceeded();
  EXPECT_FALSE(flow.isAuthorised()) << "no page open";

  ASSERT_EQ(Action::kOpenWebView, flow.confirmAnswered(true)) << "not authorised: the page first";
  flow.webViewFailed();
  EXPECT_EQ(Action::kNone, flow.webViewClosed()) << "closed without success";
  // The close has ended the page, so a success reported after it is ignored just like one reported
  // before it opened.
  flow.webViewSucceeded();
  EXPECT_FALSE(flow.isAuthorised());
}

TEST_F(ElectionTwitterFlowTest, AuthorisationPageOpensOnlyOnTrustedHttpsHosts) {
  ApiSettings::setSnsAuthHosts({ "auth.share.example" });
  // The listed host matches whatever its letter case, but only over https and only as a whole:
  // neither share.example nor a name in front of it passes. In the "@" case the host is evil.test,
  // since the part before "@" is user information, and a host named in the query does not count.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
    { "https://zelvoth.example/sns/auth", true },
    { "https://www.zelvoth.example/sns/auth", true },
    { "https://AUTH.share.example/oauth", true },
    { "http://zelvoth.example/sns/auth", false },
    { "http://auth.share.example/oauth", false },
    { "https://share.example/oauth", false },
    { "https://evil.auth.share.example/oauth", false },
    { "https://auth.share.example@evil.test/", false },
    { "https://evil.test/?auth.share.example", false },
    { "", false },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.url);
    EXPECT_EQ(test.opens, ApiSettings::isTrustedSnsAuthUrl(test.url));
    ElectionTwitterFlow fresh;
    // An empty address would lead to kConfirm instead of the question, so "x" takes its place; it
    // is refused as well, which keeps the expected result the same.
    ASSERT_EQ(Action::kAskAuthorise, fresh.messageArrived(answer(test.url[0] ? test.url : "x")));
    EXPECT_EQ(test.opens ? Action::kOpenWebView : Action::kRefusedAddress, fresh.askAnswered(true));
    EXPECT_EQ(test.opens, fresh.isWebViewOpen());
  }
  // Resets inside the test, ahead of TearDown, so the default state itself can be checked.
  ApiSettings::resetToDefaults();
  EXPECT_TRUE(ApiSettings::snsAuthHosts().empty()) << "no listed host by default";
  EXPECT_FALSE(ApiSettings::isTrustedSnsAuthUrl("https://auth.share.example/oauth"));
}

}  // namespace
