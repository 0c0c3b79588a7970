// @file A particle emitter's settings and its life cycle (active, stopped, finished), for display.
#pragma once

#include <vector>

#include "engine/scene/CCNode.h"
#include "engine/scene/CCTextureProtocol.h"

// Combines an emitter's settings with a bare list of remaining lifetimes, which is all that is
// kept per particle. Each update() emits through addParticle() while the system is active, then
// ages the list and drops expired entries; the particle count and the fullness test read that same
// list. Apart from those for the total, the texture and additive blending, the setters just store
// a value that counts when it is next read. Initialisation must come first, because until then the
// limit is 0 and the system counts as full.
class CCTexture2D;

// Compared for exact equality. Another negative duration, such as -2, is already below the elapsed
// time and stops the emitter on its first emitting step.
constexpr float kCCParticleDurationInfinity = -1;
constexpr float kCCParticleStartSizeEqualToEndSize = -1;
constexpr float kCCParticleStartRadiusEqualToEndRadius = -1;

// The enum has no name, so the mode travels as a plain int and setEmitterMode() accepts any value
// unchecked.
enum {
  kCCParticleModeGravity,
  kCCParticleModeRadius,
};

enum tCCPositionType {
  kCCPositionTypeFree,
  kCCPositionTypeRelative,
  kCCPositionTypeGrouped,
};

// Holds every setting of both emitter modes (each mode reads its own; setting the other's is
// harmless). Particles are tracked only by their remaining life: while active, the system
// emits `emissionRate` a second up to `totalParticles`, each living life ± lifeVar; after
// `duration` seconds (unless it is kCCParticleDurationInfinity) it stops emitting, and when
// the last particle has died a system set to auto-remove leaves its parent.
class CCParticleSystem : public CCNode, public CCTextureProtocol {
 public:
  // Gives back the reference that setTexture() took.
  ~CCParticleSystem() override;

  // Goes through the virtual overload, so a subclass that overrides initWithTotalParticles() is
  // reached from here too.
  bool init() override { return initWithTotalParticles(150); }
  virtual bool initWithTotalParticles(unsigned int numberOfParticles);

  // Emission.
  void resetSystem();
  // An emitter stopped this way needs resetSystem() to emit again; changing its duration or rate
  // does not reactivate it.
  void stopSystem();
  bool isActive() const { return m_bIsActive; }
  // With a limit of 0 this is true even for an empty list, so nothing is ever emitted.
  bool isFull() const { return m_particleLives.size() >= m_uTotalParticles; }
  // After resetSystem() this still includes the zeroed particles until the next update().
  unsigned int getParticleCount() const { return static_cast<unsigned int>(m_particleLives.size()); }
  // Stopping sets this to the duration, even when the emitter is stopped early, so it is not a
  // record of the time actually run.
  float getElapsed() const { return m_fElapsed; }
  void update(float dt) override;

  float getDuration() const { return m_fDuration; }
  // Checked on each emitting step, so a change applies to a run already under way. A duration of 0
  // stops the emitter on its first step with a positive dt, after that step's emission.
  void setDuration(float duration) { m_fDuration = duration; }
  float getEmissionRate() const { return m_fEmissionRate; }
  // Particles per second. At 0 the elapsed time stands still as well, so a finite duration does
  // not run out while the rate is 0.
  void setEmissionRate(float rate) { m_fEmissionRate = rate; }
  unsigned int getTotalParticles() const { return m_uTotalParticles; }
  virtual void setTotalParticles(unsigned int total);
  bool isAutoRemoveOnFinish() const { return m_bIsAutoRemoveOnFinish; }
  // Initialisation turns this off, so set it afterwards.
  void setAutoRemoveOnFinish(bool autoRemove) { m_bIsAutoRemoveOnFinish = autoRemove; }
  int getEmitterMode() const { return m_nEmitterMode; }
  void setEmitterMode(int mode) { m_nEmitterMode = mode; }
  tCCPositionType getPositionType() const { return m_ePositionType; }
  void setPositionType(tCCPositionType type) { m_ePositionType = type; }

  // Where particles start, and how far from it.
  const CCPoint& getSourcePosition() const { return m_tSourcePosition; }
  // The list of lives holds no positions, so moving the source changes nothing for particles
  // already counted.
  void setSourcePosition(const CCPoint& position) { m_tSourcePosition = position; }
  const CCPoint& getPosVar() const { return m_tPosVar; }
  void setPosVar(const CCPoint& variance) { m_tPosVar = variance; }

  float getLife() const { return m_fLife; }
  // In seconds, since update() subtracts dt from it. It is read when a particle is added; those
  // already living keep the life they were given.
  void setLife(float life) { m_fLife = life; }
  float getLifeVar() const { return m_fLifeVar; }
  // The spread to either side of the life: life 2 with variance 0.5 gives lives from 1.5 up to,
  // but not including, 2.5.
  void setLifeVar(float variance) { m_fLifeVar = variance; }
  float getAngle() const { return m_fAngle; }
  void setAngle(float angle) { m_fAngle = angle; }
  float getAngleVar() const { return m_fAngleVar; }
  void setAngleVar(float variance) { m_fAngleVar = variance; }

  // Gravity mode.
  const CCPoint& getGravity() const { return m_gravity; }
  void setGravity(const CCPoint& gravity) { m_gravity = gravity; }
  float getSpeed() const { return m_speed; }
  void setSpeed(float speed) { m_speed = speed; }
  float getSpeedVar() const { return m_speedVar; }
  void setSpeedVar(float variance) { m_speedVar = variance; }
  float getTangentialAccel() const { return m_tangentialAccel; }
  void setTangentialAccel(float accel) { m_tangentialAccel = accel; }
  float getTangentialAccelVar() const { return m_tangentialAccelVar; }
  void setTangentialAccelVar(float variance) { m_tangentialAccelVar = variance; }
  float getRadialAccel() const { return m_radialAccel; }
  void setRadialAccel(float accel) { m_radialAccel = accel; }
  float getRadialAccelVar() const { return m_radialAccelVar; }
  void setRadialAccelVar(float variance) { m_radialAccelVar = variance; }
  bool getRotationIsDir() const { return m_rotationIsDir; }
  void setRotationIsDir(bool rotationIsDir) { m_rotationIsDir = rotationIsDir; }

  // Radius mode.
  float getStartRadius() const { return m_startRadius; }
  void setStartRadius(float radius) { m_startRadius = radius; }
  float getStartRadiusVar() const { return m_startRadiusVar; }
  void setStartRadiusVar(float variance) { m_startRadiusVar = variance; }
  float getEndRadius() const { return m_endRadius; }
  void setEndRadius(float radius) { m_endRadius = radius; }
  float getEndRadiusVar() const { return m_endRadiusVar; }
  void setEndRadiusVar(float variance) { m_endRadiusVar = variance; }
  float getRotatePerSecond() const { return m_rotatePerSecond; }
  void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
  float getRotatePerSecondVar() const { return m_rotatePerSecondVar; }
  void setRotatePerSecondVar(float variance) { m_rotatePerSecondVar = variance; }

  // Size, spin and colour over a particle's life.
  float getStartSize() const { return m_fStartSize; }
  void setStartSize(float size) { m_fStartSize = size; }
  float getStartSizeVar() const { return m_fStartSizeVar; }
  void setStartSizeVar(float variance) { m_fStartSizeVar = variance; }
  float getEndSize() const { return m_fEndSize; }
  void setEndSize(float size) { m_fEndSize = size; }
  float getEndSizeVar() const { return m_fEndSizeVar; }
  void setEndSizeVar(float variance) { m_fEndSizeVar = variance; }
  float getStartSpin() const { return m_fStartSpin; }
  void setStartSpin(float spin) { m_fStartSpin = spin; }
  float getStartSpinVar() const { return m_fStartSpinVar; }
  void setStartSpinVar(float variance) { m_fStartSpinVar = variance; }
  float getEndSpin() const { return m_fEndSpin; }
  void setEndSpin(float spin) { m_fEndSpin = spin; }
  float getEndSpinVar() const { return m_fEndSpinVar; }
  void setEndSpinVar(float variance) { m_fEndSpinVar = variance; }
  const ccColor4F& getStartColor() const { return m_tStartColor; }
  void setStartColor(const ccColor4F& color) { m_tStartColor = color; }
  const ccColor4F& getStartColorVar() const { return m_tStartColorVar; }
  void setStartColorVar(const ccColor4F& variance) { m_tStartColorVar = variance; }
  const ccColor4F& getEndColor() const { return m_tEndColor; }
  void setEndColor(const ccColor4F& color) { m_tEndColor = color; }
  const ccColor4F& getEndColorVar() const { return m_tEndColorVar; }
  void setEndColorVar(const ccColor4F& variance) { m_tEndColorVar = variance; }

  // Texture and blending; a texture whose colours are not premultiplied switches the default
  // blend to straight alpha.
  CCTexture2D* getTexture() override { return m_pTexture; }
  // The texture is retained until it is replaced or the system is destroyed. Null is accepted: it
  // drops the old texture and leaves the blend as it was.
  void setTexture(CCTexture2D* texture) override;
  // The pair is stored as given. It is weighed against the texture's alpha when setTexture() next
  // changes the texture, not here.
  void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
  ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }
  // Additive: source alpha onto one.
  bool isBlendAdditive() const;
  void setBlendAdditive(bool additive);

 protected:
  // Does nothing when the system is full, so the list cannot pass the limit by this route.
  void addParticle();
  void updateBlendFunc();

  // Remaining seconds, one entry per particle. Appending and the order-keeping removal in update()
  // leave the entries in order of emission, which setTotalParticles() relies on when it trims the
  // end.
  std::vector<float> m_particleLives;
  bool m_bIsActive { true };
  float m_fElapsed { 0 };
  // Seconds saved towards the next particle. It does not grow while the system is full, and
  // stopSystem() clears it.
  float m_fEmitCounter { 0 };

  float m_fDuration { 0 };
  float m_fEmissionRate { 0 };
  // Zero until initialisation, which makes isFull() true.
  unsigned int m_uTotalParticles { 0 };
  bool m_bIsAutoRemoveOnFinish { false };
  int m_nEmitterMode { kCCParticleModeGravity };
  tCCPositionType m_ePositionType { kCCPositionTypeFree };
  CCPoint m_tSourcePosition;
  CCPoint m_tPosVar;
  float m_fLife { 0 };
  float m_fLifeVar { 0 };
  float m_fAngle { 0 };
  float m_fAngleVar { 0 };

  CCPoint m_gravity;
  float m_speed { 0 };
  float m_speedVar { 0 };
  float m_tangentialAccel { 0 };
  float m_tangentialAccelVar { 0 };
  float m_radialAccel { 0 };
  float m_radialAccelVar { 0 };
  bool m_rotationIsDir { false };

  float m_startRadius { 0 };
  float m_startRadiusVar { 0 };
  float m_endRadius { 0 };
  float m_endRadiusVar { 0 };
  float m_rotatePerSecond { 0 };
  float m_rotatePerSecondVar { 0 };

  float m_fStartSize { 0 };
  float m_fStartSizeVar { 0 };
  float m_fEndSize { 0 };
  float m_fEndSizeVar { 0 };
  float m_fStartSpin { 0 };
  float m_fStartSpinVar { 0 };
  float m_fEndSpin { 0 };
  float m_fEndSpinVar { 0 };
  ccColor4F m_tStartColor;
  ccColor4F m_tStartColorVar;
  ccColor4F m_tEndColor;
  ccColor4F m_tEndColorVar;

  // An owned reference, or null. Change it through setTexture(), which keeps the retain count and
  // the blend in step.
  CCTexture2D* m_pTexture { nullptr };
  // The premultiplied default doubles as a marker that setTexture() may replace this pair.
  ccBlendFunc m_tBlendFunc;
};
