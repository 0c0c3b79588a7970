// @file A timeline's sound keyframe: plays one effect through the player the sound middleware installs.
#pragma once

#include <functional>
#include <string>

#include "engine/actions/CCActionInstant.h"

class CCBSoundEffect : public CCActionInstant {
 public:
  // Plays one effect file as the layout stores its path. The engine knows no sound system: the
  // sound middleware installs its effect player when it is loaded; until then keyframes are silent.
  using Player = std::function<void(const std::string& file, float pitch, float pan, float gain)>;
  static void setPlayer(Player player);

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
