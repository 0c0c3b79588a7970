// @file What the produce play's item wipe tells its owner.
#pragma once

class CCBPartsProduceItemWipe;

class CCBPartsProduceItemWipeDelegate {
 public:
  virtual ~CCBPartsProduceItemWipeDelegate() = default;
  // A timeline of the wipe ended.
  virtual void endItemWipeAnimation(CCBPartsProduceItemWipe* part, const char* name) = 0;
};
