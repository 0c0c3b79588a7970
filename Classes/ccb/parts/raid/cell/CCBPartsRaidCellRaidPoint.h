// @file The player's raid points as up to five marks, with a button for the owner.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidCellRaidPointDelegate;
class CCSprite;

class CCBPartsRaidCellRaidPoint : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellRaidPoint";
  static constexpr int kMarkCount = 5;

  static CCBPartsRaidCellRaidPoint* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellRaidPoint* createFromCCB();
  bool init() override { return CCNode::init(); }
  // Registers the tap-sound button's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Every mark hidden, then the first min(points, 5) shown.
  void setRaidPoint(int points);
  // Not retained.
  void setDelegate(CCBPartsRaidCellRaidPointDelegate* delegate) { m_delegate = delegate; }
  void buttonClicked(CCObject* sender, CCControlEvent event);

  CCSprite* getMark(int index) const { return index >= 0 && index < kMarkCount ? m_marks[index].get() : nullptr; }
  CCNode* getNode() const { return ccbNode_.get(); }

 private:
  CCBPartsRaidCellRaidPointDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> ccbNode_;
  engine::RetainPtr<CCSprite> m_marks[kMarkCount];
};

class CCBPartsRaidCellRaidPointBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellRaidPointBuilderLoader, CCBPartsRaidCellRaidPoint,
                                                   CCNodeLoader> {};
