// @file The common ground of the two material confirmations.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseContainer.h"

#include <sstream>

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds the nodes that both confirmations share and turns the numbers into their texts. A derived
// class calls showCommon with its own wording once the layout has bound the labels; a label that
// is not bound is skipped. The warning label, the second coin label and the centering node are
// only bound here, and their contents are left to others.
const char* const kSource = "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseContainer";

}  // namespace

// The bound members release themselves.
CCBPartsEnhanceAskUseContainer::~CCBPartsEnhanceAskUseContainer() = default;

bool CCBPartsEnhanceAskUseContainer::init() { return CCNode::init(); }

bool CCBPartsEnhanceAskUseContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCoinCentering_")) return bindMember(m_nodeCoinCentering, node, kSource);
  if (isMemberName(name, "ccbPartsLabelCoin_")) return bindMember(m_labelCoin, node, kSource);
  if (isMemberName(name, "ccbPartsLabelSkillupNumber_")) return bindMember(m_labelSkillupNumber, node, kSource);
  if (isMemberName(name, "ccbPartsSelectMessage_")) return bindMember(m_selectMessage, node, kSource);
  if (isMemberName(name, "ccbPartsSelectWarning_")) return bindMember(m_selectWarning, node, kSource);
  if (isMemberName(name, "ccbPartsLabelCoinEtc_")) return bindMember(m_labelCoinEtc, node, kSource);
  return false;
}

std::string CCBPartsEnhanceAskUseContainer::chanceText(float chance) {
  std::ostringstream text;
  // A default stream keeps six significant digits and drops trailing zeros: 33.333332 gives
  // "33.3333".
  text << static_cast<double>(chance);
  return text.str();
}

void CCBPartsEnhanceAskUseContainer::showCommon(unsigned int coin, float chance, unsigned int count,
                                                const char* unitMessage) {
  if (m_labelCoin) m_labelCoin->setString(std::to_string(coin).c_str());
  if (m_labelSkillupNumber) m_labelSkillupNumber->setString(chanceText(chance).c_str());
  // The wording follows the count without a space: 3 with "人の生徒が選択されています。" gives
  // "3人の生徒が選択されています。". unitMessage must not be null.
  if (m_selectMessage) m_selectMessage->setString((std::to_string(count) + unitMessage).c_str());
}
