// @file A web address read the way a browser reads it; libcurl's URL parser does the reading
// once the browser's own rules for special schemes have been applied.
#include "Classes/network/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace Network {

namespace {

struct UrlHandleDeleter {
  void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isControlOrSpace(unsigned char c) { return c <= 0x20; }

// The browser's first pass: leading and trailing C0 controls and spaces go, tabs and line
// breaks anywhere go, and in http(s) addresses every backslash is a slash.
std::string normalised(const std::string& url) {
  size_t begin = 0;
  size_t end = url.size();
  while (begin < end && isControlOrSpace(static_cast<unsigned char>(url[begin]))) ++begin;
  while (end > begin && isControlOrSpace(static_cast<unsigned char>(url[end - 1]))) --end;
  std::string text;
  text.reserve(end - begin);
  for (size_t i = begin; i < end; ++i) {
    if (url[i] == '\t' || url[i] == '\n' || url[i] == '\r') continue;
    text += url[i];
  }
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

bool part(CURLU* handle, CURLUPart which, std::string& value) {
  char* raw = nullptr;
  if (curl_url_get(handle, which, &raw, 0) != CURLUE_OK || !raw) return false;
  CurlText owned(raw);
  value = owned.get();
  return true;
}

// The authority as written: between "//" and the first "/", "?" or "#".
std::string authorityOf(const std::string& text, size_t schemeEnd) {
  size_t start = schemeEnd + 3;
  size_t end = text.find_first_of("/?#", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A host of plain name characters (or a bracketed IPv6 literal); percent escapes, non-ASCII
// names and empty labels are not taken, since they could be read another way (libcurl has
// already decoded the escapes a browser decodes).
bool isPlainHost(const std::string& host) {
  if (host.empty()) return false;
  if (host.front() == '[') return host.back() == ']';
  if (host.front() == '.' || host.find("..") != std::string::npos) return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_';
  });
}

}  // namespace

bool WebAddress::parse(const std::string& url, WebAddress& out) {
  const std::string text = normalised(url);
  const size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string::npos) return false;
  WebAddress address;
  address.scheme = lower(text.substr(0, schemeEnd));
  if (address.scheme != "http" && address.scheme != "https") return false;
  const std::string authority = authorityOf(text, schemeEnd);
  const size_t at = authority.rfind('@');
  const std::string hostAndPort = at == std::string::npos ? authority : authority.substr(at + 1);
  // "host:" names no port; browsers differ on it, so it is refused.
  if (!hostAndPort.empty() && hostAndPort.back() == ':') return false;

  UrlHandle handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
  std::string host;
  if (!part(handle.get(), CURLUPART_HOST, host)) return false;
  address.host = lower(host);
  if (!isPlainHost(address.host)) return false;
  std::string port;
  if (part(handle.get(), CURLUPART_PORT, port)) address.port = std::atoi(port.c_str());
  std::string user;
  address.hasUserInfo = at != std::string::npos || part(handle.get(), CURLUPART_USER, user);
  out = address;
  return true;
}

std::string WebAddress::hostOf(const std::string& url) {
  WebAddress address;
  return parse(url, address) ? address.host : std::string();
}

}  // namespace Network
