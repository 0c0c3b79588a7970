// @file What the stamp request reports: its listener tag and the member types of its callbacks.
#pragma once

namespace Work {

struct ApiCommonResponse;

// Listeners of the stamp request derive from it and register members of their own.
class StampWorkCallBack {
 public:
  virtual ~StampWorkCallBack() = default;
};

using SEL_StampWorkSuccess = void (StampWorkCallBack::*)();
using SEL_StampWorkError = void (StampWorkCallBack::*)(ApiCommonResponse& response);

template <class T>
SEL_StampWorkSuccess stampwork_selector(void (T::*member)()) {
  return static_cast<SEL_StampWorkSuccess>(member);
}

template <class T>
SEL_StampWorkError stampwork_error_selector(void (T::*member)(ApiCommonResponse&)) {
  return static_cast<SEL_StampWorkError>(member);
}

}  // namespace Work
