// @file Who hears the produce event's work object: success, success with the answer, error.
#pragma once

class CCDictionary;

namespace Work {

// An owner derives from this and overrides what it wants to hear; the work calls virtual
// members, so no member pointer is cast between an owner's bases.
class ProduceEventWorkCallBack {
 public:
  virtual ~ProduceEventWorkCallBack() = default;

  virtual void onProduceEventSuccess() {}
  // The answer as it came (valid for the call only).
  virtual void onProduceEventSuccessWithData(CCDictionary* /*answer*/) {}
  // An error the owner handles itself; `answer` may be null.
  virtual void onProduceEventError(int /*code*/, CCDictionary* /*answer*/) {}
};

}  // namespace Work
