// @file What a basic animation part tells its owner when a timeline it played has ended.
#pragma once

class CCBPartsBasicAnim;

class CCBPartsBasicAnimDelegate {
 public:
  virtual ~CCBPartsBasicAnimDelegate() = default;
  virtual void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) = 0;
};
