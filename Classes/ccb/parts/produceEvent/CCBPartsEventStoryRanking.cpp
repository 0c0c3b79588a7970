// @file The main-story tab's ranking box.
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryRanking.h"

#include <cstdio>

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds the two labels of the ranking box and writes the point texts into them. Each setter does
// nothing while its label is unbound, so values given before the layout is loaded are lost, not
// kept for later.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsEventStoryRanking";

}  // namespace

CCBPartsEventStoryRanking::~CCBPartsEventStoryRanking() = default;

CCBPartsEventStoryRanking* CCBPartsEventStoryRanking::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventStoryRanking>(parent, reader);
}

bool CCBPartsEventStoryRanking::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbRankingPointLabel_")) return bindMember(m_rankingPointLabel, node, kSource);
  // The key is spelled "Nobel" while the member says "Novel"; the string has to match the layout,
  // so it must not be corrected on this side alone.
  if (isMemberName(name, "ccbNextNobelMessage_")) return bindMember(m_nextNovelMessage, node, kSource);
  return false;
}

void CCBPartsEventStoryRanking::setRankingPoint(unsigned points) {
  if (!m_rankingPointLabel) return;
  char text[32];
  std::snprintf(text, sizeof(text), "%d pt", static_cast<int>(points));
  m_rankingPointLabel->setString(text);
}

std::string CCBPartsEventStoryRanking::nextRewardText(unsigned points, int number) {
  char text[96];
  // With 1500 points and number 4 this gives "あと 1500 ptで第4話ゲット！".
  std::snprintf(text, sizeof(text), "あと %d ptで第%d話ゲット！", static_cast<int>(points), number);
  return text;
}

void CCBPartsEventStoryRanking::setNextReward(unsigned points, int number) {
  // Changes the text only; a message that was hidden stays hidden.
  if (m_nextNovelMessage) m_nextNovelMessage->setString(nextRewardText(points, number).c_str());
}

void CCBPartsEventStoryRanking::setNextRewardVisible(bool visible) {
  if (m_nextNovelMessage) m_nextNovelMessage->setVisible(visible);
}
