// @file The crown lock popup's content.
#include "Classes/ccb/parts/pvpdeck/CCBPartsPopupCrownLock.h"

#include <string>

#include "Classes/Work/PvpWork/PvpDeckCrownWork.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills two labels bound from the layout: the held crowns are read each time the node enters the
// scene, while the needed crowns are whatever a caller last passed in.
constexpr const char* kSource = "CCBPartsPopupCrownLock.cpp";
}  // namespace

CCBPartsPopupCrownLock* CCBPartsPopupCrownLock::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPopupCrownLock>(parent, reader);
}

CCBPartsPopupCrownLock::~CCBPartsPopupCrownLock() = default;

bool CCBPartsPopupCrownLock::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "crown_")) return bindMember(m_crown, node, kSource);
  if (isMemberName(name, "needCrown_")) return bindMember(m_needCrown, node, kSource);
  return false;
}

void CCBPartsPopupCrownLock::onEnter() {
  // The base call comes first, as it passes the enter event on to the child nodes.
  CCNode::onEnter();
  if (m_crown) m_crown->setString(std::to_string(Work::PvpDeckCrownWork::getNowCrown()).c_str());
}

void CCBPartsPopupCrownLock::setUnlockCrown(int crowns) {
  // The number is not stored, so a call made before the label is bound has no effect.
  if (m_needCrown) m_needCrown->setString(std::to_string(crowns).c_str());
}
