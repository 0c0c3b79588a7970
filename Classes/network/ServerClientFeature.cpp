// @file The server client's registration: its answers to the platform bridge's feature calls.
#include "Classes/network/ServerClientFeature.h"

#include <string>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/ResourceManager.h"
#include "platform/FeatureServices.h"

namespace Network {

namespace {

// Answers the platform bridge's feature calls by forwarding each one to the API, settings,
// resource or update classes of the network and work code. fill() stores small lambdas that look
// their singleton up when they are called, so registering asks nothing of those singletons. Text
// that may come back as a null pointer goes through textOr(), which puts a fallback in its place,
// because a std::string must not be built from null.
std::string textOr(const char* text, const char* fallback) { return std::string(text ? text : fallback); }

void fill(FeatureServices& services) {
  services.apiDomain = [] { return std::string(ApiInformation::sharedApiInformation()->getDomain()); };
  services.apiUrl = [](int apiType) { return textOr(ApiInformation::sharedApiInformation()->getApiUrl(apiType), ""); };
  services.gameHost = [] { return ApiSettings::gameHost(); };
  services.webViewBaseUrl = [] { return ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl(); };
  services.setDefaultParams = [](CCDictionary* params) { ApiUtil::setDefaultParams(params); };
  // A null body becomes "{}", so the web page's request still carries a valid, empty JSON object;
  // the default request body below does the same.
  services.requestBodyForDownloadWebView = [](bool randomFlag) {
    return textOr(ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDownloadWebView(randomFlag),
                  "{}");
  };
  services.requestBodyForDefault = [] {
    return textOr(ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault(), "{}");
  };
  services.appVersionName = [] { return std::string(ApiUtil::getAppVerName()); };
  services.saveZipFileForAsync = [](int number, const std::string& file) {
    return Data::ResourceManager::sharedResourceManager()->saveZipFileForAsync(number, file);
  };
  services.downloadCheck = [] { Data::DataUpdateManager::sharedDataUpdateManager()->downloadCheck(); };
  services.saveDownloadVersion = [](int kind, uint32_t version) {
    Work::DownLoadWork::saveVersion(kind, static_cast<int>(version));
  };
  services.resourceDefaultPath = [] { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); };
}

}  // namespace

// Hands over the address of fill() instead of calling it, so FeatureServices decides when the
// members are set.
void ServerClientFeature::registerFeature() { FeatureServices::get().addProvider(&fill); }

}  // namespace Network
