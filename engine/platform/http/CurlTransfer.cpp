// @file One HTTP transfer through libcurl.
#include "engine/platform/http/CurlTransfer.h"

#include <curl/curl.h>
#include <strings.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

// Runs one blocking HTTP transfer on a fresh curl handle. perform points curl's callbacks at the
// result, applies setSecurity and setMethod, and turns the curl code and the HTTP status into the
// outcome. curl keeps pointers to the header list, the error buffer and the body instead of
// copies, so these must outlive curl_easy_perform. The deleters free the handle and the list on
// every return path.
struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Collects both body and header bytes. curl calls it once per piece, without a terminating zero,
// and treats a return value other than the piece's size as an error that ends the transfer.
size_t appendBytes(char* data, size_t size, size_t count, void* target) {
  auto* bytes = static_cast<std::vector<char>*>(target);
  bytes->insert(bytes->end(), data, data + size * count);
  return size * count;
}

// curl calls this repeatedly while it transfers; a nonzero result makes it abort, which perform
// then reports as a failure.
int checkCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

bool hasHeader(const std::vector<std::string>& headers, const char* name) {
  const size_t length = std::char_traits<char>::length(name);
  for (const std::string& line : headers) {
    // The colon must follow the name directly, so "Expectation:1" does not count as "Expect". The
    // size test comes first to keep the index within the line.
    if (line.size() < length || line[length] != ':') continue;
    if (strncasecmp(line.c_str(), name, length) == 0) return true;
  }
  return false;
}

// curl drops a header given as "Name:" with nothing after it; "Name;" is its way of sending
// such a line as "Name:", so an empty value goes out as given.
std::string wireLine(const std::string& line) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos || colon == 0) return line;
  // "X-Empty: " has only blanks after the colon and becomes "X-Empty;", while "X-Tag:1" is
  // returned unchanged.
  if (line.find_first_not_of(" \t", colon + 1) != std::string::npos) return line;
  return line.substr(0, colon) + ";";
}

std::unique_ptr<curl_slist, ListDeleter> headerList(const std::vector<std::string>& headers) {
  curl_slist* list = nullptr;
  // curl_slist_append copies the text, so the temporary string may go right after the call.
  for (const std::string& line : headers) list = curl_slist_append(list, wireLine(line).c_str());
  // Without this curl asks larger bodies for "100 Continue" first, which costs a round trip.
  if (!hasHeader(headers, "Expect")) list = curl_slist_append(list, "Expect:");
  return std::unique_ptr<curl_slist, ListDeleter>(list);
}

void setMethod(CURL* handle, const HttpTransferRequest& request) {
  using Method = HttpTransferRequest::Method;
  const bool hasBody = request.method != Method::Get;
  switch (request.method) {
    case Method::Get:
      curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
      break;
    case Method::Post:
      curl_easy_setopt(handle, CURLOPT_POST, 1L);
      break;
    case Method::Put:
      // Replaces only the method word; the POSTFIELDS options below are what make curl send a
      // body.
      curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
      break;
    case Method::Delete:
      curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
      break;
  }
  if (!hasBody) return;
  // An empty body is still sent as an empty body (Content-Length: 0).
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  // curl does not copy these bytes, and the size set above lets them contain zeros. An empty
  // vector may give a null pointer, which curl would take as a request to read the body from a
  // callback, hence the "".
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.empty() ? "" : request.body.data());
}

void setSecurity(CURL* handle, const HttpTransferOptions& options) {
  // A URL with another scheme, such as file or ftp, fails instead of being fetched.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 is the value that makes curl match the certificate's name against the host.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caBundleFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, options.caBundleFile.c_str());
  if (!options.caDirectory.empty()) curl_easy_setopt(handle, CURLOPT_CAPATH, options.caDirectory.c_str());
}

}  // namespace

void CurlTransfer::initialiseLibrary() {
  static std::once_flag once;
  // Runs once per process, however many clients are created.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransferResult CurlTransfer::perform(const HttpTransferRequest& request, const HttpTransferOptions& options,
                                         const std::atomic<bool>& cancel) {
  HttpTransferResult result;
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) {
    result.error = "cannot create a transfer";
    return result;
  }
  CURL* curl = handle.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  auto headers = headerList(request.headers);

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // Keeps curl from using signals for its timeouts, which does not suit transfers on a worker
  // thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.readTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.header);
  // Progress callbacks are off by default; without this line checkCancel would not be called and
  // cancel would have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
  setSecurity(curl, options);
  setMethod(curl, request);

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  // The status stays 0 when no response arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  result.responseCode = static_cast<int>(status);
  // A transfer cut off in the body can get here with status 200 and some bytes; succeeded is not
  // set, so the code alone does not prove success.
  if (code != CURLE_OK) {
    // curl does not fill the buffer for every error, hence the general text as a fallback.
    result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    return result;
  }
  // No option asks curl to follow redirects, so a 302 ends here as a failure with the error "HTTP
  // status 302", its header and body kept.
  result.succeeded = status >= 200 && status < 300;
  if (!result.succeeded) result.error = "HTTP status " + std::to_string(status);
  return result;
}

}  // namespace engine
