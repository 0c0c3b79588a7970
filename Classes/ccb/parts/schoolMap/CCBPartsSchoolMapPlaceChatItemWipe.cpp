// @file The reward item banner of a chat at a school-map place.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipe.h"

#include <string>

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipeDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows a reward item with an optional card frame and reports when one of its timelines ends.
// createFromCCB builds the banner from its layout; during loading, onAssignCCBMemberVariable binds
// the two sprites and onLoadCCB makes the banner the listener of the layout's animation manager.
// From then on playAnimation starts a timeline by name, and its end comes back through
// completedAnimationSequenceNamed and goes on to m_delegate.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipe";
}  // namespace

CCBPartsSchoolMapPlaceChatItemWipe* CCBPartsSchoolMapPlaceChatItemWipe::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPlaceChatItemWipe>(parent, reader);
}

CCBPartsSchoolMapPlaceChatItemWipe* CCBPartsSchoolMapPlaceChatItemWipe::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapPlaceChatItemWipe*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPlaceChatItemWipeBuilderLoader::loader()));
}

CCBPartsSchoolMapPlaceChatItemWipe::~CCBPartsSchoolMapPlaceChatItemWipe() {
  // The animation manager calls back into this object, so the link is cut here; a timeline that
  // ends later must not reach a destroyed banner.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolMapPlaceChatItemWipe::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader the manager stays null, and playAnimation then does nothing.
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsSchoolMapPlaceChatItemWipe::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteRewardItem")) return bindMember(m_rewardItem, node, kSource);
  if (isMemberName(name, "ccbSpriteRewardItemFrame")) return bindMember(m_rewardItemFrame, node, kSource);
  return false;
}

void CCBPartsSchoolMapPlaceChatItemWipe::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate && name) m_delegate->itemWipeAnimationEnded(name);
}

void CCBPartsSchoolMapPlaceChatItemWipe::playAnimation(const char* name) {
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsSchoolMapPlaceChatItemWipe::setRewardItemImage(const char* path, int cardId) {
  Zorvik::CCB::Parts::showLookedUpImage(m_rewardItem.get(), path);
  if (!m_rewardItemFrame) return;
  // Hidden first, so that the frame of an earlier item does not stay on when the new item has no
  // card (id 0) or its frame image is not found.
  m_rewardItemFrame->setVisible(false);
  if (cardId == 0) return;
  const std::string frame = Work::PvpDeckWork::getCardFramePath(cardId, 0);
  if (Zorvik::CCB::Parts::showFoundImage(m_rewardItemFrame.get(), frame.c_str())) m_rewardItemFrame->setVisible(true);
}
