// @file The body of the school map's reward popup: the reward text.
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerSchoolMapReward.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Connects the reward text of a popup body to its layout. While the layout is read, the part
// becomes the delegate of the reader's animation manager and takes its label by member name.
// Afterwards setRewardLabel writes into that label. No button selectors are offered.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsContainerSchoolMapReward";

}  // namespace

CCBPartsContainerSchoolMapReward* CCBPartsContainerSchoolMapReward::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerSchoolMapReward>(parent, reader);
}

CCBPartsContainerSchoolMapReward* CCBPartsContainerSchoolMapReward::createFromCCB() {
  // The cast yields null when the loaded node is of another type, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsContainerSchoolMapReward*>(Util::loadCustomParts(kLayout, CCBPartsContainerSchoolMapRewardBuilderLoader::loader()));
}

CCBPartsContainerSchoolMapReward::~CCBPartsContainerSchoolMapReward() {
  // Otherwise the manager would keep a pointer to a destroyed delegate.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsContainerSchoolMapReward::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsContainerSchoolMapReward::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerSchoolMapReward::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsContainerSchoolMapReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Members meant for another target are refused, so they cannot replace this label.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelReward_")) return bindMember(m_rewardLabel, node, kSource);
  return false;
}

void CCBPartsContainerSchoolMapReward::setRewardLabel(const char* text) {
  // Null text is shown as an empty string. Before the label is bound the call does nothing, and
  // the text is not kept for later.
  if (m_rewardLabel) m_rewardLabel->setString(text ? text : "");
}
