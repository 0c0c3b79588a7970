// @file One keyframe of an animated property or channel.
#include "engine/layout/CCBKeyframe.h"

CCBKeyframe::~CCBKeyframe() {
  CC_SAFE_RELEASE(m_pValue);
}

CCBKeyframe* CCBKeyframe::create() {
  auto* keyframe = new CCBKeyframe();
  keyframe->autorelease();
  return keyframe;
}

void CCBKeyframe::setValue(CCObject* value) {
  CC_SAFE_RETAIN(value);
  CC_SAFE_RELEASE(m_pValue);
  m_pValue = value;
}
