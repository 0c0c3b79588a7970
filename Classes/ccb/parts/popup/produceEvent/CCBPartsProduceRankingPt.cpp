// @file The ranking-point banner.
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPt.h"

#include <cstring>

#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPtDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Loads the banner's layout, binds the number part inside it and plays one timeline over it, then
// passes the end of that timeline on to the delegate. Loading hands this object to the animation
// manager as its delegate, so playAnimetion needs a loaded layout both to run the timeline and to
// hear of its end. The points go straight to the number part and do not wait for the timeline.
const char* const kSource = "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPt";
const char* const kTimeline = "pointBlue";

}  // namespace

CCBPartsProduceRankingPt* CCBPartsProduceRankingPt::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceRankingPt>(parent, reader);
}

// Takes this object out of the manager, so that a timeline still running cannot report its end to
// a destroyed banner.
CCBPartsProduceRankingPt::~CCBPartsProduceRankingPt() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsProduceRankingPt::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The number part is a layout of its own inside this one.
  if (reader && reader->getCCNodeLoaderLibrary()) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsProduceNumRanking",
                                                           CCBPartsProduceNumRankingBuilderLoader::loader());
  }
}

bool CCBPartsProduceRankingPt::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsProduceNumRanking")) return bindMember(m_number, node, kSource);
  return false;
}

void CCBPartsProduceRankingPt::playAnimetion(long points) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimeline);
  if (m_number) m_number->setNoAnimetion(points);
}

void CCBPartsProduceRankingPt::completedAnimationSequenceNamed(const char* name) {
  // Each sequence the manager finishes can arrive here, so other names are dropped. The null test
  // comes first because strcmp needs a real string.
  if (!name || std::strcmp(name, kTimeline) != 0) return;
  if (m_delegate) m_delegate->endRankingPointAnimetion();
}
