// @file The application: the base of the game's app delegate and the platform queries it answers.
#pragma once

namespace engine {
// The Java class of the engine's own helpers (language, URLs); the game adds methods to it too.
constexpr const char* kEngineHelperClass = "org/engine/lib/EngineHelper";
}  // namespace engine

enum ccLanguageType {
  kLanguageEnglish = 0,
  kLanguageChinese,
  kLanguageFrench,
  kLanguageItalian,
  kLanguageGerman,
  kLanguageSpanish,
  kLanguageRussian,
  kLanguageKorean,
  kLanguageJapanese,
  kLanguageHungarian,
  kLanguagePortuguese,
  kLanguageArabic,
};

enum TargetPlatform {
  kTargetWindows,
  kTargetLinux,
  kTargetMacOS,
  kTargetAndroid,
  kTargetIphone,
  kTargetIpad,
};

// The game's app delegate derives from it; making the delegate makes it the shared application.
class CCApplication {
 public:
  CCApplication();
  virtual ~CCApplication();
  CCApplication(const CCApplication&) = delete;
  CCApplication& operator=(const CCApplication&) = delete;

  // The delegate made last (and not yet destroyed), or null.
  static CCApplication* sharedApplication();

  // Launch: set up the director and run the first scene. True on success.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  // Calls applicationDidFinishLaunching; 0 when it failed, -1 when the app goes on running.
  int run();
  void setAnimationInterval(double interval);
  // Asked of the Java side (getCurrentLanguage, an ISO 639 code such as "ja"); English when
  // it does not answer or names a language not listed.
  ccLanguageType getCurrentLanguage();
  // Hands the URL to the Java side (openURL), which opens a browser or a mail form; nothing
  // happens when the Java side has no such method.
  void openURL(const char* url);
  TargetPlatform getTargetPlatform() const { return kTargetAndroid; }
};
