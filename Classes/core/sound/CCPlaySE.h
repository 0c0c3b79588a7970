// @file An instant action that plays a sound effect as a step of an action sequence.
#pragma once

#include <string>

#include "engine/actions/CCActionInstant.h"

class CCPlaySE : public CCActionInstant {
 public:
  static CCPlaySE* create(const char* file);

  // Plays the effect through the sound manager.
  void update(float time) override;
  CCObject* copyWithZone(CCZone* zone) override;
  CCFiniteTimeAction* reverse() override;

  const std::string& getFileName() const { return m_fileName; }

 private:
  std::string m_fileName;
};
