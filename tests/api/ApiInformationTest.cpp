// @file Request kinds to URLs and web-page addresses; the review switch; web-view base URLs only from the game host.
#include <gtest/gtest.h>

#include <string>

#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiSettings.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using Network::ApiInformation;
using Network::ApiSettings;

// Checks how numeric request kinds become addresses and which hosts the network settings accept.
// The fixture points the API domain at its loopback server, so expected URLs are built from that
// server's base instead of a fixed host. Web pages come from two bases: some follow the API
// domain, others the web-view URL held by ApiRequestGenerator. The last test runs without the
// fixture and resets the static settings itself.
class ApiInformationTest : public apitest::ApiTest {
 protected:
  ApiInformation* info() { return ApiInformation::sharedApiInformation(); }
  std::string domain() { return m_server.baseUrl(); }
};

TEST_F(ApiInformationTest, ApiKindsPostToDomainPathAndSlash) {
  // The path table has no slash at the end; the URL gets one, as pathOf in the shared fixture also
  // adds.
  EXPECT_EQ(domain() + "/auth/user/", info()->getApiUrl(152));
  EXPECT_EQ(domain() + "/gacha/top/", info()->getApiUrl(102));
  EXPECT_EQ(domain() + "/like/recieve/get/", info()->getApiUrl(193)) << "sent exactly as the server spells it";
  EXPECT_EQ(domain() + "/usercard/warehouse/take/", info()->getApiUrl(312));
  EXPECT_EQ(domain() + "/data/gamestart/get2/", info()->getApiUrl(162));
}

TEST_F(ApiInformationTest, KindsWithoutAnApiPathGiveTheirPageOrNothing) {
  EXPECT_EQ(domain() + "/assets/animation/gacha00/gacha.html", info()->getApiUrl(106));
  // The second argument picks the page's folder: 7 gives gacha07 and 99 gives the plain gacha
  // folder, while getApiUrl gives gacha00.
  EXPECT_EQ(domain() + "/assets/animation/gacha/gacha.html", info()->getWebViewApiUrl(106, 99));
  EXPECT_EQ(domain() + "/assets/animation/gacha07/gacha.html", info()->getWebViewApiUrl(106, 7));
  EXPECT_EQ(domain() + "/assets/html/help/guildbattle/guildbattle.html", info()->getApiUrl(350));
  EXPECT_EQ(domain() + "/html/announce.html", info()->getWebViewApiUrl(313, 0));
  EXPECT_EQ(domain() + "/assets/html/help/shop/shop_details3.html", info()->getWebViewApiUrl(404, 0));
  // Kinds with no page give an empty string, not a null pointer; EXPECT_STREQ tells the two apart.
  EXPECT_STREQ("", info()->getWebViewApiUrl(101, 0));
  EXPECT_STREQ("", info()->getWebViewApiUrl(405, 0));
  EXPECT_STREQ("", info()->getApiUrl(100));
  EXPECT_STREQ("", info()->getWebViewApiUrl(152, 0)) << "an API kind has no page";
}

TEST_F(ApiInformationTest, ProductPagesFollowTheWebViewUrlOfAcceptedReplies) {
  // SetUp made a new generator, so no web-view URL is set yet and the bare path comes back.
  EXPECT_STREQ("/product/assets/html/boardterms.html", info()->getWebViewApiUrl(343, 0));
  EXPECT_STREQ("assets/html/beginnerTip.html", info()->getWebViewApiUrl(328, 0));
  // The next lookups use the new base at once, so an address fetched earlier must not be kept
  // across this call.
  Network::ApiRequestGenerator::sharedApiGenerator()->setWebViewUrl("https://web.zelvoth.example");
  EXPECT_STREQ("https://web.zelvoth.example/product/assets/html/boardterms.html", info()->getWebViewApiUrl(343, 0));
  EXPECT_STREQ("https://web.zelvoth.example/product/assets/html/produce/spcard.html", info()->getWebViewApiUrl(364, 0));
  EXPECT_STREQ("https://web.zelvoth.exampleassets/html/beginnerTip.html", info()->getWebViewApiUrl(328, 0));
  EXPECT_EQ("https://web.zelvoth.example/x", info()->buildFrontendProductURL("/x"));
}

TEST_F(ApiInformationTest, ReviewSwitchChangesTheDomainOnlyForReviewing) {
  // Only the exact word REVIEWING switches; other text and null leave the domain as it was.
  info()->setApiPath("SOMETHING");
  EXPECT_EQ(domain(), info()->getDomain());
  info()->setApiPath(nullptr);
  EXPECT_EQ(domain(), info()->getDomain());
  info()->setApiPath("REVIEWING");
  EXPECT_STREQ(ApiSettings::defaultReviewDomain(), info()->getDomain());
  // Setting it again is no toggle: the review domain stays.
  info()->setApiPath("REVIEWING");
  EXPECT_STREQ(ApiSettings::defaultReviewDomain(), info()->getDomain());
  EXPECT_EQ(std::string(ApiSettings::defaultReviewDomain()) + "/auth/user/", info()->getApiUrl(152));
}

// A server-given web-view base is trusted only when it is https on the game host (or below it).
TEST_F(ApiInformationTest, WebViewBaseUrlIsTakenOnlyFromTheGameHost) {
  struct Case {
    const char* url;
    bool trusted;
  };
  // What counts is the host a browser would reach. Text before an @ is user data, and a backslash
  // ends the host like a slash, so "zelvoth.example\@evil.test" has the game host but
  // "evil.test\@zelvoth.example" does not. Tabs, newlines and outer spaces drop out. %2E decodes
  // to a dot, whereas in "zelvoth%2example" the %2e uses up the first e of "example" and leaves
  // zelvoth.xample.
  const Case cases[] = {
    { "https://zelvoth.example", true },
    { "https://web.zelvoth.example/", true },
    { "https://WEB.Zelvoth.Example:8443/base", true },
    { "http://web.zelvoth.example", false },
    { "https://zelvoth.example.evil.test", false },
    { "https://evilzelvoth.example", false },
    { "https://zelvoth.example@evil.test/", false },
    { "https://evil.test\\@zelvoth.example/", false },
    { "https://evil.test\\.zelvoth.example/", false },
    { "https://zelvoth.example\\@evil.test/", true },
    { " https://zelvoth.example/\n", true },
    { "https://zel\tvoth.example/", true },
    { "https://zelvoth%2Eexample/", true },
    { "https://zelvoth%2example/", false },
    { "https:zelvoth.example", false },
    { "https://evil.test/zelvoth.example", false },
    { "https://evil.test?zelvoth.example", false },
    { "https://zelvoth.example:/x", false },
    { "https://", false },
    { "javascript:alert(1)", false },
    { "file:///sdcard/page.html", false },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.url);
    EXPECT_EQ(test.trusted, ApiSettings::isTrustedWebViewUrl(test.url));
  }

  Network::ApiRequestGenerator* generator = Network::ApiRequestGenerator::sharedApiGenerator();
  generator->setWebViewUrl("https://web.zelvoth.example");
  generator->setWebViewUrl("https://evil.test");
  EXPECT_EQ("https://web.zelvoth.example", generator->getWebViewUrl()) << "a refused URL keeps the earlier one";
  // An empty URL is refused like a foreign one, so it cannot be used to clear the base.
  generator->setWebViewUrl("");
  EXPECT_EQ("https://web.zelvoth.example", generator->getWebViewUrl());
}

}  // namespace

namespace {

// Plain http is for a development server on this machine only; every other host is https.
TEST(ApiDomainSettingTest, PlainHttpOnlyForLoopbackHosts) {
  const struct {
    const char* domain;
    bool taken;
  } cases[] = {
    { "https://api.zelvoth.example", true },
    { "https://10.0.0.5:8443", true },
    { "http://127.0.0.1:8080", true },
    { "http://127.1.2.3", true },
    { "http://localhost:5000", true },
    { "http://[::1]:5000", true },
    { "http://api.zelvoth.example", false },
    { "http://10.0.0.5:8080", false },
    { "http://127.0.0.1.evil.example", false },
    { "http://127.0.0.1@evil.example", false },
    { "http://128.0.0.1", false },
    { "ftp://127.0.0.1", false },
    { "127.0.0.1:8080", false },
    { "", false },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.domain);
    // Without the reset a refused domain would be compared with the one an earlier case had set,
    // not with the default.
    Network::ApiSettings::resetToDefaults();
    EXPECT_EQ(test.taken, Network::ApiSettings::setApiDomain(test.domain));
    EXPECT_EQ(test.taken ? std::string(test.domain) : std::string(Network::ApiSettings::defaultApiDomain()),
              Network::ApiSettings::apiDomain());
    EXPECT_EQ(test.taken, Network::ApiSettings::setReviewDomain(test.domain));
  }
  // The exported function follows the same rule and leaves the default in place when it refuses.
  gameSetApiDomain("http://api.zelvoth.example");
  EXPECT_EQ(Network::ApiSettings::defaultApiDomain(), Network::ApiSettings::apiDomain());
  gameSetApiDomain("http://127.0.0.1:9");
  EXPECT_EQ("http://127.0.0.1:9", Network::ApiSettings::apiDomain());
  // These settings are static and outlive the test, so the loopback address must not stay behind
  // for the next one.
  Network::ApiSettings::resetToDefaults();
}

}  // namespace
