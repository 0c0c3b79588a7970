// @file Settings of the server client.
#include "Classes/network/ApiSettings.h"

#include "Classes/network/WebAddress.h"
#include "engine/base/LogGuard.h"

#include <strings.h>

#include <cstdio>

#include <mutex>

#ifndef GAME_API_DOMAIN
#define GAME_API_DOMAIN "https://api.zelvoth.example"
#endif
#ifndef GAME_API_REVIEW_DOMAIN
#define GAME_API_REVIEW_DOMAIN "https://review-api.zelvoth.example"
#endif
#ifndef GAME_WEB_HOST
#define GAME_WEB_HOST "zelvoth.example"
#endif

namespace Network {

namespace {

struct Values {
  std::string apiDomain { GAME_API_DOMAIN };
  std::string reviewDomain { GAME_API_REVIEW_DOMAIN };
  std::string gameHost { GAME_WEB_HOST };
  std::string caBundlePath;
};

std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

Values& values() {
  static Values settings;
  return settings;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && strcasecmp(text.c_str() + text.size() - tail.size(), tail.c_str()) == 0;
}

// 127.0.0.0/8, "localhost" and the IPv6 loopback address.
bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  unsigned parts[4] = {};
  char tail = 0;
  if (std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) != 4) return false;
  for (unsigned part : parts) {
    if (part > 255) return false;
  }
  return parts[0] == 127;
}

}  // namespace

const char* ApiSettings::defaultApiDomain() { return GAME_API_DOMAIN; }
const char* ApiSettings::defaultReviewDomain() { return GAME_API_REVIEW_DOMAIN; }
const char* ApiSettings::defaultGameHost() { return GAME_WEB_HOST; }

std::string ApiSettings::apiDomain() {
  std::lock_guard<std::mutex> guard(lock());
  return values().apiDomain;
}

bool ApiSettings::isAcceptableApiDomain(const std::string& domain) {
  WebAddress address;
  if (!WebAddress::parse(domain, address) || address.hasUserInfo) return false;
  if (address.scheme == "https") return true;
  return isLoopbackHost(address.host);
}

bool ApiSettings::setApiDomain(const std::string& domain) {
  if (!isAcceptableApiDomain(domain)) {
    return engine::errorLineReturn(false, "ApiSettings: the API domain must be https (plain http only on loopback)");
  }
  std::lock_guard<std::mutex> guard(lock());
  values().apiDomain = domain;
  return true;
}

std::string ApiSettings::reviewDomain() {
  std::lock_guard<std::mutex> guard(lock());
  return values().reviewDomain;
}

bool ApiSettings::setReviewDomain(const std::string& domain) {
  if (!isAcceptableApiDomain(domain)) {
    return engine::errorLineReturn(false, "ApiSettings: the review domain must be https (plain http only on loopback)");
  }
  std::lock_guard<std::mutex> guard(lock());
  values().reviewDomain = domain;
  return true;
}

std::string ApiSettings::gameHost() {
  std::lock_guard<std::mutex> guard(lock());
  return values().gameHost;
}

void ApiSettings::setGameHost(const std::string& host) {
  std::lock_guard<std::mutex> guard(lock());
  values().gameHost = host;
}

bool ApiSettings::isTrustedWebViewUrl(const std::string& url) {
  WebAddress address;
  if (!WebAddress::parse(url, address) || address.scheme != "https") return false;
  // A user part ("https://game.host@elsewhere/") reads too easily as the host.
  if (address.hasUserInfo) return false;
  const std::string trusted = gameHost();
  if (trusted.empty()) return false;
  const std::string& host = address.host;
  if (host.size() == trusted.size()) return strcasecmp(host.c_str(), trusted.c_str()) == 0;
  return endsWithIgnoringCase(host, "." + trusted);
}

std::string ApiSettings::caBundlePath() {
  std::lock_guard<std::mutex> guard(lock());
  return values().caBundlePath;
}

void ApiSettings::setCaBundlePath(const std::string& path) {
  std::lock_guard<std::mutex> guard(lock());
  values().caBundlePath = path;
}

void ApiSettings::resetToDefaults() {
  std::lock_guard<std::mutex> guard(lock());
  values() = Values();
}

}  // namespace Network

extern "C" {

void gameSetApiDomain(const char* domain) { Network::ApiSettings::setApiDomain(domain ? domain : ""); }

void gameSetCaBundlePath(const char* path) { Network::ApiSettings::setCaBundlePath(path ? path : ""); }

}
