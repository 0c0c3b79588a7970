// @file The desktop stand-in for the app's Java side.
#include "host/DesktopJavaSide.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "host/JavaClassNames.h"

namespace host {

namespace {

using engine::JavaValue;

constexpr const char* kString = "()Ljava/lang/String;";

const JavaValue& argument(const std::vector<JavaValue>& arguments, size_t index) {
  static const JavaValue empty;
  return index < arguments.size() ? arguments[index] : empty;
}

std::string text(const std::vector<JavaValue>& arguments, size_t index) {
  return argument(arguments, index).asString();
}

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool settingIsTrue(const HostSettings& settings, const std::string& key) {
  const std::string value = settings.get(key, "false");
  return value == "true" || value == "1" || value == "yes";
}

}  // namespace

DesktopJavaSide::DesktopJavaSide(const HostSettings& settings, JavaSideFolders folders, bool echo)
    : m_settings(settings),
      m_folders { withSlash(folders.dataDir), withSlash(folders.assetsDir) },
      m_facts(settings, m_folders.dataDir),
      m_log(m_folders.dataDir.empty() ? "" : m_folders.dataDir + kLogFile, echo),
      m_secureStore(m_folders.dataDir + kSecureStoreFile) {}

DesktopJavaSide::~DesktopJavaSide() {
  engine::JavaBridge* bridge = engine::JavaBridge::getInstance();
  for (const auto& [className, method, signature, isStatic] : m_registered) {
    if (isStatic) {
      bridge->unregisterStatic(className, method, signature);
    } else {
      bridge->unregisterInstance(className, method, signature);
    }
  }
}

bool DesktopJavaSide::start(std::string& error) {
  if (!m_secureStore.load(error)) return false;
  m_facts.publishUserDefaults();
  registerDeviceFacts();
  registerWebViews();
  registerBilling();
  registerInterface();
  registerNotifications();
  registerFilesAndSharing();
  registerSecureStore();
  return true;
}

// ---- registration ----

void DesktopJavaSide::answer(const std::string& className, const std::string& method, const std::string& signature,
                             Answer handler, Secret secret) {
  auto logged = [this, className, method, handler = std::move(handler), secret](const Arguments& arguments) {
    JavaValue result = handler(arguments);
    record(className, method, arguments, result, secret);
    return result;
  };
  if (!engine::JavaBridge::getInstance()->registerStatic(className, method, signature, std::move(logged))) {
    CCLogError("game-host: cannot register %s.%s%s", className.c_str(), method.c_str(), signature.c_str());
    return;
  }
  m_registered.emplace_back(className, method, signature, true);
}

void DesktopJavaSide::answerOnActivity(const std::string& method, const std::string& signature, Answer handler) {
  auto logged = [this, method, handler = std::move(handler)](const Arguments& arguments) {
    JavaValue result = handler(arguments);
    record(kActivityClass, method, arguments, result, Secret::None);
    return result;
  };
  if (!engine::JavaBridge::getInstance()->registerInstance(kActivityClass, method, signature, std::move(logged))) {
    CCLogError("game-host: cannot register %s.%s%s", kActivityClass, method.c_str(), signature.c_str());
    return;
  }
  m_registered.emplace_back(kActivityClass, method, signature, false);
}

void DesktopJavaSide::record(const std::string& className, const std::string& method, const Arguments& arguments,
                             const JavaValue& result, Secret secret) {
  std::vector<std::string> shown = JavaCallLog::describe(arguments);
  if (secret == Secret::FirstArgument && !shown.empty()) shown[0] = "<hidden>";
  if (secret == Secret::SecondArgument && shown.size() >= 2) shown[1] = "<hidden>";
  std::string answered = result.isVoid() ? "" : result.describe();
  if (secret == Secret::Result && !result.isVoid()) answered = result.asString().empty() ? "\"\"" : "<hidden>";
  m_log.record(className, method, shown, answered);
}

DesktopJavaSide::Answer DesktopJavaSide::recordOnly() {
  return [](const Arguments&) { return JavaValue(); };
}

void DesktopJavaSide::registerDeviceFacts() {
  // A new UUID may become the player's own: kept out of the log like the credentials.
  answer(
      kEngineHelperClass, "getUUID", kString, [this](const Arguments&) { return JavaValue(m_facts.uuid()); },
      Secret::Result);
  answer(kEngineHelperClass, "getDeviceModel", kString, [this](const Arguments&) { return JavaValue(m_facts.model()); });
  answer(kEngineHelperClass, "getOSVersion", kString,
         [this](const Arguments&) { return JavaValue(m_facts.osVersion()); });
  answer(kEngineHelperClass, "getGMTOffSet", "()F", [this](const Arguments&) { return JavaValue(m_facts.gmtOffset()); });
  answer(kEngineHelperClass, "getCurrentLanguage", kString,
         [this](const Arguments&) { return JavaValue(m_facts.language()); });
  answer(kBridgeClass, "getDeviceIMEI", kString, [this](const Arguments&) { return JavaValue(m_facts.imei()); });
  answer(kBridgeClass, "getGCMRegistrationId", kString, [this](const Arguments&) { return JavaValue(m_facts.pushId()); });
  answer(kBridgeClass, "getMacAddress", kString, [this](const Arguments&) { return JavaValue(m_facts.macAddress()); });
  answer(kBridgeClass, "getUserAgent", kString, [this](const Arguments&) { return JavaValue(m_facts.userAgent()); });
  answer(kBridgeClass, "getADID", kString, [this](const Arguments&) { return JavaValue(m_facts.adId()); });
  answer(kBridgeClass, "getFileSystemTotalSize", kString,
         [this](const Arguments&) { return JavaValue(m_facts.fileSystemTotalSize()); });
  answer(kBridgeClass, "getFileSystemFreeSize", kString,
         [this](const Arguments&) { return JavaValue(m_facts.fileSystemFreeSize()); });
  answer(kBridgeClass, "getNetworkType", kString, [this](const Arguments&) { return JavaValue(m_facts.networkType()); });
  answer(kSystemInfoClass, "getSystemMemory", "()I",
         [this](const Arguments&) { return JavaValue(static_cast<int32_t>(m_facts.systemMemory())); });
  answer(kBridgeClass, "setCrashlyticsUserInfo", "(Ljava/lang/String;Ljava/lang/String;)V", recordOnly());
}

void DesktopJavaSide::registerWebViews() {
  // The overlay web view and the scene web view: the same methods, the latter with "Scene" appended.
  for (WebViewState DesktopJavaSide::*member : {&DesktopJavaSide::m_webView, &DesktopJavaSide::m_sceneWebView}) {
    const bool scene = member == &DesktopJavaSide::m_sceneWebView;
    const std::string suffix = scene ? "Scene" : "";
    answer(kBridgeClass, "displayWebView" + suffix, "(IIII)V", [this, member](const Arguments& a) {
      std::lock_guard<std::mutex> lock(m_mutex);
      WebViewState& view = this->*member;
      view.open = view.visible = true;
      view.x = argument(a, 0).asInt();
      view.y = argument(a, 1).asInt();
      view.width = argument(a, 2).asInt();
      view.height = argument(a, 3).asInt();
      return JavaValue();
    });
    answer(kBridgeClass, "updateURL" + suffix, "(Ljava/lang/String;)V", [this, member, scene](const Arguments& a) {
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        (this->*member).url = text(a, 0);
      }
      // Only the scene web view tells the game that its page has loaded.
      if (scene) requestEntryCall("didFinishWebViewSceneLoad");
      return JavaValue();
    });
    answer(kBridgeClass, "setWebViwewVisible" + suffix, "(Z)V", [this, member](const Arguments& a) {
      std::lock_guard<std::mutex> lock(m_mutex);
      (this->*member).visible = argument(a, 0).asBool();
      return JavaValue();
    });
    answer(kBridgeClass, "removeWebView" + suffix, "()V", [this, member](const Arguments&) {
      std::lock_guard<std::mutex> lock(m_mutex);
      this->*member = WebViewState {};
      return JavaValue();
    });
  }
  answer(kBridgeClass, "initWebViewScene", "()V", recordOnly());
  answer(kBridgeClass, "getJavaActivity", "()Ljava/lang/Object;",
         [](const Arguments&) { return JavaValue::object(kActivityClass); });
  answerOnActivity("showMovieView", "(Ljava/lang/String;Ljava/lang/String;)V", recordOnly());
  answerOnActivity("removeMovieView", "()V", recordOnly());
}

void DesktopJavaSide::registerBilling() {
  // Whether an earlier purchase is still being applied: a setting, false by default.
  answer(kBridgeClass, "checkReflectionAPIExecute", "()Z",
         [this](const Arguments&) { return JavaValue(settingIsTrue(m_settings, "billing_busy")); });
  // The second argument is the player's UUID.
  answer(
      kBridgeClass, "requestPurchase", "(Ljava/lang/String;Ljava/lang/String;I)V",
      [this](const Arguments& a) {
        answerPurchase(text(a, 0));
        return JavaValue();
      },
      Secret::SecondArgument);
  answer(kBridgeClass, "checkPurchaseRequest", "()V", recordOnly());
  answer(kBridgeClass, "setProductID", "(Ljava/lang/String;)V", [this](const Arguments& a) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_productIds.push_back(text(a, 0));
    return JavaValue();
  });
  answer(kBridgeClass, "createInventoryListener", "()V", recordOnly());
}

void DesktopJavaSide::registerInterface() {
  answer(kBridgeClass, "setCommonIndicator", "(ZZ)V", [this](const Arguments& a) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_indicatorShown = argument(a, 0).asBool();
    return JavaValue();
  });
  answer(kBridgeClass, "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V", recordOnly());
  answer(kBridgeClass, "visibleHeaderFooter", "(Z)V", recordOnly());
  answer(kBridgeClass, "setTouchEnable", "(Z)V", [this](const Arguments& a) {
    m_touch.touch = argument(a, 0).asBool();
    return JavaValue();
  });
  answer(kBridgeClass, "multipleTouchEnable", "(Z)V", [this](const Arguments& a) {
    m_touch.multiTouch = argument(a, 0).asBool();
    return JavaValue();
  });
  answer(kBridgeClass, "soundVibration", "(Z)V", recordOnly());
  answer(kBridgeClass, "setSoundSpeaker", "(Z)V", recordOnly());
  answer(kBridgeClass, "setKeepScreenFlag", "(Z)V", recordOnly());
  answer(kEngineHelperClass, "callVibration", "(I)V", recordOnly());
  answer(kBridgeClass, "playSound", "(Ljava/lang/String;Z)V", recordOnly());
  answer(kBridgeClass, "releaseSound", "()V", recordOnly());
  answer(kBridgeClass, "setMediaPlayerVolume", "(F)V", recordOnly());
}

void DesktopJavaSide::registerNotifications() {
  answer(kBridgeClass, "addLocalNotificationSchedule", "(Ljava/lang/String;Ljava/lang/String;I)I",
         [this](const Arguments& a) {
           return JavaValue(static_cast<int32_t>(m_notifications.add(text(a, 0), text(a, 1), argument(a, 2).asInt())));
         });
  answer(kBridgeClass, "cancelLocalNotification", "(I)V", [this](const Arguments& a) {
    m_notifications.cancel(argument(a, 0).asInt());
    return JavaValue();
  });
  answer(kBridgeClass, "cancelLocalNotificationType", "(I)V", [this](const Arguments& a) {
    m_notifications.cancelType(argument(a, 0).asInt());
    return JavaValue();
  });
  answer(kBridgeClass, "cancelLocalNotificationAll", "()V", [this](const Arguments&) {
    m_notifications.cancelAll();
    return JavaValue();
  });
}

void DesktopJavaSide::registerFilesAndSharing() {
  answer(kBridgeClass, "copyAssetsToNative", "(Ljava/lang/String;ZLjava/lang/String;)V", [this](const Arguments& a) {
    copyAsset(text(a, 0), argument(a, 1).asBool(), text(a, 2));
    return JavaValue();
  });
  answer(kBridgeClass, "callmkDir", "(Ljava/lang/String;)V", [this](const Arguments& a) {
    makeFolder(text(a, 0));
    return JavaValue();
  });
  const char* oneText = "(Ljava/lang/String;)V";
  const char* twoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
  answer(kBridgeClass, "downloadWithUrl", twoTexts, recordOnly());
  answer(kBridgeClass, "mailTo", oneText, recordOnly());
  answer(kBridgeClass, "mailTo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         recordOnly());
  // The text copied may be a transfer code: the log names the call only.
  answer(kBridgeClass, "inviteIdCopy", oneText, recordOnly(), Secret::FirstArgument);
  answer(kBridgeClass, "feedLine", oneText, recordOnly());
  answer(kBridgeClass, "openStoreUrl", oneText, recordOnly());
  answer(kEngineHelperClass, "openURL", oneText, recordOnly());
  answer(kBridgeClass, "changeGrowthPushHandler", "(Z)V", recordOnly());
  answer(kBridgeClass, "setTagGrowthpush", oneText, recordOnly());
  answer(kBridgeClass, "setTagGrowthpush", twoTexts, recordOnly());
  answer(kBridgeClass, "trackEventGrowthpush", oneText, recordOnly());
  answer(kBridgeClass, "trackEventGrowthpush", twoTexts, recordOnly());
}

void DesktopJavaSide::registerSecureStore() {
  answer(
      kBridgeClass, "getSecureString", "(Ljava/lang/String;)Ljava/lang/String;",
      [this](const Arguments& a) { return JavaValue(m_secureStore.get(text(a, 0))); }, Secret::Result);
  answer(
      kBridgeClass, "setSecureString", "(Ljava/lang/String;Ljava/lang/String;)V",
      [this](const Arguments& a) {
        m_secureStore.set(text(a, 0), text(a, 1));
        return JavaValue();
      },
      Secret::SecondArgument);
}

// ---- what the Java side does ----

std::string DesktopJavaSide::insideDataDir(const std::string& path, const char* what) const {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(m_folders.dataDir).lexically_normal();
  fs::path full = fs::path(path);
  if (full.is_relative()) full = root / full;
  full = full.lexically_normal();
  const std::string rootText = withSlash(root.string());
  const std::string fullText = full.string();
  if (fullText.compare(0, rootText.size(), rootText) == 0 || withSlash(fullText) == rootText) return fullText;
  CCLogError("game-host: %s \"%s\" lies outside the data folder; refused", what, path.c_str());
  return "";
}

void DesktopJavaSide::copyAsset(const std::string& name, bool force, const std::string& destination) {
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (name.empty() || relative.is_absolute() || *relative.begin() == "..") {
    CCLogError("game-host: copyAssetsToNative: \"%s\" is not a name inside the assets", name.c_str());
    return;
  }
  if (m_folders.assetsDir.empty()) {
    // Nothing to copy: the game's own databases come only with its packaged files.
    CCLog("game-host: %s is not copied: no packaged files were given (--assets)", name.c_str());
    return;
  }
  std::string target = destination.empty() ? name : destination;
  if (!destination.empty() && destination.back() == '/') target = destination + relative.filename().string();
  target = insideDataDir(target, "copyAssetsToNative destination");
  if (target.empty()) return;
  if (!force && std::filesystem::exists(target)) {
    m_log.note("copyAssetsToNative kept " + target);
    return;
  }
  std::string bytes;
  if (!CCFileUtils::readFile(m_folders.assetsDir + relative.string(), bytes)) {
    CCLogError("game-host: copyAssetsToNative: no asset \"%s\" in %s", name.c_str(), m_folders.assetsDir.c_str());
    return;
  }
  if (!CCFileUtils::createDirectories(std::filesystem::path(target).parent_path().string()) ||
      !CCFileUtils::writeFileAtomically(target, bytes)) {
    CCLogError("game-host: copyAssetsToNative: cannot write %s", target.c_str());
    return;
  }
  m_log.note("copyAssetsToNative copied " + name + " to " + target);
}

void DesktopJavaSide::makeFolder(const std::string& path) {
  const std::string folder = insideDataDir(path, "callmkDir folder");
  if (folder.empty()) return;
  if (!CCFileUtils::createDirectories(folder)) CCLogError("game-host: callmkDir: cannot create %s", folder.c_str());
}

void DesktopJavaSide::answerPurchase(const std::string& storeProductId) {
  const std::string result = m_settings.get("billing_result", "success");
  if (result == "success") {
    // The gold is credited before the result is reported, as the store's server does.
    requestEntryCall("paymentCompletion", { JavaValue(storeProductId) });
    requestEntryCall("setAppPurchaseResult", { JavaValue(true), JavaValue(int32_t { 0 }), JavaValue(int32_t { 0 }) });
  } else if (result == "failure") {
    const int32_t code = static_cast<int32_t>(std::strtol(m_settings.get("billing_code", "0").c_str(), nullptr, 10));
    requestEntryCall("setAppPurchaseResult", { JavaValue(false), JavaValue(int32_t { 0 }), JavaValue(code) });
  } else if (result != "none") {
    CCLogError("game-host: billing_result \"%s\" is none of success, failure, none; nothing answered", result.c_str());
  }
}

void DesktopJavaSide::requestEntryCall(const std::string& name, std::vector<JavaValue> arguments) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_entryCalls.push_back({ name, std::move(arguments) });
}

bool EntryCall::operator==(const EntryCall& other) const {
  return name == other.name && JavaCallLog::describe(arguments) == JavaCallLog::describe(other.arguments);
}

bool DesktopJavaSide::followSceneLink(const std::string& url) {
  const WebViewState view = sceneWebView();
  if (!view.open || !view.visible) return false;
  requestEntryCall("WebViewSceneLoadURLHandler", { JavaValue(url) });
  return true;
}

std::vector<EntryCall> DesktopJavaSide::takeEntryCalls() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<EntryCall> calls;
  calls.swap(m_entryCalls);
  return calls;
}

// ---- inspection ----

WebViewState DesktopJavaSide::webView() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_webView;
}

WebViewState DesktopJavaSide::sceneWebView() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_sceneWebView;
}

bool DesktopJavaSide::isIndicatorShown() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_indicatorShown;
}

std::vector<std::string> DesktopJavaSide::productIds() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_productIds;
}

}  // namespace host
