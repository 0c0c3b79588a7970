// @file A particle emitter's settings and its life cycle (active, stopped, finished), for display.
#include "engine/scene/CCParticleSystem.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/ccVertexTypes.h"

namespace {

// A draw in [-1, 1) from the engine's one random source.
float randomMinus1To1() {
  return static_cast<float>(engine::Random::getInstance()->nextUnit() * 2.0 - 1.0);
}

}  // namespace

CCParticleSystem::~CCParticleSystem() {
  CC_SAFE_RELEASE(m_pTexture);
}

// Puts the emitter into its starting state, so mode, position type, blend and auto-removal have to
// be chosen after this call. Reserving the full count spares the list from growing during
// emission.
bool CCParticleSystem::initWithTotalParticles(unsigned int numberOfParticles) {
  if (!CCNode::init()) return false;
  m_uTotalParticles = numberOfParticles;
  m_particleLives.clear();
  m_particleLives.reserve(numberOfParticles);
  m_bIsActive = true;
  m_tBlendFunc = engine::kBlendAlphaPremultiplied;
  m_ePositionType = kCCPositionTypeFree;
  m_nEmitterMode = kCCParticleModeGravity;
  m_bIsAutoRemoveOnFinish = false;
  scheduleUpdateWithPriority(1);
  return true;
}

void CCParticleSystem::setTotalParticles(unsigned int total) {
  m_uTotalParticles = total;
  // New particles are appended, so shrinking drops the most recently emitted ones.
  if (m_particleLives.size() > total) m_particleLives.resize(total);
}

// Zeroed entries still count towards the limit until update() removes them, which it does after
// emitting. A full system therefore emits nothing on the first step after a reset.
void CCParticleSystem::resetSystem() {
  m_bIsActive = true;
  m_fElapsed = 0;
  // Living particles die on the next step.
  std::fill(m_particleLives.begin(), m_particleLives.end(), 0.f);
}

// Ends emission alone; update() goes on ageing the living particles until they expire.
void CCParticleSystem::stopSystem() {
  m_bIsActive = false;
  m_fElapsed = m_fDuration;
  m_fEmitCounter = 0;
}

void CCParticleSystem::addParticle() {
  if (isFull()) return;
  // With life 1, variance 2 and a draw of -0.75 the sum is -0.5, raised to 0, and the same
  // update() removes that particle.
  m_particleLives.push_back(std::max(0.f, m_fLife + m_fLifeVar * randomMinus1To1()));
}

void CCParticleSystem::update(float dt) {
  if (m_bIsActive && m_fEmissionRate != 0) {
    // Seconds per particle, despite the name. At 10 a second and a dt of 0.25, two particles are
    // emitted and about 0.05 s is carried over.
    float rate = 1.0f / m_fEmissionRate;
    // Emission catches up only while there is room, so a full system does not burst later.
    if (!isFull()) m_fEmitCounter += dt;
    while (!isFull() && m_fEmitCounter > rate) {
      addParticle();
      m_fEmitCounter -= rate;
    }
    m_fElapsed += dt;
    if (m_fDuration != kCCParticleDurationInfinity && m_fDuration < m_fElapsed) stopSystem();
  }

  // Read after emission and before ageing, so a system that has not yet emitted is not taken for
  // one that has finished.
  bool hadParticles = !m_particleLives.empty();
  for (float& life : m_particleLives) life -= dt;
  auto dead = std::remove_if(m_particleLives.begin(), m_particleLives.end(), [](float life) { return life <= 0; });
  m_particleLives.erase(dead, m_particleLives.end());
  if (hadParticles && m_particleLives.empty() && m_bIsAutoRemoveOnFinish && m_pParent) {
    // Kept alive to the end of the frame: this call is still on the stack.
    retain();
    autorelease();
    unscheduleUpdate();
    m_pParent->removeChild(this, true);
  }
}

void CCParticleSystem::setTexture(CCTexture2D* texture) {
  if (texture == m_pTexture) return;
  // Retaining before releasing keeps the new texture alive even if the old one held the last other
  // reference to it.
  CC_SAFE_RETAIN(texture);
  CC_SAFE_RELEASE(m_pTexture);
  m_pTexture = texture;
  updateBlendFunc();
}

void CCParticleSystem::updateBlendFunc() {
  if (!m_pTexture) return;
  bool premultiplied = m_pTexture->hasPremultipliedAlpha();
  m_bOpacityModifyRGB = false;
  bool isDefault = m_tBlendFunc.src == engine::kBlendAlphaPremultiplied.src &&
                   m_tBlendFunc.dst == engine::kBlendAlphaPremultiplied.dst;
  // A blend pair other than the default counts as the caller's choice and is left alone.
  if (!isDefault) return;
  if (premultiplied) {
    m_bOpacityModifyRGB = true;
  } else {
    m_tBlendFunc = engine::kBlendAlphaNonPremultiplied;
  }
}

bool CCParticleSystem::isBlendAdditive() const {
  return m_tBlendFunc.src == CC_GL_SRC_ALPHA && m_tBlendFunc.dst == CC_GL_ONE;
}

void CCParticleSystem::setBlendAdditive(bool additive) {
  if (additive) {
    m_tBlendFunc = ccBlendFunc { CC_GL_SRC_ALPHA, CC_GL_ONE };
    return;
  }
  bool premultiplied = !m_pTexture || m_pTexture->hasPremultipliedAlpha();
  m_tBlendFunc = premultiplied ? engine::kBlendAlphaPremultiplied : engine::kBlendAlphaNonPremultiplied;
}
