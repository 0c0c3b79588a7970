// @file A point label panel of the PvP event popups.
#include "Classes/ccb/parts/container/CCBPartsContainerPvpEventReward.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Builds a panel from its layout and fills its point label. Loading the layout binds a node and a
// label by name; setData then writes to whatever was bound, so it has no effect before the label
// is there. The label's present width and the node's present position are the only state that
// carries over from one text to the next.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerPvpEventReward";
}  // namespace

CCBPartsContainerPvpEventReward* CCBPartsContainerPvpEventReward::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerPvpEventReward>(parent, reader);
}

CCBPartsContainerPvpEventReward* CCBPartsContainerPvpEventReward::createFromCCB() {
  return dynamic_cast<CCBPartsContainerPvpEventReward*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerPvpEventRewardBuilderLoader::loader()));
}

bool CCBPartsContainerPvpEventReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPointNode_")) return bindMember(m_pointNode, node, kSource);
  if (isMemberName(name, "ccbPointLabel_")) return bindMember(m_pointLabel, node, kSource);
  return false;
}

// The shift is measured against the text shown before, so repeated calls do not drift: label
// widths 40, 100, 80 move the node by +30 and then by -10, in sum half of 80 - 40.
void CCBPartsContainerPvpEventReward::setData(const std::string& text) {
  if (!m_pointLabel) return;
  const float before = m_pointLabel->getContentSize().width;
  m_pointLabel->setString((text + " pt").c_str());
  const float growth = m_pointLabel->getContentSize().width - before;
  if (m_pointNode) m_pointNode->setPositionX(m_pointNode->getPositionX() + growth / 2);
}

CCBPartsContainerPvpEventReward::~CCBPartsContainerPvpEventReward() = default;
