// @file A school character of the login-bonus screens.
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginSSChara.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Plays one looping timeline of a character: playLoginCharaAnimation stores a type and starts its
// timeline, and the end of a timeline, reported by the animation manager to this node as its
// delegate, starts the stored type's timeline again. onLoadCCB has to run first, since without the
// manager a play request only stores the type.
CCBPartsLoginSSChara* CCBPartsLoginSSChara::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsLoginSSChara>(parent, reader);
}

CCBPartsLoginSSChara* CCBPartsLoginSSChara::createFromCCB() {
  return dynamic_cast<CCBPartsLoginSSChara*>(Util::loadCustomParts(kLayout, CCBPartsLoginSSCharaBuilderLoader::loader()));
}

const char* CCBPartsLoginSSChara::getAnimationName(int type) {
  switch (type) {
    case kTukuyo: return "tukuyo";
    case kZuvozu: return "zuvozu";
    case kDovuve: return "dovuve";
    case kVezura: return "vezura";
    case kRei: return "rei";
    default: return nullptr;
  }
}

void CCBPartsLoginSSChara::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsLoginSSChara::playLoginCharaAnimation(int type) {
  m_type = type;
  runStoredType();
}

void CCBPartsLoginSSChara::completedAnimationSequenceNamed(const char* /*name*/) { runStoredType(); }

void CCBPartsLoginSSChara::runStoredType() {
  const char* timeline = getAnimationName(m_type);
  // The initial type 0, like any type without a timeline, gives null here, so nothing starts and
  // the loop stays ended.
  if (timeline && m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}
