// @file Which web pages may drive the game through command URLs.
#include "libs/webview/WebViewSecurity.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/network/WebAddress.h"
#include "platform/FeatureServices.h"

namespace {

// Guards the two settings below. std::mutex is not recursive, so a function holding it must not
// call another one here that locks it.
std::mutex s_mutex;
std::string s_trustedHost;
bool s_allowsDebugScenes = false;


std::string lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::vector<std::string> WebViewSecurity::trustedHosts() {
  {
    // The lock ends with this block, so the services below are asked without it.
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_trustedHost.empty()) return { s_trustedHost };
  }
  FeatureServices& services = FeatureServices::get();
  std::vector<std::string> hosts;
  for (const std::string& host :
       { lower(services.gameHost()), hostOf(services.apiDomain()), hostOf(services.webViewBaseUrl()) }) {
    // The list may end up empty, and isTrustedPage() then refuses every address. Duplicates do no
    // harm, as the list is only searched.
    if (!host.empty()) hosts.push_back(host);
  }
  return hosts;
}

void WebViewSecurity::setTrustedHost(const std::string& host) {
  std::lock_guard<std::mutex> lock(s_mutex);
  // Lowered because isTrustedPage() compares whole texts exactly. Nothing else is stripped, so
  // pass a bare host without scheme or port.
  s_trustedHost = lower(host);
}

bool WebViewSecurity::allowsDebugScenes() {
  std::lock_guard<std::mutex> lock(s_mutex);
  return s_allowsDebugScenes;
}

void WebViewSecurity::setAllowsDebugScenes(bool allow) {
  std::lock_guard<std::mutex> lock(s_mutex);
  s_allowsDebugScenes = allow;
}

void WebViewSecurity::reset() {
  std::lock_guard<std::mutex> lock(s_mutex);
  s_trustedHost.clear();
  s_allowsDebugScenes = false;
}

std::string WebViewSecurity::hostOf(const std::string& url) { return Network::WebAddress::hostOf(url); }

bool WebViewSecurity::isHttps(const std::string& url) {
  Network::WebAddress address;
  return Network::WebAddress::parse(url, address) && address.scheme == "https";
}

bool WebViewSecurity::isTrustedPage(const std::string& url) {
  if (!isHttps(url)) return false;
  const std::string host = hostOf(url);
  if (host.empty()) return false;
  const std::vector<std::string> hosts = trustedHosts();
  return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

bool WebViewSecurity::isSceneAllowed(int sceneId) {
  // Both ends belong to the range, so the first and the last debug scene need the permission too.
  const bool debugScene = sceneId >= SceneConst::kSceneIdFirstDebug && sceneId <= SceneConst::kSceneIdLastDebug;
  if (debugScene && !allowsDebugScenes()) return false;
  SceneConst* tables = SceneConst::getInstance();
  return tables && tables->getCcbName(sceneId) != nullptr;
}
