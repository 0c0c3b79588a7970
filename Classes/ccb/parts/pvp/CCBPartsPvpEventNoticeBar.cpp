// @file The bar of the PvP top page that names the running event.
#include "Classes/ccb/parts/pvp/CCBPartsPvpEventNoticeBar.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

// Takes the title label from the layout by its member name and writes the event's text into it;
// text set while no label is bound is dropped.
CCBPartsPvpEventNoticeBar* CCBPartsPvpEventNoticeBar::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpEventNoticeBar>(parent, reader);
}

bool CCBPartsPvpEventNoticeBar::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !Zorvik::CCB::Parts::isMemberName(name, "ccbEventTitleLabel_")) return false;
  return Zorvik::CCB::Parts::bindMember(m_label, node, "CCBPartsPvpEventNoticeBar.cpp");
}

void CCBPartsPvpEventNoticeBar::setEventNoticeString(const char* text) {
  // A null text clears the label, so setString gets a valid string either way.
  if (m_label) m_label->setString(text ? text : "");
}
