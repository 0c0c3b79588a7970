// @file The ranking-point number.
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"


namespace {

// Shows a number in digit sprites and plays the timeline that fits its length. The layout's
// sprites are bound by name into m_digits, and setNoAnimetion fills them and picks the timeline
// from the digit count it gets back.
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
  return m_digits.bind(name, node, kSource);
}

std::string CCBPartsProduceNumRanking::timelineFor(int digitCount) {
  // Timelines run from 2 to 9 digits: a count of 1 gives "2-digit", 5 gives "5-digit" and 12 would
  // give "9-digit".
  return std::to_string(std::clamp(digitCount, 2, kDigits)) + "-digit";
}

void CCBPartsProduceNumRanking::setNoAnimetion(long number) {
  // The digits are set first because the count returned here selects the timeline.
  const int count = m_digits.show(kSheet, kFrameFormat, number);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timelineFor(count).c_str());
}
