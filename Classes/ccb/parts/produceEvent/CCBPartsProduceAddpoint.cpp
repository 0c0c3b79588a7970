// @file The header's add-point counter.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint.h"

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpointDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint";

}  // namespace

CCBPartsProduceAddpoint* CCBPartsProduceAddpoint::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceAddpoint>(parent, reader);
}

CCBPartsProduceAddpoint::~CCBPartsProduceAddpoint() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsProduceAddpoint::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceAddpoint::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int k = 1; k <= kDigits; ++k) {
    const std::string index = std::to_string(k);
    if (isMemberName(name, ("ccbSpriteNo" + index).c_str())) return bindMember(m_digits[k - 1], node, kSource);
    if (isMemberName(name, ("ccbSpriteLightNo" + index).c_str())) return bindMember(m_lights[k - 1], node, kSource);
  }
  return false;
}

void CCBPartsProduceAddpoint::setNoAnimetion(int points) {
  std::vector<CCSprite*> digits;
  std::vector<CCSprite*> lights;
  for (int k = 0; k < kDigits; ++k) {
    digits.push_back(m_digits[k].get());
    lights.push_back(m_lights[k].get());
  }
  const int count = ProduceNumberSprites::show(digits, kSheet, kFrameFormat, points, kDigits);
  ProduceNumberSprites::show(lights, kSheet, kFrameFormat, points, kDigits);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(("digit" + std::to_string(count)).c_str());
}

void CCBPartsProduceAddpoint::completedAnimationSequenceNamed(const char* /*name*/) {
  if (m_delegate) m_delegate->endAddPointAnimetion(this);
}

CCSprite* CCBPartsProduceAddpoint::getDigit(int k) const {
  return k >= 1 && k <= kDigits ? m_digits[k - 1].get() : nullptr;
}

CCSprite* CCBPartsProduceAddpoint::getLight(int k) const {
  return k >= 1 && k <= kDigits ? m_lights[k - 1].get() : nullptr;
}
