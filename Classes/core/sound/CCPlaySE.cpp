// @file An instant action that plays a sound effect.
#include "Classes/core/sound/CCPlaySE.h"

#include "Classes/core/sound/SoundManager.h"

// Holds one sound file name and, when the action runs, has the shared SoundManager play it once
// without looping. A null name is stored as an empty string.
CCPlaySE* CCPlaySE::create(const char* file) {
  return engine::createAutoreleased<CCPlaySE>([file](CCPlaySE* action) {
    action->m_fileName = file ? file : "";
    return true;
  });
}

void CCPlaySE::update(float /*time*/) { SoundManager::sharedSoundManager()->playSe(m_fileName.c_str(), false); }

CCObject* CCPlaySE::copyWithZone(CCZone* zone) {
  CCPlaySE* copy = engine::copyTarget<CCPlaySE>(zone);
  // The inner zone carries the new object, so the base class fills in this copy instead of
  // allocating another.
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  copy->m_fileName = m_fileName;
  return copy;
}

// A sound has no opposite, so the reverse plays the same file.
CCFiniteTimeAction* CCPlaySE::reverse() { return create(m_fileName.c_str()); }
