// @file A timeline's sound keyframe: plays one effect through the simple audio engine.
#pragma once

#include <string>

#include "engine/actions/CCActionInstant.h"

class CCBSoundEffect : public CCActionInstant {
 public:
  static CCBSoundEffect* create(const std::string& file, float pitch, float pan, float gain);
  bool init(const std::string& file, float pitch, float pan, float gain);

  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;

 private:
  std::string m_file;
  float m_fPitch { 1 };
  float m_fPan { 0 };
  float m_fGain { 1 };
};
