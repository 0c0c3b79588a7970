// @file The body of the last purchase-type call, kept so that a screen can send it again.
#pragma once

#include "engine/base/CCObject.h"

class CCString;

namespace Network {

class ApiRequestKeepData : public CCObject {
 public:
  static ApiRequestKeepData* sharedApiRequestKeepData();
  // Forgets the instance; for tests.
  static void destroyInstance();
  ~ApiRequestKeepData() override;

  // Keeps `body` (retained) in place of the earlier one.
  void initWithRequestData(CCString* body);
  CCString* getRequestData() const { return m_requestData; }
  int getRetryCount() const { return m_retryCount; }
  void setRetryCount(int count) { m_retryCount = count; }
  // True once the body has been sent again more than twice.
  bool isRetryOver() const { return m_retryCount > 2; }

 private:
  ApiRequestKeepData() = default;

  static ApiRequestKeepData* s_instance;

  CCString* m_requestData { nullptr };
  int m_retryCount { 0 };
};

}  // namespace Network
