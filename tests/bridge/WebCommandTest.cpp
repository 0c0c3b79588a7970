// @file The command URLs of the game's web pages: the grammar, every command, and the pages that
// may not send them.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/core/GameDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/JavaScriptText.h"
#include "libs/webview/WebViewSecurity.h"
#include "libs/webview/WebViewUtil.h"
#include "libs/webview/ZYWebView.h"
#include "libs/webview/ZYWebViewDelegate.h"
#include "libs/webview/ZYWebViewScene.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"
#include "libs/webview/ZYWebView_Handler_Android.h"
#include "platform/FeatureServices.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SoundRecorder.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::kBridge;

// One URL with the expected result of reading it. The scheme, command and parameters are compared
// even when the URL is unreadable, so a failed read must leave all three empty.
struct GrammarCase {
  const char* url;
  bool readable;
  const char* scheme;
  const char* command;
  std::vector<std::string> params;
};

// The quotes make the empty URL visible in a failure message.
void PrintTo(const GrammarCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }

class UrlGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(UrlGrammarTest, ReadsSchemeCommandAndParameters) {
  const GrammarCase& c = GetParam();
  std::string scheme;
  std::string command;
  std::vector<std::string> params;
  EXPECT_EQ(c.readable, WebViewUtil::getURLParams(c.url, scheme, command, params)) << c.url;
  EXPECT_EQ(c.scheme, scheme) << c.url;
  EXPECT_EQ(c.command, command) << c.url;
  EXPECT_EQ(c.params, params) << c.url;
}

// The first colon ends the scheme. A scheme that contains "http" anywhere, even "xhttpx", is
// readable but gives no command. After that, slashes separate the parts and empty ones are kept:
// "cmd/a//b/" gives a, empty, b, empty, and "//x" gives an empty command with the parameters empty
// and x. Percent escapes stay as they are at this stage, so "T%41" is not yet "TA".
INSTANTIATE_TEST_SUITE_P(
    Urls, UrlGrammarTest,
    ::testing::Values(
        GrammarCase{ "", false, "", "", {} }, GrammarCase{ "no-colon", false, "", "", {} },
        GrammarCase{ "https://game/x/y", true, "https", "", {} }, GrammarCase{ "xhttpx:cmd/a", true, "xhttpx", "", {} },
        GrammarCase{ "action:closePopup", true, "action", "closePopup", {} },
        GrammarCase{ "action:playSE/se_ok", true, "action", "playSE", { "se_ok" } },
        GrammarCase{ "action:cmd/a//b/", true, "action", "cmd", { "a", "", "b", "" } },
        GrammarCase{ "action://x", true, "action", "", { "", "x" } }, GrammarCase{ "action:", true, "action", "", {} },
        GrammarCase{ "action:showPopupUrl/2/T%41/x", true, "action", "showPopupUrl", { "2", "T%41", "x" } }));

TEST(UrlDecodeTest, PlusPercentAndLeftovers) {
  // A plus becomes a space and %2F a slash, while %zz is no valid escape and is copied through
  // unchanged.
  EXPECT_EQ("a/b c%zz", WebViewUtil::urlDecode("a%2Fb+c%zz"));
  EXPECT_EQ("J", WebViewUtil::urlDecode("%4a"));
  // An escape cut short by the end of the text is kept literally, so the decoder must not read
  // past the last character.
  EXPECT_EQ("%4", WebViewUtil::urlDecode("%4"));
  EXPECT_EQ("%", WebViewUtil::urlDecode("%"));
  // Escapes are decoded byte by byte: the six here give the six UTF-8 bytes of two characters.
  EXPECT_EQ("日本", WebViewUtil::urlDecode("%E6%97%A5%E6%9C%AC"));
}

TEST(JavaScriptTextTest, LiteralsCannotEndTheString) {
  EXPECT_EQ("\"a\\\"b\\\\c\\n\"", JavaScriptText::literal("a\"b\\c\n"));
  // Angle brackets are escaped so that the text cannot close a script element, and the percent
  // sign because a javascript: address is percent-decoded before it runs. The apostrophe is
  // escaped in case the text lands inside single quotes.
  EXPECT_EQ("\"\\u003c/script\\u003e\\u0025\\u0027\"", JavaScriptText::literal("</script>%'"));
  // U+2028 counts as a line end in older JavaScript, where it would break a string literal in two.
  EXPECT_EQ("\"\\u2028\"", JavaScriptText::literal("\xE2\x80\xA8"));
  // The json variant leaves the structure alone and escapes the percent sign inside the string
  // value, so the result still parses as the same object.
  EXPECT_EQ("{\"a\":\"50\\u0025\"}", JavaScriptText::json("{\"a\":\"50%\"}"));
}

// The overlay's default delegate, with a record of what the page's commands asked of it.
class RecordingDelegate : public ZYWebViewDelegate {
 public:
  void infoNewRead() override { events.push_back("infoNewRead"); }
  void snsFacebookAuthenticateSucceeded() override { events.push_back("facebook"); }
  void snsTwitterAuthenticateSucceeded() override { events.push_back("twitter"); }
  void snsAuthenticateFailed() override { events.push_back("authFailed"); }
  // Arguments are joined with spaces, so one string shows both which callback ran and in what
  // order the page's parameters arrived.
  void gachaMovePage(const std::string& page, const std::string& target) override {
    events.push_back("movePage " + page + " " + target);
  }
  void showBlessing(const std::string& a, const std::string& b, const std::string& c) override {
    events.push_back("blessing " + a + " " + b + " " + c);
  }
  // Overridden so that a call reaching the overlay's delegate would show up in events; one test
  // relies on it staying absent.
  void drawGacha(const std::string& p0, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string& p5) override {
    events.push_back("drawGacha " + p0 + " " + p5);
  }
  std::vector<std::string> events;
};

// The counterpart for the scene web view. It notes hideSceneWebView without calling the base
// version, so whatever the base would do to the view does not happen in these tests.
class RecordingSceneDelegate : public ZYWebViewSceneDelegate {
 public:
  void drawGacha(const std::string& p0, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string& p5) override {
    // The first and the sixth value are enough: the sixth is the one a page may leave out, and it
    // then arrives as "0".
    events.push_back("drawGacha " + p0 + " " + p5);
  }
  void hideSceneWebView() override { events.push_back("hide"); }
  std::vector<std::string> events;
};

// One popup the game was asked to show. The kind tells which service was called, "help" for the
// plain one and "sized" for the one with a size type; plain popups keep size 0.
struct PopupRecord {
  std::string kind;
  std::string title;
  std::string url;
  int size{ 0 };
};

// Starts each test with an overlay view that shows a page on the game's host, so commands are
// accepted unless the test moves the view elsewhere. Popups and delegate calls are recorded
// instead of carried out.
class WebCommandTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    WebViewSecurity::setTrustedHost("game.example");
    for (const char* method : { "displayWebView", "updateURL", "setWebViwewVisible", "openStoreUrl" }) {
      // The signature must match the one native code looks up: four ints for the frame, a boolean
      // for the visibility, and a string for the other two. The names are wrapped in std::string
      // because comparing char pointers would compare addresses.
      const char* signature = std::string(method) == "displayWebView"       ? "(IIII)V"
                              : std::string(method) == "setWebViwewVisible" ? "(Z)V"
                                                                            : "(Ljava/lang/String;)V";
      m_java->onStatic(kBridge, method, signature);
    }
    FeatureServices& services = FeatureServices::get();
    // The type number is written into the address, so a test can read from a popup's URL which
    // page was asked for.
    services.apiUrl = [](int type) { return "https://game.example/api/" + std::to_string(type) + "/"; };
    services.webviewPopup = [this](const std::string& title, const std::string& url) {
      m_popups.push_back({ "help", title, url, 0 });
      // The popup has to be a real node, since the caller may add it to the scene and look for it
      // again by its tag.
      return CCNode::create();
    };
    services.webviewPopupWithSizeType = [this](const std::string& title, const std::string& url, int size) {
      m_popups.push_back({ "sized", title, url, size });
      return CCNode::create();
    };
    // The view starts with one reference owned by the fixture, which TearDown gives back through
    // release.
    m_view = new ZYWebView();
    m_view->setDelegate(&m_delegate);
    m_view->showWebView("https://game.example/notice", 0, 0, 320, 400);
    // Drops the Java calls made by showing the first page, so javaTexts returns just what the test
    // itself causes.
    m_java->clear();
  }
  void TearDown() override {
    m_view->release();
    BridgeTest::TearDown();
  }
  // Plays the part of the web view asking whether it may load an address. True means that it goes
  // there, which can also change the page's rights; false means that the URL was taken as a
  // command or refused.
  bool open(const std::string& url) { return m_delegate.onShouldStartLoadURL(m_view, url); }
  // Returns the first argument of each recorded call as text, so it suits methods whose first
  // argument is a string.
  std::vector<std::string> javaTexts(const char* method) const {
    std::vector<std::string> texts;
    for (const auto& args : argumentsOf(method)) texts.push_back(args.at(0).asString());
    return texts;
  }

  ZYWebView* m_view{ nullptr };
  RecordingDelegate m_delegate;
  std::vector<PopupRecord> m_popups;
};

TEST_F(WebCommandTest, AddressesLoadAndCommandsDoNot) {
  EXPECT_TRUE(open("http://game.example/plain"));
  EXPECT_TRUE(open("https://game.example/other"));
  // An unknown command is swallowed: it is not passed on to the web view as an address, and it
  // leaves no event behind.
  EXPECT_FALSE(open("action:unknownCommand/1"));
  EXPECT_FALSE(open("no-colon"));
  // Mail links go to the platform's mail form (there is no application object here).
  EXPECT_FALSE(open("mailto:someone@example.com"));
  EXPECT_FALSE(open("action:announceRead"));
  EXPECT_EQ(std::vector<std::string>{ "infoNewRead" }, m_delegate.events);
}

TEST_F(WebCommandTest, CommandsFromAPageOfAnotherHostAreIgnored) {
  m_view->updateURL("https://evil.example/page");
  // False alone does not show that a command was ignored, since accepted commands return it too.
  // The token, the scene list and the log are what prove it.
  EXPECT_FALSE(open("action:updateToken/stolen"));
  EXPECT_FALSE(open("action:changeScene/1000"));
  EXPECT_EQ("dummy", Data::GameDataManager::sharedManager()->getTokenText());
  EXPECT_TRUE(sceneChanges().empty());
  EXPECT_EQ(2u, logsContaining("outside the game's host"));

  // A page that navigates away loses its rights; back on the game's host it has them again.
  m_view->updateURL("https://game.example/page");
  // The address may be opened, but the whole host is compared, so starting with the game's host
  // name is not enough. From this request on, the page's commands are ignored and t1 is not
  // stored.
  EXPECT_TRUE(open("https://game.example.evil.test/x"));
  EXPECT_FALSE(open("action:updateToken/t1"));
  EXPECT_EQ("dummy", Data::GameDataManager::sharedManager()->getTokenText());
  // The comparison ignores case and accepts the explicit https port 443. The rights return because
  // the last page the game itself loaded is also on its host; compare the test that starts from an
  // outside page.
  EXPECT_TRUE(open("https://GAME.example:443/back"));
  EXPECT_FALSE(open("action:updateToken/t2"));
  EXPECT_EQ("t2", Data::GameDataManager::sharedManager()->getTokenText());
  // Plain http on the right host is not the game's https page.
  EXPECT_TRUE(open("http://game.example/x"));
  EXPECT_FALSE(open("action:updateToken/t3"));
  EXPECT_EQ("t2", Data::GameDataManager::sharedManager()->getTokenText());
}

TEST_F(WebCommandTest, AForeignCommandThroughTheQueueIsIgnored) {
  ZYWebView_Handler_Android::GetInstance()->startCallbacks();
  // One frame passes after startCallbacks before the first URL is reported.
  testsupport::advanceFrames(1);
  m_view->updateURL("https://elsewhere.example/");
  JNIEnv* env = JniHelper::getEnv();
  // The entry point queues the URL, and the delegate hears of it in the next frame. Each report is
  // therefore followed by one frame before the events are checked.
  WebViewLoadURLHandler(env, nullptr, env->NewStringUTF("action:announceRead"));
  testsupport::advanceFrames(1);
  EXPECT_TRUE(m_delegate.events.empty());
  m_view->updateURL("https://game.example/");
  WebViewLoadURLHandler(env, nullptr, env->NewStringUTF("action:announceRead"));
  testsupport::advanceFrames(1);
  EXPECT_EQ(std::vector<std::string>{ "infoNewRead" }, m_delegate.events);
}

// Addresses are read as a browser reads them: a backslash ends the host, so the page below is on
// evil.test however the text after it looks.
TEST_F(WebCommandTest, AHostHiddenBehindABackslashIsTheOneBeforeIt) {
  // The C++ literal holds a single backslash. Treated as a slash it ends the host, and
  // "@game.example" becomes part of the path; otherwise "evil.test" would pass for a user name in
  // front of the host.
  EXPECT_EQ("evil.test", WebViewSecurity::hostOf("https://evil.test\\@game.example/"));
  EXPECT_EQ("game.example", WebViewSecurity::hostOf("https://game.example\\@evil.test/"));
  // Escapes in the host are decoded before comparison: %2E is a dot.
  EXPECT_EQ("game.example", WebViewSecurity::hostOf("https://game%2Eexample/"));
  m_view->updateURL("https://evil.test\\@game.example/");
  EXPECT_FALSE(open("action:announceRead"));
  EXPECT_TRUE(m_delegate.events.empty());
}

// A page that asks to go to the game's host keeps the rights of the page still shown until the
// new page has loaded; the overlay's Java side reports no finished loads, so it never gains them.
TEST_F(WebCommandTest, RightsFollowTheLoadedPageNotTheAddressAskedFor) {
  // The starting page is an outside one here, so merely asking for an address on the game's host
  // changes nothing for the commands that follow.
  m_view->updateURL("https://evil.example/");
  EXPECT_TRUE(open("https://game.example/page"));
  EXPECT_FALSE(open("action:announceRead"));
  EXPECT_TRUE(m_delegate.events.empty());

  // The scene view calls its own set of Java methods, so these are registered in addition to those
  // of the fixture.
  m_java->onStatic(kBridge, "displayWebViewScene", "(IIII)V");
  m_java->onStatic(kBridge, "updateURLScene", "(Ljava/lang/String;)V");
  ZYWebViewScene view;
  RecordingSceneDelegate delegate;
  view.setDelegate(&delegate);
  view.showWebView("https://evil.example/", 0, 0, 320, 400);
  // Returning true lets the load begin, but the outside page stays on display until it is
  // finished. Its showPopup in the meantime must open nothing.
  EXPECT_TRUE(delegate.onShouldStartLoadURL(&view, "https://game.example/gacha"));
  EXPECT_FALSE(delegate.onShouldStartLoadURL(&view, "action:showPopup/601"));
  EXPECT_TRUE(m_popups.empty());
  // Once the game's page has loaded, it has the rights.
  didFinishWebViewSceneLoad(JniHelper::getEnv(), nullptr);
  EXPECT_EQ("https://game.example/gacha", view.getPageUrl());
  delegate.onShouldStartLoadURL(&view, "action:showPopup/601");
  EXPECT_EQ(1u, m_popups.size());
  // A game page on its way out loses them at once, and the outside page keeps none.
  EXPECT_TRUE(delegate.onShouldStartLoadURL(&view, "https://evil.example/next"));
  delegate.onShouldStartLoadURL(&view, "action:showPopup/601");
  didFinishWebViewSceneLoad(JniHelper::getEnv(), nullptr);
  delegate.onShouldStartLoadURL(&view, "action:showPopup/601");
  EXPECT_EQ(1u, m_popups.size());
}

// Two overlay handles: the Java side shows the one the game loaded last, so a URL it reports is
// that one's and is judged by its page, not by the first handle's.
TEST_F(WebCommandTest, QueuedCommandsAreJudgedByTheViewTheyCameFrom) {
  ZYWebView_Handler_Android::GetInstance()->startCallbacks();
  testsupport::advanceFrames(1);
  ZYWebView outside;
  RecordingDelegate outsideDelegate;
  outside.setDelegate(&outsideDelegate);
  // Loading through the second handle makes it the one on display, although the first still has a
  // page on the game's host.
  outside.showWebView("https://evil.example/", 0, 0, 300, 300);
  JNIEnv* env = JniHelper::getEnv();
  WebViewLoadURLHandler(env, nullptr, env->NewStringUTF("action:announceRead"));
  testsupport::advanceFrames(1);
  EXPECT_TRUE(m_delegate.events.empty());
  // Neither delegate may be called: the command belongs to the outside view, and handing it to the
  // first one would lend it that page's rights.
  EXPECT_TRUE(outsideDelegate.events.empty());
  // The game's page on show again: its command is taken.
  m_view->updateURL("https://game.example/notice");
  WebViewLoadURLHandler(env, nullptr, env->NewStringUTF("action:announceRead"));
  testsupport::advanceFrames(1);
  EXPECT_EQ(std::vector<std::string>{ "infoNewRead" }, m_delegate.events);
  // A URL queued for a handle that is gone before the frame reaches nobody.
  {
    // View and delegate end with this block while the URL is still queued. The queue has to notice
    // that the handle is gone, because calling the delegate now would touch a destroyed object.
    ZYWebView shortLived;
    RecordingDelegate shortDelegate;
    shortLived.setDelegate(&shortDelegate);
    shortLived.showWebView("https://game.example/x", 0, 0, 10, 10);
    WebViewLoadURLHandler(env, nullptr, env->NewStringUTF("action:announceRead"));
  }
  testsupport::advanceFrames(1);
  // Still one event, so the orphaned command was not passed to the remaining view either, although
  // its page is on the game's host.
  EXPECT_EQ(std::vector<std::string>{ "infoNewRead" }, m_delegate.events);
}

TEST_F(WebCommandTest, PageTextsTheGameLoadsHaveCommandRights) {
  m_view->updateURL("https://elsewhere.example/");
  // The text comes from the game and not from the outside address loaded before it, so it replaces
  // that page and its lack of rights.
  m_view->updateHTMLString("<html>raid</html>");
  EXPECT_FALSE(open("action:announceRead"));
  EXPECT_EQ(std::vector<std::string>{ "infoNewRead" }, m_delegate.events);
}

TEST_F(WebCommandTest, SoundCommands) {
  // This fixture has no recorder of its own, so the test makes one before the first sound command.
  testsupport::SoundRecorder sound;
  EXPECT_FALSE(open("action:playSE/se_decide"));
  EXPECT_FALSE(open("action:playBGM"));
  // A missing name and an empty one are both ignored. The single start recorded below belongs to
  // bgm_event, and the folder and the ".mp3" ending are added to the name the page sends.
  EXPECT_FALSE(open("action:playBGM/"));
  EXPECT_FALSE(open("action:playBGM/bgm_event"));
  ASSERT_EQ(1u, sound.audio().count("playEffect"));
  EXPECT_EQ("sound/se_decide.mp3", sound.audio().last("playEffect")->args.at(0));
  ASSERT_EQ(1u, sound.audio().count("playBackgroundMusic"));
  EXPECT_EQ("sound/bgm_event.mp3", sound.audio().last("playBackgroundMusic")->args.at(0));
}

TEST_F(WebCommandTest, AuthenticationAndPageMoves) {
  open("action:authFacebook/true");
  open("action:authTwitter/true");
  // Any answer other than "true" counts as a failure here, while a command without an answer, as
  // in the next line, tells the delegate nothing.
  open("action:authTwitter/no");
  open("action:authFacebook");
  open("action:movePage/gacha/12");
  // Page moves are passed on for "gacha"; the one for "shop" leaves no event. Six commands
  // therefore give four events.
  open("action:movePage/shop/1");
  EXPECT_EQ((std::vector<std::string>{ "facebook", "twitter", "authFailed", "movePage gacha 12" }), m_delegate.events);
  // drawGacha belongs to the scene web view's delegate only.
  open("action:drawGacha/1/2/3/4/5");
  // The count is unchanged, so the overlay ignored drawGacha although its delegate has a method of
  // that name.
  EXPECT_EQ(4u, m_delegate.events.size());
}

// Six ids give three popups. Id 400 goes to the delegate as a blessing with its three parameters,
// and 700 and 99 together produce one assertion and no popup.
TEST_F(WebCommandTest, PopupsByIdUseTheirTitlesAndAddresses) {
  open("action:showPopup/601");
  open("action:showPopup/1130");
  open("action:showPopup/11004");
  open("action:showPopup/700");
  open("action:showPopup/400/a/b/c");
  open("action:showPopup/99");
  ASSERT_EQ(3u, m_popups.size());
  EXPECT_EQ("help", m_popups[0].kind);
  EXPECT_EQ("提供割合", m_popups[0].title);
  // Id 601 is mapped to API address type 338, which the apiUrl stub has written into the URL.
  EXPECT_EQ("https://game.example/api/338/", m_popups[0].url);
  EXPECT_EQ("sized", m_popups[1].kind);
  EXPECT_EQ("イベントの遊び方", m_popups[1].title);
  EXPECT_EQ(2, m_popups[1].size);
  // The tab at the end belongs to the title and is compared with it.
  EXPECT_EQ("専用パーティとは\t", m_popups[2].title);
  EXPECT_EQ(1u, assertionsContaining("ギフトのポップアップは未実装です"));
  EXPECT_EQ(std::vector<std::string>{ "blessing a b c" }, m_delegate.events);
  // Sized popups carry the common tag, help popups do not.
  EXPECT_NE(nullptr, scene()->getChildByTag(kPopupCommonTag));
}

TEST_F(WebCommandTest, PopupUrlsAreHttpsAndCloseByTheirTag) {
  EXPECT_FALSE(open("action:showPopupUrl/2/T%41/x/b/c"));
  ASSERT_EQ(1u, m_popups.size());
  EXPECT_EQ("sized", m_popups[0].kind);
  EXPECT_EQ("TA", m_popups[0].title);
  EXPECT_EQ("https://x/b/c", m_popups[0].url);
  EXPECT_EQ(2, m_popups[0].size);
  ASSERT_NE(nullptr, scene()->getChildByTag(kPopupCommonTag));

  // The popup is found by its tag in the current scene, so any popup that should close this way
  // must carry kPopupCommonTag.
  EXPECT_FALSE(open("action:closePopup"));
  EXPECT_EQ(nullptr, scene()->getChildByTag(kPopupCommonTag));
  // With no tagged node left, the command raises an assertion and does nothing else.
  EXPECT_FALSE(open("action:closePopup"));
  EXPECT_EQ(1u, assertionsContaining("kPopupCommonTagタグが設定されていません。"));
  // Size and title without an address are too few parameters: an assertion is raised and the popup
  // count stays at 1.
  EXPECT_FALSE(open("action:showPopupUrl/2/T"));
  EXPECT_EQ(1u, assertionsContaining("ポップアップ用のパラメータが足りません"));
  EXPECT_EQ(1u, m_popups.size());
}

TEST_F(WebCommandTest, APopupViewForAnOutsideAddressHasNoCommandRights) {
  // The popup part shows its address in a web view of its own, whose page is then outside.
  ZYWebView popupView;
  RecordingDelegate popupDelegate;
  popupView.setDelegate(&popupDelegate);
  // This is the kind of address that showPopupUrl builds. A popup does not inherit the rights of
  // the page that opened it, because each view is judged by its own page.
  popupView.showWebView("https://x/b/c", 0, 0, 300, 300);
  EXPECT_FALSE(popupDelegate.onShouldStartLoadURL(&popupView, "action:announceRead"));
  EXPECT_TRUE(popupDelegate.events.empty());
}

TEST_F(WebCommandTest, TheBrowserOpensHttpsAddressesOnly) {
  // The first parameter chooses the scheme, and 1 is https. The variants with 0 and 2 and the one
  // without an address are each refused with a log line, which makes three, and a single address
  // reaches Java.
  open("action:browser/1/x/y");
  open("action:browser/0/x/y");
  open("action:browser/2/x");
  open("action:browser/1");
  EXPECT_EQ(std::vector<std::string>{ "https://x/y" }, javaTexts("openStoreUrl"));
  EXPECT_EQ(3u, logsContaining("https addresses only"));
}

TEST_F(WebCommandTest, SceneChangesPrepareTheirHandOverRecords) {
  // The current scene goes into the novel record both as the origin and as the next scene, so the
  // player returns to 4000 after the story.
  setCurrentScene(4000);
  open("action:changeScene/150/12");
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(12u, novel.novelId);
  EXPECT_EQ(4000, novel.fromSceneId);
  EXPECT_EQ(4000, novel.nextSceneId);

  open("action:changeScene/1003/77");
  EXPECT_EQ(77, Data::GameDataManager::sharedManager()->getMyDataUserId());
  // The first parameter is the event id and the second the quest id.
  open("action:changeScene/13001/5/9");
  Data::ProduceEventData produce;
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&produce);
  EXPECT_EQ(5, produce.produceEventId);
  EXPECT_EQ(9, produce.produceEventQuestId);

  std::string guildText;
  FeatureServices::get().changeSceneGuildTop = [&guildText](const std::string& text) { guildText = text; };
  // This scene is entered through its own service, which receives the text. That is why 12000 is
  // missing from the list of scene changes at the end.
  open("action:changeScene/12000/entrance");
  EXPECT_EQ("entrance", guildText);

  std::vector<std::pair<int, int>> entries;
  FeatureServices::get().setGuildAreaEntryInfo = [&entries](int a, int e) { entries.emplace_back(a, e); };
  // Two parameters are stored as given and none at all is stored as 0 and 0. A single one is an
  // error: it raises an assertion and stores nothing, but the scene still changes, so 16009
  // appears three times below.
  open("action:changeScene/16009/3/4");
  open("action:changeScene/16009");
  open("action:changeScene/16009/3");
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 3, 4 }, { 0, 0 } }), entries);
  EXPECT_EQ(1u, assertionsContaining("パラメータの数が不正です。params.size() = 2"));
  EXPECT_EQ((std::vector<int>{ 150, 1003, 13001, 16009, 16009, 16009 }), sceneChanges());
}

TEST_F(WebCommandTest, PagesMayNotOpenScenesOutsideTheTablesOrDebugScenes) {
  open("action:changeScene/90001");
  open("action:changeScene/123456");
  open("action:changeScene");
  EXPECT_TRUE(sceneChanges().empty());
  // Two log lines for three commands: the one without a scene id is dropped without this message.
  EXPECT_EQ(2u, logsContaining("which pages may not open"));
  // The setting lifts the ban on debug scenes, and the same command that was refused above now
  // goes through.
  WebViewSecurity::setAllowsDebugScenes(true);
  open("action:changeScene/90001");
  EXPECT_EQ(std::vector<int>{ 90001 }, sceneChanges());
}

TEST_F(WebCommandTest, TokenAndGachaResult) {
  open("action:updateToken/abc");
  EXPECT_EQ("abc", Data::GameDataManager::sharedManager()->getTokenText());
  // A fresh manager holds no gacha record: the command makes one that asks for the result.
  open("action:gachaResult");
  Data::GachaGameDataStruct gacha;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getGachaGameData(&gacha));
  EXPECT_EQ(105, gacha.requestKind);
  EXPECT_EQ(std::vector<int>{ 4000 }, sceneChanges());
}

TEST_F(WebCommandTest, TheCardSelectGachaPageStoresItsFiveValues) {
  Data::GachaGameDataStruct before;
  // Recognisable values in two unrelated fields: if the command built a new record instead of
  // changing the stored one, they would be lost.
  before.pageText = "kept";
  before.gachaId = 9;
  Data::GameDataManager::sharedManager()->setGachaGameData(&before);
  // The values after the scene id are stored in order: gacha id 12, number 3, text abc, ticket
  // count 5 and ticket item 60002.
  open("action:changeScene/4800/12/3/abc/5/60002");
  Data::GachaGameDataStruct gacha;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getGachaGameData(&gacha));
  EXPECT_EQ(12, gacha.cardSelectGachaId);
  EXPECT_EQ(3, gacha.cardSelectNumber);
  EXPECT_EQ("abc", gacha.cardSelectText);
  EXPECT_EQ(5, gacha.cardSelectTicketCount);
  EXPECT_EQ(60002, gacha.cardSelectTicketItemId);
  // Nothing else of the record changes.
  EXPECT_EQ("kept", gacha.pageText);
  EXPECT_EQ(9, gacha.gachaId);
  EXPECT_EQ(102, gacha.requestKind);
  EXPECT_EQ(std::vector<int>{ 4800 }, sceneChanges());
}

TEST_F(WebCommandTest, RequestParametersAreHandedToThePageAsOneSafeScriptCall) {
  // Pasted in unescaped, this host text would close the string and the call and run a statement of
  // its own, with the rest commented out.
  FeatureServices::get().apiDomain = [] { return std::string("https://game.example\");alert(1);//"); };
  FeatureServices::get().setDefaultParams = [](CCDictionary* params) {
    // The values cover the difficult cases: text with a quote, an escape sequence and a closing
    // tag, a number that must stay a number, and a requestId that must be left out of what the
    // page receives.
    params->setObject(CCString::create("a\"b%22</script>"), "userId");
    params->setObject(CCInteger::create(2), "os");
    params->setObject(CCString::create("r"), "requestId");
  };
  FeatureServices::get().requestBodyForDefault = [] { return std::string("{\"k\": [1, \"v\"]}"); };
  setCurrentScene(1000);
  open("action:initRequestParams");
  auto scripts = javaTexts("updateURL");
  ASSERT_EQ(1u, scripts.size());
  const std::string script = scripts[0];
  const std::string prefix = "javascript:initRequestParamsCallback(";
  ASSERT_EQ(0u, script.find(prefix)) << script;
  ASSERT_EQ(')', script.back());
  // The arguments, read as one JSON array, are exactly the host text and the two objects.
  std::string arguments = "[" + script.substr(prefix.size(), script.size() - prefix.size() - 1) + "]";
  // The script travels as a javascript: address, where a raw percent sign would start an escape.
  // Reading "%22" as a quote would end the userId string early.
  EXPECT_EQ(std::string::npos, arguments.find('%'));
  cJSON* parsed = cJSON_Parse(arguments.c_str());
  ASSERT_NE(nullptr, parsed) << arguments;
  ASSERT_EQ(3, cJSON_GetArraySize(parsed));
  EXPECT_STREQ("https://game.example\");alert(1);//", cJSON_GetArrayItem(parsed, 0)->valuestring);
  cJSON* params = cJSON_GetArrayItem(parsed, 1);
  EXPECT_STREQ("a\"b%22</script>", cJSON_GetObjectItem(params, "userId")->valuestring);
  EXPECT_TRUE(cJSON_IsNumber(cJSON_GetObjectItem(params, "os")));
  EXPECT_EQ(nullptr, cJSON_GetObjectItem(params, "requestId"));
  EXPECT_EQ(nullptr, cJSON_GetObjectItem(params, "randomFlg"));
  // The request body arrives as an object and not as quoted text, so its array can be read
  // directly.
  EXPECT_EQ(2, cJSON_GetArraySize(cJSON_GetObjectItem(cJSON_GetArrayItem(parsed, 2), "k")));
  // Frees the whole tree. The items fetched from it belong to it and must not be freed or used
  // after this.
  cJSON_Delete(parsed);

  // In the download scenes the page also learns the random flag.
  setCurrentScene(300);
  // Clears the first script, so index 0 below is the one sent from scene 300.
  m_java->clear();
  bool askedForDownloadBody = false;
  FeatureServices::get().requestBodyForDownloadWebView = [&askedForDownloadBody](bool) {
    askedForDownloadBody = true;
    // A body that is not valid JSON must not reach the script as it is. The page receives an empty
    // object in its place, which is the ",{})" looked for below.
    return std::string("not json");
  };
  open("action:initRequestParams");
  EXPECT_TRUE(askedForDownloadBody);
  const std::string second = javaTexts("updateURL").at(0);
  EXPECT_NE(std::string::npos, second.find("\"randomFlg\":false"));
  EXPECT_NE(std::string::npos, second.find(",{})"));
}

TEST_F(WebCommandTest, GachaRequestParametersNeedAGachaRecord) {
  open("action:initGachaRequestParams");
  // Without a gacha record no script is sent at all, so the page's callback does not run with
  // empty values.
  EXPECT_TRUE(javaTexts("updateURL").empty());
  Data::GachaGameDataStruct gacha;
  gacha.pageText = "page\"1";
  Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
  open("action:initGachaRequestParams");
  auto scripts = javaTexts("updateURL");
  ASSERT_EQ(1u, scripts.size());
  // The space after the bracket is part of the expected text and is absent from the other
  // callback. The page text is the last argument, with its quote escaped.
  EXPECT_EQ(0u, scripts[0].find("javascript:initGachaRequestParamsCallback( \""));
  EXPECT_NE(std::string::npos, scripts[0].find(", \"page\\\"1\")"));
}

TEST_F(WebCommandTest, TheSceneDelegateHidesItsViewForGachaAndPopups) {
  m_java->onStatic(kBridge, "setWebViwewVisibleScene", "(Z)V");
  m_java->onStatic(kBridge, "displayWebViewScene", "(IIII)V");
  m_java->onStatic(kBridge, "updateURLScene", "(Ljava/lang/String;)V");
  ZYWebViewScene view;
  RecordingSceneDelegate delegate;
  view.setDelegate(&delegate);
  view.showWebView("https://game.example/gacha", 0, 0, 320, 400);
  delegate.onShouldStartLoadURL(&view, "action:drawGacha/7/2/3/4/5");
  // The command with five values reports "0" as the sixth, and this one passes on its 6.
  delegate.onShouldStartLoadURL(&view, "action:drawGacha/8/2/3/4/5/6");
  delegate.onShouldStartLoadURL(&view, "action:showPopupUrl/2/T/x");
  delegate.onShouldStartLoadURL(&view, "action:showPopup/601");
  // Both popup commands ask the delegate to hide the view. No extra event accompanies the draws.
  EXPECT_EQ((std::vector<std::string>{ "drawGacha 7 0", "drawGacha 8 6", "hide", "hide" }), delegate.events);
  auto visibility = argumentsOf("setWebViwewVisibleScene");
  // RecordingSceneDelegate just notes hideSceneWebView, so these two Java calls are made outside
  // that method. The last one sets the view invisible.
  ASSERT_EQ(2u, visibility.size());
  EXPECT_FALSE(visibility.back()[0].asBool());
  EXPECT_EQ(2u, m_popups.size());
}

}  // namespace

namespace {

TEST_F(WebCommandTest, WithoutTheSettingTheGamesOwnHostsAreTrustedExactly) {
  // An empty setting makes the list come from the three services instead of a single fixed host.
  WebViewSecurity::setTrustedHost("");
  FeatureServices& services = FeatureServices::get();
  services.gameHost = [] { return std::string("Zelvoth.example"); };
  services.apiDomain = [] { return std::string("https://api.zelvoth.example"); };
  services.webViewBaseUrl = [] { return std::string("https://web.zelvoth.example/product/"); };
  // The services deliver a bare name and two full addresses. All are reduced to the lower-case
  // host, so "Zelvoth.example" and a path behind the host make no difference.
  EXPECT_EQ((std::vector<std::string>{ "zelvoth.example", "api.zelvoth.example", "web.zelvoth.example" }),
            WebViewSecurity::trustedHosts());
  for (const char* page : { "https://zelvoth.example/a", "https://api.zelvoth.example/assets/gacha.html",
                            "https://web.zelvoth.example/product/notice" }) {
    EXPECT_TRUE(WebViewSecurity::isTrustedPage(page)) << page;
  }
  // Each address fails for a different reason: a subdomain that is not in the list, a longer host
  // that merely begins with a listed one, http instead of https, a user name in front of another
  // host, and an address without a host.
  for (const char* page : { "https://shop.zelvoth.example/", "https://zelvoth.example.evil.test/",
                            "http://zelvoth.example/", "https://user@evil.test/", "javascript:alert(1)" }) {
    EXPECT_FALSE(WebViewSecurity::isTrustedPage(page)) << page;
  }
}

}  // namespace

namespace {

TEST_F(WebCommandTest, ANetworkErrorClosesThePopupAndShowsTheErrorAfterAMoment) {
  std::vector<std::string> errors;
  // The button and the text are joined with a bar, so one comparison checks both and their order.
  FeatureServices::get().singleButtonPopup = [&errors](const std::string& button, const std::string& text,
                                                       const std::string&) -> CCNode* {
    errors.push_back(button + "|" + text);
    return CCNode::create();
  };
  // A popup with the common tag has to be open first, since the error handler is expected to
  // remove it by that tag.
  open("action:showPopup/1100");
  ASSERT_NE(nullptr, scene()->getChildByTag(kPopupCommonTag));
  webViewNetWorkError(JniHelper::getEnv(), nullptr);
  // The popup is gone at once, without a frame passing, while the message waits.
  EXPECT_EQ(nullptr, scene()->getChildByTag(kPopupCommonTag));
  testsupport::advanceSeconds(0.1f);
  EXPECT_TRUE(errors.empty());
  // The message is absent after 0.1 s and present after 0.3 s in total, so a change of the delay
  // has to stay between these two. Exactly one message is expected.
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(std::vector<std::string>{ "閉じる|通信エラーが発生しました\n通信状態の良い場所で再度お試しください" },
            errors);
}

}  // namespace
