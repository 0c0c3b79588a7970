// @file One keyframe of an animated property or of a callback or sound channel.
#pragma once

#include "engine/base/CCObject.h"
#include "engine/layout/CCBFormat.h"

// Value by property: position, scale and skew are an array of two float CCBValues; rotation a
// float; visibility a bool; opacity a byte; colour an array of three byte values; a sprite
// frame the frame itself (null when it could not be loaded). Callback keyframes hold an array
// of the selector name and the target type; sound keyframes the file, pitch, pan and gain.
class CCBKeyframe : public CCObject {
 public:
  ~CCBKeyframe() override;
  static CCBKeyframe* create();

  CCObject* getValue() const { return m_pValue; }
  // Retains the value.
  void setValue(CCObject* value);
  float getTime() const { return m_fTime; }
  void setTime(float time) { m_fTime = time; }
  int getEasingType() const { return m_nEasingType; }
  void setEasingType(int easing) { m_nEasingType = easing; }
  float getEasingOpt() const { return m_fEasingOpt; }
  void setEasingOpt(float option) { m_fEasingOpt = option; }

 private:
  CCObject* m_pValue { nullptr };
  float m_fTime { 0 };
  int m_nEasingType { kCCBKeyframeEasingLinear };
  float m_fEasingOpt { 0 };
};
