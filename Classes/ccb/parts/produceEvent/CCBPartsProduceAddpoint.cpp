// @file The header's add-point counter.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint.h"

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpointDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"


namespace {

// Shows a point total as digit sprites and tells its owner when a timeline ends. Loading takes the
// reader's animation manager and makes this part its delegate. The layout's sprites are bound into
// m_digits, and setNoAnimetion fills them and starts the timeline.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint";

}  // namespace

CCBPartsProduceAddpoint* CCBPartsProduceAddpoint::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceAddpoint>(parent, reader);
}

CCBPartsProduceAddpoint::~CCBPartsProduceAddpoint() {
  // The manager knows this part by a plain pointer, which has to be cleared before the part goes.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsProduceAddpoint::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceAddpoint::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  return m_digits.bind(name, node, kSource);
}

void CCBPartsProduceAddpoint::setNoAnimetion(int points) {
  const int count = m_digits.show(kSheet, kFrameFormat, points);
  // The count that show returns picks the timeline: 250 has three digits and plays "digit3".
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(("digit" + std::to_string(count)).c_str());
}

void CCBPartsProduceAddpoint::completedAnimationSequenceNamed(const char* /*name*/) {
  if (m_delegate) m_delegate->endAddPointAnimetion(this);
}
