// @file The keyframes of one property in one sequence.
#include "engine/layout/CCBSequenceProperty.h"

#include "engine/layout/CCBKeyframe.h"

// Owns one keyframe array for the whole life of the property: `new` supplies the reference that
// the destructor gives back, so no extra retain is needed.
CCBSequenceProperty::CCBSequenceProperty() : m_pKeyframes(new CCArray()) {}

CCBSequenceProperty::~CCBSequenceProperty() {
  CC_SAFE_RELEASE(m_pKeyframes);
}

CCBSequenceProperty* CCBSequenceProperty::create() {
  auto* property = new CCBSequenceProperty();
  property->autorelease();
  return property;
}

void CCBSequenceProperty::addKeyframe(CCBKeyframe* keyframe) {
  // Appends without sorting, so the caller must add keyframes in time order.
  m_pKeyframes->addObject(keyframe);
}
