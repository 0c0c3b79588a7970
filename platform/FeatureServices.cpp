// @file Neutral defaults of the feature operations the platform bridge calls, and the features' providers.
#include "platform/FeatureServices.h"

#include <utility>

#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCNode.h"

// Built at the first call, so features can register in whatever order they start.
FeatureServices& FeatureServices::get() {
  static FeatureServices services;
  return services;
}

// The provider list is still empty here, so this sets the neutral defaults alone.
FeatureServices::FeatureServices() { reset(); }

void FeatureServices::addProvider(Provider provider) {
  // An empty provider is dropped, since calling it would throw now and on each later reset.
  if (!provider) return;
  // Runs before the move below, which leaves the argument in an unspecified state.
  provider(*this);
  m_providers.push_back(std::move(provider));
}

void FeatureServices::reset() {
  setNeutralDefaults();
  // Providers run in the order they were added, so a later one wins when two fill the same
  // operation. A provider must not call addProvider, as that would change the list during this
  // loop.
  for (const Provider& provider : m_providers) provider(*this);
}

// saveDownloadVersion and webviewPopup, among others, get no default here and start empty, so a
// caller tests them first or relies on their provider.
void FeatureServices::setNeutralDefaults() {
  apiDomain = [] { return std::string(); };
  apiUrl = [](int) { return std::string(); };
  gameHost = [] { return std::string(); };
  webViewBaseUrl = [] { return std::string(); };
  setDefaultParams = [](CCDictionary*) {};
  requestBodyForDownloadWebView = [](bool) { return std::string("{}"); };
  requestBodyForDefault = [] { return std::string("{}"); };
  appVersionName = [] { return std::string(); };
  resourceDefaultPath = [] { return CCFileUtils::sharedFileUtils()->getWritablePath(); };


  gvgEventId = [] { return -1; };
  changeSceneGuildTop = [](const std::string&) {};
  setGuildAreaEntryInfo = [](int, int) {};

  soundSettingEnabled = [](const std::string&) { return true; };
  naviVoiceEnabled = [] { return true; };
  bgmVolume = [] { return 0.2f; };
  seVolume = [] { return 0.2f; };
  voiceVolume = [] { return 0.45f; };
  questPointRecoveryTime = [] { return std::string(); };
  bpFullRecoveryTime = [] { return 0L; };
  resumeTutorial = [] {};

  setHiddenBackButton = [](CCNode*, bool) {};
  isInnerHeader = [](CCNode*) { return false; };
  registerWebViewSceneLoaders = [](CCNodeLoaderLibrary*) {};
  // `finished` is not run, so a caller that gets null has to carry on by itself.
  questOpeningPanel = [](int, std::function<void()>) -> CCNode* { return nullptr; };
  questNextInstallmentPanel = [](int, std::function<void()>) -> CCNode* { return nullptr; };
  isMiniVothMaintenance = [] { return false; };
  tutorialCharacterImage = [] { return std::string(); };
  currentWeatherLayout = [] { return std::string(); };
}
