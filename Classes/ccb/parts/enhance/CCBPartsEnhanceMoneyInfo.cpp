// @file The coin panel of the strengthening screens.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceMoneyInfo.h"

#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseContainer.h"
#include "Classes/core/LibString.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows two coin amounts and a percentage on three labels that the layout supplies. While the
// layout loads, onAssignCCBMemberVariable stores each node it recognises by name; the setters then
// write text into whichever labels were bound. A setter keeps no copy of its value, so calling one
// before its label is bound has no effect, even after binding.
const char* const kSource = "Classes/ccb/parts/enhance/CCBPartsEnhanceMoneyInfo";

void showGrouped(CCLabelTTF* label, unsigned int coin) {
  if (!label) return;
  // The longest 32-bit amount, "4,294,967,295", takes 13 characters and a terminator, so 32 bytes
  // leave room to spare.
  char text[32];
  const char* grouped = LibString::GetDigetStringLong(text, sizeof text, coin);
  label->setString(grouped ? grouped : "");
}

}  // namespace

// The bound members release themselves.
CCBPartsEnhanceMoneyInfo::~CCBPartsEnhanceMoneyInfo() = default;

CCBPartsEnhanceMoneyInfo* CCBPartsEnhanceMoneyInfo::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEnhanceMoneyInfo>(parent, reader);
}

bool CCBPartsEnhanceMoneyInfo::init() { return CCNode::init(); }

bool CCBPartsEnhanceMoneyInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // False tells the caller that this part did not take the variable.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCurrentCoin_")) return bindMember(m_labelCurrentCoin, node, kSource);
  if (isMemberName(name, "ccbLabelConsumeCoin_")) return bindMember(m_labelConsumeCoin, node, kSource);
  if (isMemberName(name, "ccbLabelPercent_")) return bindMember(m_labelPercent, node, kSource);
  return false;
}

void CCBPartsEnhanceMoneyInfo::setCurrentCoin(unsigned int coin) { showGrouped(m_labelCurrentCoin.get(), coin); }

void CCBPartsEnhanceMoneyInfo::setConsumeCoin(unsigned int coin) { showGrouped(m_labelConsumeCoin.get(), coin); }

void CCBPartsEnhanceMoneyInfo::setSkillLevelUp(float chance) {
  // The joined string lives until the end of this statement, so its c_str() stays valid throughout
  // the setString call.
  if (m_labelPercent) m_labelPercent->setString((CCBPartsEnhanceAskUseContainer::chanceText(chance) + "%").c_str());
}
