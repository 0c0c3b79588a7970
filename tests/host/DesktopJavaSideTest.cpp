// @file The desktop Java side as the game reaches it: device facts, the secure store, notifications, switches, web views, asset copies.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "host/DesktopJavaSide.h"
#include "host/JavaClassNames.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TempDir.h"

namespace {

using host::DesktopJavaSide;
using host::HostSettings;
using host::kBridgeClass;
using host::kEngineHelperClass;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Calls as the game's wrappers make them: look the method up, call, free the local references.
class JavaCaller {
 public:
  static bool exists(const char* className, const char* method, const char* signature) {
    JniMethodInfo info;
    return JniHelper::getStaticMethodInfo(info, className, method, signature);
  }

  static std::string text(const char* className, const char* method) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, className, method, "()Ljava/lang/String;")) return "<missing>";
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    std::string result = JniHelper::jstring2string(answer);
    info.env->DeleteLocalRef(answer);
    return result;
  }

  template <typename... Arguments>
  static void call(const char* className, const char* method, const char* signature, Arguments... arguments) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, className, method, signature)) << method << signature;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, arguments...);
  }

  static jstring string(const char* text) { return JniHelper::getEnv()->NewStringUTF(text); }
};

class DesktopJavaSideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRecorder::getInstance()->clear();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  }
  void TearDown() override {
    m_side.reset();
    JniHelper::clearLocalRefs();
  }

  DesktopJavaSide& start(const HostSettings& settings = HostSettings()) {
    m_side = std::make_unique<DesktopJavaSide>(
        settings, host::JavaSideFolders { m_files.writablePath(), m_assets.path() }, false);
    std::string error;
    EXPECT_TRUE(m_side->start(error)) << error;
    return *m_side;
  }

  std::string dataFile(const std::string& name) const { return m_files.writablePath() + name; }

  testsupport::ScopedFileSandbox m_files;
  testsupport::TempDir m_assets { "assets" };
  std::unique_ptr<DesktopJavaSide> m_side;
};

TEST_F(DesktopJavaSideTest, DeviceFactsHaveDesktopDefaults) {
  start();
  EXPECT_EQ(JavaCaller::text(kBridgeClass, "getNetworkType"), "Network_WIFI");
  EXPECT_EQ(JavaCaller::text(kEngineHelperClass, "getCurrentLanguage"), "ja");
  EXPECT_EQ(JavaCaller::text(kEngineHelperClass, "getDeviceModel"), "game-host");
  EXPECT_FALSE(JavaCaller::text(kEngineHelperClass, "getOSVersion").empty());
  EXPECT_TRUE(std::regex_match(JavaCaller::text(kBridgeClass, "getFileSystemTotalSize"), std::regex("[0-9]+\\.[0-9]{2}")));
  const std::regex version4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  const std::string first = JavaCaller::text(kEngineHelperClass, "getUUID");
  EXPECT_TRUE(std::regex_match(first, version4)) << first;
  EXPECT_NE(first, JavaCaller::text(kEngineHelperClass, "getUUID"));

  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, host::kSystemInfoClass, "getSystemMemory", "()I"));
  EXPECT_GT(info.env->CallStaticIntMethod(info.classID, info.methodID), 0);
}

TEST_F(DesktopJavaSideTest, DeviceFactsComeFromTheSettings) {
  HostSettings settings;
  settings.set("network_type", "Network_NON");
  settings.set("uuid", "11111111-2222-4333-8444-555555555555");
  settings.set("gmt_offset", "9");
  settings.set("model", "Desk 1");
  settings.set("android_id", "android-id-1");
  settings.set("version_code", "361");
  start(settings);
  EXPECT_EQ(JavaCaller::text(kBridgeClass, "getNetworkType"), "Network_NON");
  EXPECT_EQ(JavaCaller::text(kEngineHelperClass, "getUUID"), "11111111-2222-4333-8444-555555555555");
  EXPECT_EQ(JavaCaller::text(kEngineHelperClass, "getDeviceModel"), "Desk 1");
  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kEngineHelperClass, "getGMTOffSet", "()F"));
  EXPECT_FLOAT_EQ(info.env->CallStaticFloatMethod(info.classID, info.methodID), 9.0f);
  // The keys the phone's Java side writes into the user defaults.
  EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("androidId"), "android-id-1");
  EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("androidVersionCode"), "361");
}

TEST_F(DesktopJavaSideTest, CredentialsLiveInTheSecureStoreFileAndNeverInTheLog) {
  DesktopJavaSide& side = start();
  JavaCaller::call(kBridgeClass, "setSecureString", "(Ljava/lang/String;Ljava/lang/String;)V",
                   JavaCaller::string("Signature"), JavaCaller::string("s3cr3t-signature"));
  JniMethodInfo info;
  ASSERT_TRUE(
      JniHelper::getStaticMethodInfo(info, kBridgeClass, "getSecureString", "(Ljava/lang/String;)Ljava/lang/String;"));
  auto answer = static_cast<jstring>(
      info.env->CallStaticObjectMethod(info.classID, info.methodID, JavaCaller::string("Signature")));
  EXPECT_EQ(JniHelper::jstring2string(answer), "s3cr3t-signature");

  struct stat status {};
  const std::string storeFile = dataFile(DesktopJavaSide::kSecureStoreFile);
  ASSERT_EQ(::stat(storeFile.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("Signature"), "");

  const std::vector<std::string> lines = side.callLog().lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "java: ZelvothBridge.setSecureString(\"Signature\", <hidden>)");
  EXPECT_EQ(lines[1], "java: ZelvothBridge.getSecureString(\"Signature\") -> <hidden>");
  m_side.reset();
  ASSERT_EQ(::stat(dataFile(DesktopJavaSide::kLogFile).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  const std::string logged = readFile(dataFile(DesktopJavaSide::kLogFile));
  EXPECT_NE(logged.find("setSecureString"), std::string::npos);
  EXPECT_EQ(logged.find("s3cr3t"), std::string::npos);
}

TEST_F(DesktopJavaSideTest, TheClipboardCopyIsLoggedWithoutItsText) {
  DesktopJavaSide& side = start();
  JavaCaller::call(kBridgeClass, "inviteIdCopy", "(Ljava/lang/String;)V", JavaCaller::string("TRANSFER-CODE-1"));
  const std::vector<std::string> lines = side.callLog().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "java: ZelvothBridge.inviteIdCopy(<hidden>)");
  m_side.reset();
  EXPECT_EQ(readFile(dataFile(DesktopJavaSide::kLogFile)).find("TRANSFER-CODE-1"), std::string::npos);
}

TEST_F(DesktopJavaSideTest, EveryAnsweredCallIsOneLogLine) {
  DesktopJavaSide& side = start();
  JavaCaller::text(kBridgeClass, "getUserAgent");
  JavaCaller::call(kBridgeClass, "setCommonIndicator", "(ZZ)V", JNI_TRUE, JNI_FALSE);
  JavaCaller::call(kBridgeClass, "requestPurchase", "(Ljava/lang/String;Ljava/lang/String;I)V",
                   JavaCaller::string("gold_100"), JavaCaller::string("player-uuid"), 3);
  const std::vector<std::string> lines = side.callLog().lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "java: ZelvothBridge.getUserAgent() -> \"Mozilla/5.0 (Linux; game-host)\"");
  EXPECT_EQ(lines[1], "java: ZelvothBridge.setCommonIndicator(true, false)");
  EXPECT_EQ(lines[2], "java: ZelvothBridge.requestPurchase(\"gold_100\", <hidden>, 3)");
  EXPECT_TRUE(side.isIndicatorShown());
}

TEST_F(DesktopJavaSideTest, APurchaseIsAnsweredBetweenFramesAsTheBillingSettingSays) {
  using engine::JavaValue;
  const struct {
    const char* result;
    std::vector<host::EntryCall> calls;
  } cases[] = {
    { nullptr,
      { { "paymentCompletion", { JavaValue("gold_b") } },
        { "setAppPurchaseResult", { JavaValue(true), JavaValue(int32_t { 0 }), JavaValue(int32_t { 0 }) } } } },
    { "failure", { { "setAppPurchaseResult", { JavaValue(false), JavaValue(int32_t { 0 }), JavaValue(int32_t { 23202 }) } } } },
    { "none", {} },
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result ? c.result : "(default)");
    HostSettings settings;
    if (c.result) settings.set("billing_result", c.result);
    settings.set("billing_code", "23202");
    DesktopJavaSide& side = start(settings);
    JavaCaller::call(kBridgeClass, "requestPurchase", "(Ljava/lang/String;Ljava/lang/String;I)V",
                     JavaCaller::string("gold_b"), JavaCaller::string("player-uuid-7"), 2);
    EXPECT_EQ(side.takeEntryCalls(), c.calls);
    EXPECT_TRUE(side.takeEntryCalls().empty());
    EXPECT_EQ(readFile(dataFile(DesktopJavaSide::kLogFile)).find("player-uuid-7"), std::string::npos);
    m_side.reset();
  }
}

TEST_F(DesktopJavaSideTest, NotificationsGetIdsAndAreCancelledByIdTypeOrAll) {
  DesktopJavaSide& side = start();
  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridgeClass, "addLocalNotificationSchedule",
                                             "(Ljava/lang/String;Ljava/lang/String;I)I"));
  auto add = [&](const char* text, int type) {
    return info.env->CallStaticIntMethod(info.classID, info.methodID, JavaCaller::string(text),
                                         JavaCaller::string("2024-01-01 10:00:00"), type);
  };
  EXPECT_EQ(add("クエＰが全回復しました。", 4), 1);
  EXPECT_EQ(add("ＢＰが全回復しました。", 5), 2);
  EXPECT_EQ(add("クエＰが全回復しました。", 4), 3);
  EXPECT_EQ(add("talk", 1), 4);
  JavaCaller::call(kBridgeClass, "cancelLocalNotificationType", "(I)V", 4);
  ASSERT_EQ(side.notifications().pending().size(), 2u);
  EXPECT_EQ(side.notifications().pending()[0].text, "ＢＰが全回復しました。");
  JavaCaller::call(kBridgeClass, "cancelLocalNotification", "(I)V", 2);
  ASSERT_EQ(side.notifications().pending().size(), 1u);
  EXPECT_EQ(side.notifications().pending()[0].id, 4);
  JavaCaller::call(kBridgeClass, "cancelLocalNotificationAll", "()V");
  EXPECT_TRUE(side.notifications().pending().empty());
  EXPECT_EQ(add("after", 6), 5);
}

TEST_F(DesktopJavaSideTest, TouchSwitchesFollowTheGame) {
  DesktopJavaSide& side = start();
  EXPECT_TRUE(side.touchSwitches().touch);
  EXPECT_FALSE(side.touchSwitches().multiTouch);
  JavaCaller::call(kBridgeClass, "setTouchEnable", "(Z)V", JNI_FALSE);
  JavaCaller::call(kBridgeClass, "multipleTouchEnable", "(Z)V", JNI_TRUE);
  EXPECT_FALSE(side.touchSwitches().touch);
  EXPECT_TRUE(side.touchSwitches().multiTouch);
}

TEST_F(DesktopJavaSideTest, WebViewsAreKeptAndASceneWebViewPageReportsItsLoad) {
  DesktopJavaSide& side = start();
  JavaCaller::call(kBridgeClass, "displayWebView", "(IIII)V", 10, 20, 300, 400);
  JavaCaller::call(kBridgeClass, "updateURL", "(Ljava/lang/String;)V", JavaCaller::string("https://a.example/"));
  EXPECT_TRUE(side.takeEntryCalls().empty());
  host::WebViewState overlay = side.webView();
  EXPECT_TRUE(overlay.open);
  EXPECT_EQ(overlay.y, 20);
  EXPECT_EQ(overlay.height, 400);
  EXPECT_EQ(overlay.url, "https://a.example/");

  JavaCaller::call(kBridgeClass, "displayWebViewScene", "(IIII)V", 0, 0, 640, 1136);
  JavaCaller::call(kBridgeClass, "updateURLScene", "(Ljava/lang/String;)V", JavaCaller::string("https://b.example/"));
  JavaCaller::call(kBridgeClass, "setWebViwewVisibleScene", "(Z)V", JNI_FALSE);
  EXPECT_EQ(side.sceneWebView().url, "https://b.example/");
  EXPECT_FALSE(side.sceneWebView().visible);
  EXPECT_EQ(side.takeEntryCalls(), (std::vector<host::EntryCall> { { "didFinishWebViewSceneLoad", {} } }));
  EXPECT_TRUE(side.takeEntryCalls().empty());

  JavaCaller::call(kBridgeClass, "removeWebView", "()V");
  EXPECT_FALSE(side.webView().open);
  EXPECT_TRUE(side.sceneWebView().open);
}

TEST_F(DesktopJavaSideTest, ALinkIsFollowedOnlyOnAShownSceneWebView) {
  DesktopJavaSide& side = start();
  EXPECT_FALSE(side.followSceneLink("action:changeScene/16009")) << "no scene web view yet";
  JavaCaller::call(kBridgeClass, "displayWebViewScene", "(IIII)V", 0, 0, 640, 1136);
  JavaCaller::call(kBridgeClass, "updateURLScene", "(Ljava/lang/String;)V", JavaCaller::string("<html></html>"));
  JavaCaller::call(kBridgeClass, "setWebViwewVisibleScene", "(Z)V", JNI_FALSE);
  side.takeEntryCalls();
  EXPECT_FALSE(side.followSceneLink("action:changeScene/16009")) << "hidden";
  JavaCaller::call(kBridgeClass, "setWebViwewVisibleScene", "(Z)V", JNI_TRUE);
  EXPECT_TRUE(side.followSceneLink("action:changeScene/16009"));
  EXPECT_EQ(side.takeEntryCalls(),
            (std::vector<host::EntryCall> { { "WebViewSceneLoadURLHandler", { engine::JavaValue("action:changeScene/16009") } } }));
}

TEST_F(DesktopJavaSideTest, AssetsAreCopiedIntoTheDataFolderKeptUnlessForced) {
  start();
  m_assets.write("MasterDB.db", "shipped");
  const char* signature = "(Ljava/lang/String;ZLjava/lang/String;)V";
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("MasterDB.db"), JNI_FALSE,
                   JavaCaller::string(""));
  EXPECT_EQ(readFile(dataFile("MasterDB.db")), "shipped");

  m_assets.write("MasterDB.db", "updated");
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("MasterDB.db"), JNI_FALSE,
                   JavaCaller::string(""));
  EXPECT_EQ(readFile(dataFile("MasterDB.db")), "shipped");
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("MasterDB.db"), JNI_TRUE,
                   JavaCaller::string(""));
  EXPECT_EQ(readFile(dataFile("MasterDB.db")), "updated");
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("MasterDB.db"), JNI_TRUE,
                   JavaCaller::string((m_files.writablePath() + "db/").c_str()));
  EXPECT_EQ(readFile(dataFile("db/MasterDB.db")), "updated");

  // Names that climb out of the assets, and destinations outside the data folder, are refused.
  engine::LogRecorder::getInstance()->clear();
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("../MasterDB.db"), JNI_TRUE,
                   JavaCaller::string(""));
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("MasterDB.db"), JNI_TRUE,
                   JavaCaller::string((m_assets.path() + "copy.db").c_str()));
  JavaCaller::call(kBridgeClass, "copyAssetsToNative", signature, JavaCaller::string("missing.db"), JNI_TRUE,
                   JavaCaller::string(""));
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 3u);
  EXPECT_EQ(readFile(m_assets.path() + "copy.db"), "");
}

TEST_F(DesktopJavaSideTest, HandlersGoWithTheJavaSide) {
  start();
  EXPECT_TRUE(JavaCaller::exists(kBridgeClass, "getNetworkType", "()Ljava/lang/String;"));
  m_side.reset();
  EXPECT_FALSE(JavaCaller::exists(kBridgeClass, "getNetworkType", "()Ljava/lang/String;"));
}

}  // namespace
