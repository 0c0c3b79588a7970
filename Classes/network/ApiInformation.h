// @file Request kinds and the server addresses they name: API paths and the game's web pages.
#pragma once

#include <string>

#include "engine/base/CCObject.h"

namespace Network {

// One instance for the process. Turns a request kind into the URL the connection posts to, and
// builds the addresses of the server's web pages. Holds the API domain (scheme and host, no
// trailing slash; the review domain replaces it once while the app version is under review),
// the suffix "/" that ends every API path, and the web-front base URL.
class ApiInformation : public CCObject {
 public:
  // The request kinds: 100 is a connection's idle value and 101 is never mapped; 102 to 312
  // are API calls (106 excepted); 106 and 313 to 404 are web pages.
  enum apiType : int {
    API_TYPE_NONE = 100,
    API_TYPE_MIN = 100,
    API_TYPE_UNUSED = 101,
    API_GACHA_ANIMATION_PAGE = 106,
    API_AUTH_USER = 152,
    API_REGIST_USER = 153,
    API_VERSION_STATUS = 154,
    API_ENTRY_GET = 155,
    API_ACCOUNTSHIFT_RESULT_PUT = 156,
    API_ACTION_BEHAVE = 157,
    API_GAMESTART_GET = 161,
    API_GAMESTART_GET2 = 162,
    API_MASTER_GET = 163,
    API_EACH_GET = 164,
    API_ACCOUNTSHIFT_CODE_GET = 195,
    API_ACCOUNTSHIFT_CODE_PUT = 196,
    API_LAST_API = 312,
    API_TYPE_MAX = 404,
  };

  static ApiInformation* sharedApiInformation();
  // Forgets the instance, so the next use starts from the settings again; for tests.
  static void destroyInstance();

  static bool isValidType(int type) { return type >= API_TYPE_MIN && type <= API_TYPE_MAX; }
  // The server path of an API kind ("/auth/user"), or null when the kind has none.
  static const char* getApiPath(int type);

  // Domain + path + "/" for an API kind; the web-page address (with 0) for any other kind.
  // Valid until the end of the frame.
  const char* getApiUrl(int type);
  // The web-page address of a kind; `number` is used by kind 106 only. Empty for a kind
  // without a page. Valid until the end of the frame.
  const char* getWebViewApiUrl(int type, int number);

  const char* getDomain() const { return m_domain.c_str(); }
  const char* getFrontendURL() const { return m_frontendUrl.c_str(); }
  void setFrontendURL(const char* url) { m_frontendUrl = url ? url : ""; }
  // The web-front base URL followed by the path.
  std::string buildFrontendURL(const char* path) const;
  // The request generator's web-view URL followed by the path.
  std::string buildFrontendProductURL(const char* path) const;

  // "REVIEWING" switches the API domain to the review domain; any other text changes nothing.
  void setApiPath(const char* text);

 private:
  ApiInformation();

  // The web-page address as a string (empty for a kind without a page).
  std::string webPageAddress(int type, int number) const;

  static ApiInformation* s_instance;

  std::string m_domain;
  std::string m_suffix { "/" };
  std::string m_frontendUrl;
};

}  // namespace Network
