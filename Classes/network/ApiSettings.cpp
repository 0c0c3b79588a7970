// @file Settings of the server client.
#include "Classes/network/ApiSettings.h"

#include "Classes/network/WebAddress.h"
#include "engine/base/LogGuard.h"

#include <strings.h>

#include <cstdio>

#include <mutex>
#include <utility>

#ifndef GAME_API_DOMAIN
// Holds the client's settings in one static struct behind one mutex: getters hand out copies,
// setters replace a field, and a reset puts a fresh struct in place. The macros supply the
// defaults when the build defines none. API domains go through an acceptance check before the lock
// is taken, and a refused one changes nothing. Web addresses are first reduced to an https host,
// which is then compared with the game host and, for sign-in pages, with the listed hosts.
#define GAME_API_DOMAIN "https://api.zelvoth.example"
#endif
#ifndef GAME_API_REVIEW_DOMAIN
#define GAME_API_REVIEW_DOMAIN "https://review-api.zelvoth.example"
#endif
#ifndef GAME_WEB_HOST
#define GAME_WEB_HOST "zelvoth.example"
#endif
#ifndef GAME_SNS_AUTH_HOSTS
#define GAME_SNS_AUTH_HOSTS ""
#endif

namespace Network {

namespace {

// The hosts of a comma-separated list, spaces around them dropped.
std::vector<std::string> splitHosts(const std::string& text) {
  std::vector<std::string> hosts;
  size_t start = 0;
  // The last piece ends at the text's size, so start becomes size + 1 and the loop stops. For "a,
  // ,b" the pieces are "a", " " and "b", and the answer is "a" and "b".
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string host = text.substr(start, end - start);
    const size_t first = host.find_first_not_of(' ');
    const size_t last = host.find_last_not_of(' ');
    // A piece that is empty or all spaces has no first non-space and is dropped, so an empty list
    // text gives no hosts.
    if (first != std::string::npos) hosts.push_back(host.substr(first, last - first + 1));
    start = end + 1;
  }
  return hosts;
}

// The member initialisers are the build defaults, so a newly made Values is the default state that
// resetToDefaults() relies on.
struct Values {
  std::string apiDomain { GAME_API_DOMAIN };
  std::string reviewDomain { GAME_API_REVIEW_DOMAIN };
  std::string gameHost { GAME_WEB_HOST };
  std::string caBundlePath;
  std::vector<std::string> snsAuthHosts { splitHosts(GAME_SNS_AUTH_HOSTS) };
};

// Not recursive: code that holds this lock must not call a getter or setter of ApiSettings, which
// would lock it again.
std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

// The reference is to shared state, so callers hold lock() for as long as they use it.
Values& values() {
  static Values settings;
  return settings;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
  // The size test comes first because the subtraction would otherwise point before the start of
  // the text.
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

namespace {

// An https address without a user part ("https://game.host@elsewhere/" reads too easily as the
// host); answers its host, or "" when it is not one.
std::string httpsHost(const std::string& url) {
  WebAddress address;
  if (!WebAddress::parse(url, address) || address.scheme != "https") return "";
  if (address.hasUserInfo) return "";
  return address.host;
}

bool isOnGameHost(const std::string& host) {
  const std::string trusted = ApiSettings::gameHost();
  // Without this test an empty game host would leave "." as the tail below, and a host that merely
  // ends in a dot would match.
  if (trusted.empty() || host.empty()) return false;
  if (host.size() == trusted.size()) return strcasecmp(host.c_str(), trusted.c_str()) == 0;
  return endsWithIgnoringCase(host, "." + trusted);
}

}  // namespace

bool ApiSettings::isTrustedWebViewUrl(const std::string& url) { return isOnGameHost(httpsHost(url)); }

std::vector<std::string> ApiSettings::snsAuthHosts() {
  std::lock_guard<std::mutex> guard(lock());
  return values().snsAuthHosts;
}

void ApiSettings::setSnsAuthHosts(std::vector<std::string> hosts) {
  std::lock_guard<std::mutex> guard(lock());
  // The list arrives by value and is moved in, so no strings are copied while the lock is held.
  values().snsAuthHosts = std::move(hosts);
}

bool ApiSettings::isTrustedSnsAuthUrl(const std::string& url) {
  const std::string host = httpsHost(url);
  if (host.empty()) return false;
  if (isOnGameHost(host)) return true;
  // The loop walks a copy, so the lock is free while comparing. A subdomain of a listed host does
  // not match, unlike one of the game host.
  for (const std::string& listed : snsAuthHosts()) {
    if (!listed.empty() && strcasecmp(host.c_str(), listed.c_str()) == 0) return true;
  }
  return false;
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
  // Replaces all the fields under one lock, so no reader sees a mix of old and default values.
  values() = Values();
}

}  // namespace Network

extern "C" {

// A std::string cannot be built from a null pointer, hence the swap. The bool answer is dropped
// here, so a C caller learns of a refusal from the error line alone.
void gameSetApiDomain(const char* domain) { Network::ApiSettings::setApiDomain(domain ? domain : ""); }

void gameSetCaBundlePath(const char* path) { Network::ApiSettings::setCaBundlePath(path ? path : ""); }

}
