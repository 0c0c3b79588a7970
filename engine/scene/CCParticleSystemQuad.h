// @file The particle system the game and its layouts create; drawn as one quad per particle.
#pragma once

#include "engine/scene/CCParticleSystem.h"

class CCParticleSystemQuad : public CCParticleSystem {
 public:
  // 150 particles.
  static CCParticleSystemQuad* create();
  static CCParticleSystemQuad* createWithTotalParticles(unsigned int numberOfParticles);
};
