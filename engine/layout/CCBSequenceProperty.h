// @file The keyframes of one property (or of a callback or sound channel) in one sequence.
#pragma once

#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCObject.h"

class CCBKeyframe;

class CCBSequenceProperty : public CCObject {
 public:
  CCBSequenceProperty();
  ~CCBSequenceProperty() override;
  static CCBSequenceProperty* create();

  const char* getName() const { return m_name.c_str(); }
  void setName(const char* name) { m_name = name ? name : ""; }
  // The property type code of the values (see CCBFormat.h).
  int getType() const { return m_type; }
  void setType(int type) { m_type = type; }
  // CCBKeyframe objects in time order.
  CCArray* getKeyframes() const { return m_pKeyframes; }
  void addKeyframe(CCBKeyframe* keyframe);

 private:
  std::string m_name;
  int m_type { 0 };
  CCArray* m_pKeyframes { nullptr };
};
