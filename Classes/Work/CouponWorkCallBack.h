// @file The interface through which the coupon and invitation work object reports to its caller.
#pragma once

class CCDictionary;

namespace Work {

// Callers derive from it and register their own members, cast with the helpers below.
class CouponWorkCallBack {
 public:
  virtual ~CouponWorkCallBack() = default;
};

using SEL_CouponWork = void (CouponWorkCallBack::*)();
using SEL_CouponWorkData = void (CouponWorkCallBack::*)(CCDictionary* answer);
using SEL_CouponWorkError = void (CouponWorkCallBack::*)(int code, CCDictionary* answer);

template <class T>
SEL_CouponWork couponwork_selector(void (T::*member)()) {
  return static_cast<SEL_CouponWork>(member);
}
template <class T>
SEL_CouponWorkData couponworkdata_selector(void (T::*member)(CCDictionary*)) {
  return static_cast<SEL_CouponWorkData>(member);
}
template <class T>
SEL_CouponWorkError couponworkerror_selector(void (T::*member)(int, CCDictionary*)) {
  return static_cast<SEL_CouponWorkError>(member);
}

}  // namespace Work
