// @file A part that plays the timelines of its layout for its owner.
#include "Classes/ccb/parts/common/CCBPartsTimeLineMaster.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

// Takes the layout's animation manager on loading and becomes its delegate, so a timeline started
// through playTimeLine reports its end back here. The running name is set at the start and cleared
// at the end, before the owner's callback runs.
CCBPartsTimeLineMaster* CCBPartsTimeLineMaster::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsTimeLineMaster>(parent, reader);
}

bool CCBPartsTimeLineMaster::init() { return CCNode::init(); }

void CCBPartsTimeLineMaster::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsTimeLineMaster::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }

void CCBPartsTimeLineMaster::completedAnimationSequenceNamed(const char* name) {
  const std::string ended = name ? name : "";
  // A replaced timeline may still report its end: with "b" running, the end of "a" reaches the
  // owner but leaves "b" stored.
  if (ended == m_running) m_running.clear();
  if (m_finished) m_finished(ended);
}

void CCBPartsTimeLineMaster::playTimeLine(const char* name) {
  if (!m_animationManager || !name) return;
  // Stored before the run, so that an end reported during that call finds the name to clear.
  m_running = name;
  m_animationManager->runAnimationsForSequenceNamed(name);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
