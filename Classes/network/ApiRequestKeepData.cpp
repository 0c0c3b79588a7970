// @file The body of the last purchase-type call.
#include "Classes/network/ApiRequestKeepData.h"

#include "engine/base/CCString.h"

namespace Network {

// Keeps one retained request body in a single object that is created on first use and lives until
// it is destroyed explicitly.
ApiRequestKeepData* ApiRequestKeepData::s_instance = nullptr;

ApiRequestKeepData* ApiRequestKeepData::sharedApiRequestKeepData() {
  if (!s_instance) s_instance = new ApiRequestKeepData();
  return s_instance;
}

void ApiRequestKeepData::destroyInstance() {
  if (!s_instance) return;
  ApiRequestKeepData* instance = s_instance;
  s_instance = nullptr;
  instance->release();
}

ApiRequestKeepData::~ApiRequestKeepData() { CC_SAFE_RELEASE(m_requestData); }

void ApiRequestKeepData::initWithRequestData(CCString* body) {
  // Retaining before releasing keeps the body alive when the caller passes the one already held.
  CC_SAFE_RETAIN(body);
  CC_SAFE_RELEASE(m_requestData);
  m_requestData = body;
}

}  // namespace Network
