// @file One request for the asynchronous HTTP client.
#include "engine/platform/http/CCHttpRequest.h"

// Makes autoreleased requests, copies their bodies and holds one reference to the completion
// target, dropped here.
CCHttpRequest::~CCHttpRequest() {
  CC_SAFE_RELEASE(m_target);
}

CCHttpRequest* CCHttpRequest::create() {
  auto* request = new CCHttpRequest();
  request->autorelease();
  return request;
}

void CCHttpRequest::setRequestData(const char* data, size_t length) {
  if (!data) length = 0;
  m_requestData.assign(data, data + length);
}

void CCHttpRequest::setResponseCallback(CCObject* target, SEL_HttpResponse selector) {
  // Retained before the old one is released, so setting the same target again cannot destroy it.
  CC_SAFE_RETAIN(target);
  CC_SAFE_RELEASE(m_target);
  m_target = target;
  m_selector = selector;
}
