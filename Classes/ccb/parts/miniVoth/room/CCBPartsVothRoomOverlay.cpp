// @file The shape of the room's thin overlays.
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomOverlay.h"

#include <cstring>

#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

// Follows an overlay from layout load to removal: loading makes it the delegate of its animation
// manager, playOutAnime starts "out", and the end of that sequence takes it off its parent. Other
// sequences may end without effect.
CCBPartsVothRoomOverlay::~CCBPartsVothRoomOverlay() {
  // Clears the link only while it still points here, so a delegate set later by others is kept.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsVothRoomOverlay::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsVothRoomOverlay::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLayerColorBg_")) return bindMember(m_background, node, m_source);
  return false;
}

void CCBPartsVothRoomOverlay::completedAnimationSequenceNamed(const char* name) {
  if (name && std::strcmp(name, "out") == 0) removeFromParent();
}

void CCBPartsVothRoomOverlay::playOutAnime() {
  if (m_animationManager) {
    m_animationManager->runAnimationsForSequenceNamed("out");
    return;
  }
  // Without a timeline there is nothing to wait for.
  removeFromParent();
}

void CCBPartsVothRoomOverlay::growHeight(CCNode* node) {
  if (!node) return;
  const CCSize size = node->getContentSize();
  // The width stays; a height of 100 becomes 164.
  node->setContentSize(CCSize(size.width, size.height + kTallGrowth));
}
