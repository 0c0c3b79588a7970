// @file The application base: the shared delegate and the questions it puts to the Java side.
#include "engine/scene/CCApplication.h"

#include <string>
#include <utility>

#include "engine/platform/jni/JNIEnv.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"

namespace {

// Keeps the pointer to the shared application and forwards its requests. The constructor registers
// the object, so sharedApplication is null until one is built. The animation interval goes to the
// director, while the language and URL calls cross JNI to static methods of the engine's Java
// helper class.
CCApplication* s_sharedApplication = nullptr;

// Only the first two letters count, so "pt-BR" and "pt_BR" both match "pt". The comparison is
// case-sensitive, and an unknown or empty code gives English.
ccLanguageType languageForCode(const std::string& code) {
  static const std::pair<const char*, ccLanguageType> kLanguages[] = {
    { "en", kLanguageEnglish }, { "zh", kLanguageChinese },   { "fr", kLanguageFrench },
    { "it", kLanguageItalian }, { "de", kLanguageGerman },    { "es", kLanguageSpanish },
    { "ru", kLanguageRussian }, { "ko", kLanguageKorean },    { "ja", kLanguageJapanese },
    { "hu", kLanguageHungarian }, { "pt", kLanguagePortuguese }, { "ar", kLanguageArabic },
  };
  std::string prefix = code.substr(0, 2);
  for (const auto& entry : kLanguages) {
    if (prefix == entry.first) return entry.second;
  }
  return kLanguageEnglish;
}

}  // namespace

CCApplication::CCApplication() {
  s_sharedApplication = this;
}

CCApplication::~CCApplication() {
  // A later application may have replaced this one as the shared object; its registration must
  // survive.
  if (s_sharedApplication == this) s_sharedApplication = nullptr;
}

CCApplication* CCApplication::sharedApplication() {
  return s_sharedApplication;
}

int CCApplication::run() {
  // Runs no loop here: it returns as soon as the launch callback does, with -1 for success and 0
  // for failure.
  return applicationDidFinishLaunching() ? -1 : 0;
}

void CCApplication::setAnimationInterval(double interval) {
  CCDirector::sharedDirector()->setAnimationInterval(interval);
}

ccLanguageType CCApplication::getCurrentLanguage() {
  JniMethodInfo info;
  // The signature means no arguments and a String result; if the lookup fails, the language is
  // English.
  if (!JniHelper::getStaticMethodInfo(info, engine::kEngineHelperClass, "getCurrentLanguage",
                                      "()Ljava/lang/String;")) {
    return kLanguageEnglish;
  }
  auto language = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
  std::string code = JniHelper::jstring2string(language);
  // The text is already copied into code, so the Java reference can go.
  if (language) info.env->DeleteLocalRef(language);
  return languageForCode(code);
}

void CCApplication::openURL(const char* url) {
  JniMethodInfo info;
  if (!url || !JniHelper::getStaticMethodInfo(info, engine::kEngineHelperClass, "openURL", "(Ljava/lang/String;)V")) {
    return;
  }
  jstring text = info.env->NewStringUTF(url);
  info.env->CallStaticVoidMethod(info.classID, info.methodID, text);
  // Released by hand, so repeated calls do not pile up local references before control returns to
  // Java.
  info.env->DeleteLocalRef(text);
}
