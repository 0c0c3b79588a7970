// @file The outcome of one HTTP request.
#include "engine/platform/http/CCHttpResponse.h"

#include "engine/platform/http/CCHttpRequest.h"

CCHttpResponse::CCHttpResponse(CCHttpRequest* request) : m_request(request) {
  CC_SAFE_RETAIN(m_request);
}

CCHttpResponse::~CCHttpResponse() {
  CC_SAFE_RELEASE(m_request);
}
