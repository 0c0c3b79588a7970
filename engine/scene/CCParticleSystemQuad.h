// @file The particle system the game and its layouts create; it runs its particles but draws nothing.
#pragma once

#include "engine/scene/CCParticleSystem.h"

class CCParticleSystemQuad : public CCParticleSystem {
 public:
  // 150 particles.
  static CCParticleSystemQuad* create();
  static CCParticleSystemQuad* createWithTotalParticles(unsigned int numberOfParticles);
};
