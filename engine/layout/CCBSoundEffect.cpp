// @file A timeline's sound keyframe.
#include "engine/layout/CCBSoundEffect.h"

#include <utility>

namespace {

// Hands an effect's file, pitch, pan and gain to one player shared by the whole program. The
// player sits in a function-local static, so it exists from the first call on, even when that call
// comes from another static initialiser. Setting a player replaces the one before, and an empty
// one silences the keyframes.
CCBSoundEffect::Player& installedPlayer() {
  static CCBSoundEffect::Player player;
  return player;
}

}  // namespace

void CCBSoundEffect::setPlayer(Player player) { installedPlayer() = std::move(player); }

CCBSoundEffect* CCBSoundEffect::create(const std::string& file, float pitch, float pan, float gain) {
  auto* action = new CCBSoundEffect();
  action->init(file, pitch, pan, gain);
  action->autorelease();
  return action;
}

bool CCBSoundEffect::init(const std::string& file, float pitch, float pan, float gain) {
  m_file = file;
  m_fPitch = pitch;
  m_fPan = pan;
  m_fGain = gain;
  return true;
}

CCObject* CCBSoundEffect::copyWithZone(CCZone* zone) {
  CCBSoundEffect* copy = engine::copyTarget<CCBSoundEffect>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  copy->init(m_file, m_fPitch, m_fPan, m_fGain);
  return copy;
}

// Looks the player up at each update, so one installed after this action was created is still
// used.
void CCBSoundEffect::update(float /*time*/) {
  // The path as stored in the layout: sounds take no root path.
  if (installedPlayer()) installedPlayer()(m_file, m_fPitch, m_fPan, m_fGain);
}
