// @file Settings of the server client: the API hosts, the game's web host and the trusted certificate bundle.
#pragma once

#include <string>
#include <vector>

namespace Network {

// Process-wide settings with build-time defaults, replaceable at run time (tests point them at
// a loopback server). The API domains are scheme and host without a trailing slash.
class ApiSettings {
 public:
  // Build settings (a build may define GAME_API_DOMAIN, GAME_API_REVIEW_DOMAIN, GAME_WEB_HOST).
  static const char* defaultApiDomain();
  static const char* defaultReviewDomain();
  static const char* defaultGameHost();

  // The API domain a fresh ApiInformation starts from.
  // A domain is taken only when it is an https address, or a plain-http address of a loopback
  // host (a development server on this machine); anything else is refused with an error line
  // and the setting stays as it was.
  static std::string apiDomain();
  static bool setApiDomain(const std::string& domain);
  // The domain used while the app version is under review.
  static std::string reviewDomain();
  static bool setReviewDomain(const std::string& domain);
  // Whether `domain` may be an API domain by the rule above.
  static bool isAcceptableApiDomain(const std::string& domain);

  // The host that server-given web-view base URLs must be on (itself or a subdomain of it).
  static std::string gameHost();
  static void setGameHost(const std::string& host);
  // True when `url` is an https address on the game host (no user part, host matched without
  // regard to case, any port).
  static bool isTrustedWebViewUrl(const std::string& url);

  // The sharing service's authorisation hosts (a build may define GAME_SNS_AUTH_HOSTS, hosts
  // separated by commas; none by default). Hosts are matched whole, without regard to case.
  static std::vector<std::string> snsAuthHosts();
  static void setSnsAuthHosts(std::vector<std::string> hosts);
  // True when `url` is an https address without a user part whose host is the game host (or
  // below it) or one of the authorisation hosts.
  static bool isTrustedSnsAuthUrl(const std::string& url);

  // The certificate bundle that HTTPS trusts; empty for the system's bundle. A path inside the
  // writable download folder is refused by the HTTP client, so a downloaded file can never
  // become a trusted root.
  static std::string caBundlePath();
  static void setCaBundlePath(const std::string& path);

  // Everything back to the build defaults.
  static void resetToDefaults();
};

}  // namespace Network

// C entries for the desktop host, which loads the library at run time and points it at another
// server; a null text is taken as empty.
extern "C" {
__attribute__((visibility("default"))) void gameSetApiDomain(const char* domain);
__attribute__((visibility("default"))) void gameSetCaBundlePath(const char* path);
}
