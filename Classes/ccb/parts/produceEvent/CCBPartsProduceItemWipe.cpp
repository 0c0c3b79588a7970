// @file The produce play's item wipe.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipe.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipeDelegate.h"
#include "Classes/ccb/parts/produceEvent/ProduceItemImage.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the item and reward images and plays one of four named timelines, telling the delegate
// when one ends. The part makes itself the delegate of the reader's animation manager, so a
// finished timeline arrives in completedAnimationSequenceNamed. playAnimation calls the same
// method itself when the timeline cannot be played, so the owner handles both cases in one place.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipe";
// The order follows the Timeline enum. The delegate receives these names too, so renaming one also
// affects owners that compare them.
const char* const kTimelines[CCBPartsProduceItemWipe::kTimelineCount] = { "Item", "yell", "omoideReward",
                                                                          "omoideRewardout" };

}  // namespace

CCBPartsProduceItemWipe* CCBPartsProduceItemWipe::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceItemWipe>(parent, reader);
}

CCBPartsProduceItemWipe::~CCBPartsProduceItemWipe() {
  // Unhooks this part, so that a timeline ending later does not call into a destroyed object.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsProduceItemWipe::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader there is no manager, and playAnimation then reports the end at once.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceItemWipe::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpritePresentItem")) return bindMember(m_presentItem, node, kSource);
  if (isMemberName(name, "ccbSpriteRewardItem")) return bindMember(m_rewardItem, node, kSource);
  if (isMemberName(name, "ccbSpriteRewardItemFrame")) return bindMember(m_rewardItemFrame, node, kSource);
  return false;
}

void CCBPartsProduceItemWipe::setPresentItemImage(const char* file) {
  Zorvik::CCB::Parts::showLookedUpImage(m_presentItem.get(), file);
}

void CCBPartsProduceItemWipe::setRewardItemImage(const char* file, int cardId) {
  ProduceItemImage::show(m_rewardItem.get(), m_rewardItemFrame.get(), file, cardId);
}

// The delegate may be called before this returns, when the layout lacks the timeline, so an owner
// has to set its own state before the call.
void CCBPartsProduceItemWipe::playAnimation(int timeline) {
  // A value out of range, such as 4, is dropped without any end being reported, unlike a missing
  // timeline.
  if (timeline < 0 || timeline >= kTimelineCount) return;
  if (m_animationManager && m_animationManager->hasSequenceNamed(kTimelines[timeline])) {
    m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
    // Here the manager reports the end later; falling through would report it twice.
    return;
  }
  // A layout without the timeline ends it at once, so the owner's flow goes on.
  completedAnimationSequenceNamed(kTimelines[timeline]);
}

// Passes on whatever name the manager gives, so the owner should check the name rather than assume
// its last request ended.
void CCBPartsProduceItemWipe::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate) m_delegate->endItemWipeAnimation(this, name);
}
