// @file The ranking-point number.
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking";

}  // namespace

CCBPartsProduceNumRanking* CCBPartsProduceNumRanking::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceNumRanking>(parent, reader);
}

CCBPartsProduceNumRanking::~CCBPartsProduceNumRanking() = default;

void CCBPartsProduceNumRanking::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

bool CCBPartsProduceNumRanking::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int k = 1; k <= kDigits; ++k) {
    const std::string index = std::to_string(k);
    if (isMemberName(name, ("ccbSpriteNo" + index).c_str())) return bindMember(m_digits[k - 1], node, kSource);
    if (isMemberName(name, ("ccbSpriteLightNo" + index).c_str())) return bindMember(m_lights[k - 1], node, kSource);
  }
  return false;
}

std::string CCBPartsProduceNumRanking::timelineFor(int digitCount) {
  return std::to_string(std::clamp(digitCount, 2, kDigits)) + "-digit";
}

void CCBPartsProduceNumRanking::setNoAnimetion(long number) {
  std::vector<CCSprite*> digits;
  std::vector<CCSprite*> lights;
  for (int k = 0; k < kDigits; ++k) {
    digits.push_back(m_digits[k].get());
    lights.push_back(m_lights[k].get());
  }
  const int count = ProduceNumberSprites::show(digits, kSheet, kFrameFormat, number, kDigits);
  ProduceNumberSprites::show(lights, kSheet, kFrameFormat, number, kDigits);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timelineFor(count).c_str());
}

CCSprite* CCBPartsProduceNumRanking::getDigit(int k) const {
  return k >= 1 && k <= kDigits ? m_digits[k - 1].get() : nullptr;
}

CCSprite* CCBPartsProduceNumRanking::getLight(int k) const {
  return k >= 1 && k <= kDigits ? m_lights[k - 1].get() : nullptr;
}
