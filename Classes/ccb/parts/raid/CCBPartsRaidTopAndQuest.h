// @file The two-button part other raid screens place in their layouts to go to the raid top or
// to the quest list (the rescue raid's in rescue mode).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsRaidTopAndQuest : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kRaidTopScene = 14000;
  static constexpr int kRaidQuestSelectScene = 14004;
  static constexpr int kReverseOffset = 500;

  static CCBPartsRaidTopAndQuest* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // The part binds none of the embedding layout's members.
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }

  // To 14000, or 14500 in rescue mode.
  void eventTopBtnClicked(CCObject* sender, CCControlEvent event);
  // To 14004, or 14504 in rescue mode.
  void eventQuestBtnClicked(CCObject* sender, CCControlEvent event);

  void setReverse(bool reverse) { m_reverse = reverse; }
  bool isReverse() const { return m_reverse; }

 private:
  bool m_reverse { false };
};

class CCBPartsRaidTopAndQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidTopAndQuestBuilderLoader, CCBPartsRaidTopAndQuest,
                                                   CCNodeLoader> {};
