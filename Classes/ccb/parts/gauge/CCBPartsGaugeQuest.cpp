// @file The quest gauge: an empty shell whose layout button does nothing.
#include "Classes/ccb/parts/gauge/CCBPartsGaugeQuest.h"

CCBPartsGaugeQuest* CCBPartsGaugeQuest::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGaugeQuest>(parent, reader);
}

bool CCBPartsGaugeQuest::init() { return CCNode::init(); }

void CCBPartsGaugeQuest::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsGaugeQuest::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGaugeQuest::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (Zorvik::CCB::Parts::isMemberName(name, "btnClicked")) return cccontrol_selector(&CCBPartsGaugeQuest::btnClicked);
  return nullptr;
}

bool CCBPartsGaugeQuest::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

void CCBPartsGaugeQuest::btnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {}
