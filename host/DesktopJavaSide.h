// @file The desktop stand-in for the app's Java side: answers every Java method the game calls through the Java-call facility.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/jni/JavaBridge.h"
#include "host/DeviceFacts.h"
#include "host/HostSettings.h"
#include "host/JavaCallLog.h"
#include "host/NotificationSchedule.h"
#include "host/SecureStore.h"
#include "host/TouchSwitches.h"

namespace host {

// Folders the Java side works with.
struct JavaSideFolders {
  // The writable folder (ends in "/"): secure store, log, copied databases.
  std::string dataDir;
  // The app's packaged files that copyAssetsToNative copies from; may be empty.
  std::string assetsDir;
};

// What the game shows or asks for on the Java side, kept for inspection and for the answers
// that depend on it.
struct WebViewState {
  bool open { false };
  bool visible { false };
  int x { 0 }, y { 0 }, width { 0 }, height { 0 };
  std::string url;
};

// A call of one of the game's native entry points that the Java side makes, with its arguments
// past the env and class.
struct EntryCall {
  std::string name;
  std::vector<engine::JavaValue> arguments;

  bool operator==(const EntryCall& other) const;
};

// Registers handlers for the bridge class, the engine helper's added methods, the system-info
// class and the activity; unregisters them when it ends. Every answered call is one line of
// the call log (printed, and appended to "java-side.log" in the data folder); secure-store
// values never appear there. Device facts come from the settings (see DeviceFacts). The secure
// store is "secure-store" in the data folder (mode 0600), reached by the bridge methods
// getSecureString(key) and setSecureString(key, value). Web views, billing, notifications and
// the loading indicator are recorded; the notification list, the touch switches and the
// products are kept. Loading a URL into the scene web view reports the page as loaded through
// the game's entry point on the host's next turn between frames (see takeEntryCalls). A purchase
// request is answered the same way, as the setting "billing_result" says: "success" (the
// default) reports the payment of the product (paymentCompletion) and then the result
// (setAppPurchaseResult), "failure" reports a failed result with the integer code of the setting
// "billing_code", "none" answers nothing. The player's UUID passed with it stays out of the log.
class DesktopJavaSide {
 public:
  DesktopJavaSide(const HostSettings& settings, JavaSideFolders folders, bool echo = true);
  ~DesktopJavaSide();
  DesktopJavaSide(const DesktopJavaSide&) = delete;
  DesktopJavaSide& operator=(const DesktopJavaSide&) = delete;

  // Loads the secure store, writes the user defaults the Java side keeps, and registers the
  // handlers. False when the secure store cannot be read.
  bool start(std::string& error);

  const TouchSwitches& touchSwitches() const { return m_touch; }
  const JavaCallLog& callLog() const { return m_log; }
  JavaCallLog& callLog() { return m_log; }
  SecureStore& secureStore() { return m_secureStore; }
  const NotificationSchedule& notifications() const { return m_notifications; }
  WebViewState webView() const;
  WebViewState sceneWebView() const;
  bool isIndicatorShown() const;
  std::vector<std::string> productIds() const;

  // The game's native entry points the Java side calls now (for instance
  // "didFinishWebViewSceneLoad"), in order; the host calls them between frames.
  std::vector<EntryCall> takeEntryCalls();
  // A tap on a link of the scene web view's page: while that view is open and shown, the game hears
  // of the URL as the phone's web view tells it ("WebViewSceneLoadURLHandler"); false otherwise.
  bool followSceneLink(const std::string& url);

  static constexpr const char* kSecureStoreFile = "secure-store";
  static constexpr const char* kLogFile = "java-side.log";

 private:
  using Arguments = std::vector<engine::JavaValue>;
  using Answer = std::function<engine::JavaValue(const Arguments&)>;
  // What of a call the log must not show: a credential passed or answered, or a secret text
  // passed first (a transfer code put on the clipboard).
  enum class Secret { None, FirstArgument, SecondArgument, Result };

  void answer(const std::string& className, const std::string& method, const std::string& signature, Answer handler,
              Secret secret = Secret::None);
  void answerOnActivity(const std::string& method, const std::string& signature, Answer handler);
  void record(const std::string& className, const std::string& method, const Arguments& arguments,
              const engine::JavaValue& result, Secret secret);
  // A handler that only records the call and answers the empty value.
  static Answer recordOnly();

  void registerDeviceFacts();
  void registerWebViews();
  void registerBilling();
  void registerInterface();
  void registerNotifications();
  void registerFilesAndSharing();
  void registerSecureStore();

  void copyAsset(const std::string& name, bool force, const std::string& destination);
  void makeFolder(const std::string& path);
  // The full path when it lies inside the data folder, else empty (and one logged error).
  std::string insideDataDir(const std::string& path, const char* what) const;
  void requestEntryCall(const std::string& name, std::vector<engine::JavaValue> arguments = {});
  // Answers a purchase request as the billing settings say.
  void answerPurchase(const std::string& storeProductId);

  HostSettings m_settings;
  JavaSideFolders m_folders;
  DeviceFacts m_facts;
  JavaCallLog m_log;
  SecureStore m_secureStore;
  NotificationSchedule m_notifications;
  TouchSwitches m_touch;

  mutable std::mutex m_mutex;
  WebViewState m_webView;
  WebViewState m_sceneWebView;
  bool m_indicatorShown { false };
  std::vector<std::string> m_productIds;
  std::vector<EntryCall> m_entryCalls;
  std::vector<std::tuple<std::string, std::string, std::string, bool>> m_registered;
};

}  // namespace host
