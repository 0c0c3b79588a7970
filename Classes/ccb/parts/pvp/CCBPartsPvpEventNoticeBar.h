// @file The bar of the PvP top page that names the running event.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"

// Timeline part around one label: the layout hands the label over through
// onAssignCCBMemberVariable, and from then on setEventNoticeString can change its text.
class CCBPartsPvpEventNoticeBar : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpEventNoticeBar* create(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void setEventNoticeString(const char* text);
  // Null until the layout has bound the label; the bar keeps its own reference, so the caller just
  // borrows the pointer.
  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_label;
};

class CCBPartsPvpEventNoticeBarBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpEventNoticeBarBuilderLoader, CCBPartsPvpEventNoticeBar,
                                                   CCNodeLoader> {};
