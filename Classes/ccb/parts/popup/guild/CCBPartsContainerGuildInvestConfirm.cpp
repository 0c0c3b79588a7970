// @file The guild investment confirmation.
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildInvestConfirm.h"

#include <string>

#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a confirmation panel with an investment question and four coin amounts. While the layout
// loads, onAssignCCBMemberVariable matches each node's name to a label field; later setData writes
// its arguments into the labels that were bound. The panel has no handlers of its own, so both
// selector resolvers answer null. Nothing is computed or stored here beyond the labels.
const char* const kSource = "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildInvestConfirm";

void showNumber(CCLabelTTF* label, unsigned int value) {
  // A label the layout lacks is skipped, so one missing node doesn't stop the others. The number
  // is plain decimal without separators: 12000 shows as "12000".
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

CCBPartsContainerGuildInvestConfirm::~CCBPartsContainerGuildInvestConfirm() = default;

CCBPartsContainerGuildInvestConfirm* CCBPartsContainerGuildInvestConfirm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerGuildInvestConfirm>(parent, reader);
}

bool CCBPartsContainerGuildInvestConfirm::init() { return CCNode::init(); }
void CCBPartsContainerGuildInvestConfirm::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsContainerGuildInvestConfirm::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}
SEL_CCControlHandler CCBPartsContainerGuildInvestConfirm::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsContainerGuildInvestConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names count only when this panel is the assignment's target; false tells the caller that the
  // variable wasn't taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelConfirm_")) return bindMember(m_labelConfirm, node, kSource);
  if (isMemberName(name, "ccbLabelGuildHoldingBefore_")) return bindMember(m_guildBefore, node, kSource);
  if (isMemberName(name, "ccbLabelGuildHoldingAfter_")) return bindMember(m_guildAfter, node, kSource);
  if (isMemberName(name, "ccbLabelMyHoldingBefore_")) return bindMember(m_myBefore, node, kSource);
  if (isMemberName(name, "ccbLabelMyHoldingAfter_")) return bindMember(m_myAfter, node, kSource);
  return false;
}

// The caller works out the "after" values; nothing here checks them against the amount. Investing
// 500 with 1200 guild coins and 800 own coins takes the call (500, 1200, 1700, 800, 300). Values
// passed before the labels are bound are lost, as no copy is kept.
void CCBPartsContainerGuildInvestConfirm::setData(unsigned int amount, unsigned int guildBefore,
                                                  unsigned int guildAfter, unsigned int myBefore,
                                                  unsigned int myAfter) {
  if (m_labelConfirm) m_labelConfirm->setString((std::to_string(amount) + "コインを投資しますか？").c_str());
  showNumber(m_guildBefore.get(), guildBefore);
  showNumber(m_guildAfter.get(), guildAfter);
  showNumber(m_myBefore.get(), myBefore);
  showNumber(m_myAfter.get(), myAfter);
}
