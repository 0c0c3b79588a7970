// @file Defaults of the feature operations the platform bridge calls.
#include "platform/FeatureServices.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "data/local/OtherDataManager.h"
#include "data/local/UserSettingData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCNode.h"

FeatureServices& FeatureServices::get() {
  static FeatureServices services;
  return services;
}

FeatureServices::FeatureServices() { reset(); }

void FeatureServices::reset() {
  apiDomain = [] { return std::string(Network::ApiInformation::sharedApiInformation()->getDomain()); };
  apiUrl = [](int apiType) {
    const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(apiType);
    return std::string(url ? url : "");
  };
  gameHost = [] { return Network::ApiSettings::gameHost(); };
  webViewBaseUrl = [] { return Network::ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl(); };
  setDefaultParams = [](CCDictionary* params) { Network::ApiUtil::setDefaultParams(params); };
  requestBodyForDownloadWebView = [](bool randomFlag) {
    const char* body =
        Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDownloadWebView(randomFlag);
    return std::string(body ? body : "{}");
  };
  requestBodyForDefault = [] {
    const char* body = Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault();
    return std::string(body ? body : "{}");
  };
  appVersionName = [] { return std::string(Network::ApiUtil::getAppVerName()); };
  saveZipFileForAsync = [](int, const std::string&) { return false; };
  downloadCheck = [] {};
  saveDownloadVersion = [](int, uint32_t) {};
  resourceDefaultPath = [] { return CCFileUtils::sharedFileUtils()->getWritablePath(); };

  storeProductIds = [] { return std::vector<std::string>(); };
  setPaymentResult = [](const std::string&) {};

  questChapterType = [] { return 0; };
  gachaPageText = [](std::string&) { return false; };
  gachaDiceResultPending = [] { return false; };
  requestGachaResult = [] {};
  setGachaCardSelect = [](int, int, const std::string&, int, int) {};

  raidEventId = [] { return -1; };
  isRaidEventOpen = [] { return false; };
  gvgEventId = [] { return -1; };
  changeSceneGuildTop = [](const std::string&) {};
  setGuildAreaEntryInfo = [](int, int) {};

  soundSettingEnabled = [](const std::string& key) {
    const CCString* value = UserSettingData::getInstance()->getUserSettingDataForKey(key);
    return !value || value->intValue() != 0;
  };
  naviVoiceEnabled = [] { return Data::OtherDataManager::sharedManager()->getOUserSettingData()->isNaviVoiceEnable(); };
  bgmVolume = [] { return Data::OtherDataManager::sharedManager()->getOUserSettingData()->getBgmVolume(); };
  seVolume = [] { return Data::OtherDataManager::sharedManager()->getOUserSettingData()->getSeVolume(); };
  voiceVolume = [] { return Data::OtherDataManager::sharedManager()->getOUserSettingData()->getVoiceVolume(); };
  questPointRecoveryTime = [] {
    const IUserStatus* status = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus();
    return std::string(status ? status->maxVitalRecoveryTime : "");
  };
  bpFullRecoveryTime = [] { return 0L; };

  singleButtonPopup = [](const std::string&, const std::string&, const std::string&) -> CCNode* { return nullptr; };
  paymentProductListPopup = []() -> CCNode* { return nullptr; };
  webviewPopup = [](const std::string&, const std::string&) -> CCNode* { return nullptr; };
  webviewPopupWithSizeType = [](const std::string&, const std::string&, int) -> CCNode* { return nullptr; };
  cardDetailPopup = [](int, int) -> CCNode* { return nullptr; };
  closePopup = [](CCNode* popup) {
    if (popup) popup->removeFromParentAndCleanup(true);
  };
  setHiddenBackButton = [](CCNode* node, bool hidden) {
    if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(node)) header->setHiddenBackButton(hidden);
  };
  isInnerHeader = [](CCNode* node) { return dynamic_cast<CCBPartsInnerHeader*>(node) != nullptr; };
  registerWebViewSceneLoaders = [](CCNodeLoaderLibrary* library) {
    Zorvik::CCB::ContentView::registerSceneLoaders(library);
  };
}
