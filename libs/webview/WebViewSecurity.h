// @file Which web pages may drive the game through command URLs.
#pragma once

#include <string>
#include <vector>

// Commands are taken only from pages of the game's own hosts over HTTPS (each an exact match,
// no subdomains), and from page texts the game itself put into a web view. The host is a
// setting; while it is not set, the hosts are those the game's own pages come from: the server
// client's game host, the host of its API address and the host of the product-page base address
// it accepted.
class WebViewSecurity {
 public:
  static std::vector<std::string> trustedHosts();
  // One host replaces the defaults; an empty text goes back to them.
  static void setTrustedHost(const std::string& host);
  // Whether pages may jump to the debug scenes (development builds only; off by default).
  static bool allowsDebugScenes();
  static void setAllowsDebugScenes(bool allow);
  // Back to the defaults (tests).
  static void reset();

  // The host of an address as a browser reads it ("https://Host:443/p" gives "host", a backslash
  // ends the host); "" when it cannot be read.
  static std::string hostOf(const std::string& url);
  static bool isHttps(const std::string& url);
  // An https address on a trusted host.
  static bool isTrustedPage(const std::string& url);
  // Whether a page may change to this scene: a scene of the scene tables, and no debug scene
  // (90000 to 90018) unless allowed.
  static bool isSceneAllowed(int sceneId);
};
