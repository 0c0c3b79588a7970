// @file Loader of particle systems.
#include "engine/layout/CCParticleSystemQuadLoader.h"

#include <cstring>

#include "engine/scene/CCParticleSystemQuad.h"

namespace {

// Builds particle systems for a layout and applies the properties read for them. Each handler
// casts the node to CCParticleSystemQuad and compares the property name with the ones it knows; a
// match ends in a setter call. A node of another class, or a name the handler doesn't know, goes
// on to CCNodeLoader with its arguments unchanged. The class adds no fields, so what a property
// sets lives in the node alone.
bool is(const char* name, const char* expected) { return std::strcmp(name, expected) == 0; }

}  // namespace

CCParticleSystemQuadLoader* CCParticleSystemQuadLoader::loader() {
  // The new loader's first reference goes to the autorelease pool. A caller that keeps the loader
  // must retain it, as the loader library does on registration.
  auto* loader = new CCParticleSystemQuadLoader();
  loader->autorelease();
  return loader;
}

// Parent and reader are unused: the node starts with the defaults of create(), and the handlers
// fill it in afterwards.
CCNode* CCParticleSystemQuadLoader::createCCNode(CCNode*, CCBReader*) { return CCParticleSystemQuad::create(); }

void CCParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name,
                                                                int value, CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  // The setter returns void, so this both applies the value and ends the handler; the base loader
  // never sees the name. The mode is passed on without a range check.
  if (particles && is(name, "emitterMode")) return particles->setEmitterMode(value);
  CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* name, CCPoint point,
                                                       CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  if (particles && is(name, "posVar")) return particles->setPosVar(point);
  if (particles && is(name, "gravity")) return particles->setGravity(point);
  CCNodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                                       CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  if (particles && is(name, "emissionRate")) return particles->setEmissionRate(value);
  if (particles && is(name, "duration")) return particles->setDuration(value);
  CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value,
                                                         CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  // A negative count cast to unsigned would wrap to a huge one (-1 becomes 4294967295 with 32
  // bits), so zero and below become 0.
  if (particles && is(name, "totalParticles")) return particles->setTotalParticles(value > 0 ? static_cast<unsigned>(value) : 0u);
  CCNodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeFloatVar(CCNode* node, CCNode* parent, const char* name, float value,
                                                          float variance, CCBReader* reader) {
  auto* p = dynamic_cast<CCParticleSystemQuad*>(node);
  // Leaving here for other nodes lets the table code below use p without further checks.
  if (!p) return CCNodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, variance, reader);
  struct Pair {
    const char* name;
    void (CCParticleSystem::*value)(float);
    void (CCParticleSystem::*variance)(float);
  };
  // One property carries both a value and its variance, so each row names the two setters it
  // feeds. "life" with 2 and 0.5 calls setLife(2), then setLifeVar(0.5). The pointers are to
  // members of the base CCParticleSystem, which also work on p. A further pair of this type needs
  // only a new row.
  static const Pair pairs[] = {
    { "life", &CCParticleSystem::setLife, &CCParticleSystem::setLifeVar },
    { "startSize", &CCParticleSystem::setStartSize, &CCParticleSystem::setStartSizeVar },
    { "endSize", &CCParticleSystem::setEndSize, &CCParticleSystem::setEndSizeVar },
    { "startSpin", &CCParticleSystem::setStartSpin, &CCParticleSystem::setStartSpinVar },
    { "endSpin", &CCParticleSystem::setEndSpin, &CCParticleSystem::setEndSpinVar },
    { "angle", &CCParticleSystem::setAngle, &CCParticleSystem::setAngleVar },
    { "speed", &CCParticleSystem::setSpeed, &CCParticleSystem::setSpeedVar },
    { "tangentialAccel", &CCParticleSystem::setTangentialAccel, &CCParticleSystem::setTangentialAccelVar },
    { "radialAccel", &CCParticleSystem::setRadialAccel, &CCParticleSystem::setRadialAccelVar },
    { "startRadius", &CCParticleSystem::setStartRadius, &CCParticleSystem::setStartRadiusVar },
    { "endRadius", &CCParticleSystem::setEndRadius, &CCParticleSystem::setEndRadiusVar },
    { "rotatePerSecond", &CCParticleSystem::setRotatePerSecond, &CCParticleSystem::setRotatePerSecondVar },
  };
  for (const auto& pair : pairs) {
    // The names in the table are all different, so the first match is the only one and the loop
    // can stop there.
    if (!is(name, pair.name)) continue;
    (p->*pair.value)(value);
    (p->*pair.variance)(variance);
    return;
  }
  // Reached when no row has the name.
  CCNodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, variance, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeColor4FVar(CCNode* node, CCNode* parent, const char* name,
                                                            const ccColor4F& color, const ccColor4F& variance,
                                                            CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  // Colour and variance arrive together, as with the float pairs, but are stored through separate
  // setters.
  if (particles && is(name, "startColor")) {
    particles->setStartColor(color);
    particles->setStartColorVar(variance);
    return;
  }
  if (particles && is(name, "endColor")) {
    particles->setEndColor(color);
    particles->setEndColorVar(variance);
    return;
  }
  CCNodeLoader::onHandlePropTypeColor4FVar(node, parent, name, color, variance, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                           ccBlendFunc blendFunc, CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  if (particles && is(name, "blendFunc")) return particles->setBlendFunc(blendFunc);
  CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* name,
                                                         CCTexture2D* texture, CCBReader* reader) {
  auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
  if (particles && is(name, "texture")) {
    // Without a texture the system keeps the one it has. The return stands outside this check, so
    // the property counts as handled either way and isn't passed to the base loader.
    if (texture) particles->setTexture(texture);
    return;
  }
  CCNodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
}
