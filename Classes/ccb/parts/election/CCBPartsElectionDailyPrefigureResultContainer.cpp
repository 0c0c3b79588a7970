// @file The result panel of the daily ranking prediction.
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureResultContainer.h"

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/election/ElectionCharaIcon.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCSprite.h"

namespace {

// Shows each predicted student with the actual one and later stamps the slot as a hit or a miss.
// setData() stores the outcome in m_hits, places the icons and starts a delayed action on the
// predicted holder; when it fires, playStamp() finds the slot from the holder's tag. The tag and
// m_hits therefore have to be set before the delay ends, and the layout's nodes have to be bound
// before setData().
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureResultContainer";
constexpr int kSlots = ElectionPrefigureRules::kShownRows;

}  // namespace

CCBPartsElectionDailyPrefigureResultContainer::~CCBPartsElectionDailyPrefigureResultContainer() = default;

CCBPartsElectionDailyPrefigureResultContainer* CCBPartsElectionDailyPrefigureResultContainer::create(CCNode* parent,
                                                                                                    CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionDailyPrefigureResultContainer>(parent, reader);
}

CCBPartsElectionDailyPrefigureResultContainer* CCBPartsElectionDailyPrefigureResultContainer::createFromCCB() {
  return dynamic_cast<CCBPartsElectionDailyPrefigureResultContainer*>(
      Util::loadCustomParts("CCBPartsElectionDailyPrefigureResultContainer",
                            CCBPartsElectionDailyPrefigureResultContainerBuilderLoader::loader()));
}

bool CCBPartsElectionDailyPrefigureResultContainer::init() { return CCNode::init(); }
void CCBPartsElectionDailyPrefigureResultContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsElectionDailyPrefigureResultContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                              CCNode* node) {
  if (target != this) return false;
  // The name is offered to the slots, the predicted holders and the actual holders in turn, and
  // the first that takes it ends the search.
  return m_slots.bind(name, node, kSource) ||
         ElectionPrefigureSlots::bindHolder(m_predicted, name, "ccbNodePredicted", node, kSource) ||
         ElectionPrefigureSlots::bindHolder(m_actual, name, "ccbNodeActual", node, kSource);
}

void CCBPartsElectionDailyPrefigureResultContainer::placeIcon(CCNode* holder, int characterId, float width) {
  CCBPartsSSCharaIcon* icon = ElectionCharaIcon::placeIn(holder, characterId);
  if (!icon) return;
  const float faceWidth = icon->getFace()->getContentSize().width;
  // Scales the whole icon so that its face gets the wanted width: a face 100 wide with a target of
  // 50 gives 0.5. A face of zero width keeps its scale, which avoids a division by zero.
  if (faceWidth > 0) icon->setScale(width / faceWidth);
}

void CCBPartsElectionDailyPrefigureResultContainer::setData(int mode, const std::vector<Work::PrefigureResult>* results) {
  const size_t rows = results ? results->size() : 0;
  m_slots.show(ElectionPrefigureRules::resultTitle(mode), rows);
  for (int slot = 0; slot < kSlots && static_cast<size_t>(slot) < rows; ++slot) {
    const Work::PrefigureResult& row = (*results)[slot];
    // Kept in a member because the stamp plays after this call, when the caller's list may be
    // gone.
    m_hits[slot] = ElectionPrefigureRules::isHit(row);
    m_slots.showRank(slot, row.prefigureRanking);
    placeIcon(m_predicted[slot].get(), row.prefigureCharacterId, kPredictedWidth);
    placeIcon(m_actual[slot].get(), row.prefigureResultCharacterId, kActualWidth);
    // The predicted holder carries the delay, the cover and the stamp, so a slot without one gets
    // none of them.
    if (!m_predicted[slot]) continue;
    // CCCallFuncN passes only the node, so the slot's index travels in its tag.
    m_predicted[slot]->setTag(slot);
    m_predicted[slot]->runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(ElectionPrefigureRules::stampDelay(slot)),
        CCCallFuncN::create(this, callfuncN_selector(&CCBPartsElectionDailyPrefigureResultContainer::playStamp))));
  }
}

void CCBPartsElectionDailyPrefigureResultContainer::playStamp(CCNode* holder) {
  const int slot = holder ? holder->getTag() : -1;
  // Rejects a null holder and a tag outside the slots before m_hits is read.
  if (slot < 0 || slot >= kSlots) return;
  const bool hit = m_hits[slot];
  if (!hit) {
    CCSprite* cover = CCSprite::create();
    // If the image is not found the cover is left out, but the miss stamp below still plays.
    if (Zorvik::CCB::Parts::showLookedUpImage(cover, kMissCover)) {
      const float width = cover->getContentSize().width;
      if (width > 0) cover->setScale(kCoverWidth / width);
      // Black tints the image down to a dark shape, and opacity 0 lets CCFadeTo bring it in from
      // nothing after the wait.
      cover->setColor({ 0, 0, 0 });
      cover->setOpacity(0);
      const CCSize& size = holder->getContentSize();
      cover->setPosition(CCPoint(size.width / 2, size.height / 2));
      // Child order 1 keeps the cover under the stamp, which is added with order 2.
      holder->addChild(cover, 1, kCoverTag);
      cover->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kCoverWaitSeconds),
                                                        CCFadeTo::create(kCoverFadeSeconds, kCoverOpacity)));
    }
  }
  // Hits and misses use the same layout and differ only in the timeline run below.
  CCNode* stamp = Util::loadCustomParts(kStampLayout, CCNodeLoader::loader());
  if (!stamp) return;
  const CCSize& size = holder->getContentSize();
  stamp->setPosition(CCPoint(size.width / 2, size.height / 2));
  holder->addChild(stamp, 2, kStampTag);
  // The layout's root carries its animation manager as its user object; without one the stamp is
  // shown but not animated.
  if (auto* timelines = dynamic_cast<CCBAnimationManager*>(stamp->getUserObject())) {
    timelines->runAnimationsForSequenceNamed(hit ? kHitSequence : kMissSequence);
  }
}

CCNode* CCBPartsElectionDailyPrefigureResultContainer::getStamp(int index) const {
  // Null also comes back for a valid slot until playStamp() has added its stamp.
  if (index < 0 || index >= kSlots || !m_predicted[index]) return nullptr;
  return m_predicted[index]->getChildByTag(kStampTag);
}
