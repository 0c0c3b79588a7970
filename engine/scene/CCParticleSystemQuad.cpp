// @file The particle system the game and its layouts create; it runs its particles but draws nothing.
#include "engine/scene/CCParticleSystemQuad.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"

CCParticleSystemQuad* CCParticleSystemQuad::create() {
  return engine::createAutoreleased<CCParticleSystemQuad>([](CCParticleSystemQuad* system) { return system->init(); });
}

CCParticleSystemQuad* CCParticleSystemQuad::createWithTotalParticles(unsigned int numberOfParticles) {
  return engine::createAutoreleased<CCParticleSystemQuad>(
      [&](CCParticleSystemQuad* system) { return system->initWithTotalParticles(numberOfParticles); });
}
