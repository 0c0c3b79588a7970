// @file What the dictionary-driven stamp sheet tells its owner: each timeline's start and end, and the skip.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Mypage {

class CCBPartsLoginStamp;

class CCBPartsLoginStampDelegate {
 public:
  virtual ~CCBPartsLoginStampDelegate() = default;
  virtual void endLoginStampAnimation(CCBPartsLoginStamp* part, const char* timeline) = 0;
  virtual void startLoginStampAnimation(CCBPartsLoginStamp* part, const char* timeline) = 0;
  virtual void skipLoginStampAnimation() = 0;
};

}  // namespace Mypage
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
