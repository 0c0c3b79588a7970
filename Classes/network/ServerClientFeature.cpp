// @file The server client's registration: its answers to the platform bridge's feature calls.
#include "Classes/network/ServerClientFeature.h"

#include <string>

#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "platform/FeatureServices.h"

namespace Network {

namespace {

std::string textOr(const char* text, const char* fallback) { return std::string(text ? text : fallback); }

void fill(FeatureServices& services) {
  services.apiDomain = [] { return std::string(ApiInformation::sharedApiInformation()->getDomain()); };
  services.apiUrl = [](int apiType) { return textOr(ApiInformation::sharedApiInformation()->getApiUrl(apiType), ""); };
  services.gameHost = [] { return ApiSettings::gameHost(); };
  services.webViewBaseUrl = [] { return ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl(); };
  services.setDefaultParams = [](CCDictionary* params) { ApiUtil::setDefaultParams(params); };
  services.requestBodyForDownloadWebView = [](bool randomFlag) {
    return textOr(ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDownloadWebView(randomFlag),
                  "{}");
  };
  services.requestBodyForDefault = [] {
    return textOr(ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault(), "{}");
  };
  services.appVersionName = [] { return std::string(ApiUtil::getAppVerName()); };
}

}  // namespace

void ServerClientFeature::registerFeature() { FeatureServices::get().addProvider(&fill); }

}  // namespace Network
