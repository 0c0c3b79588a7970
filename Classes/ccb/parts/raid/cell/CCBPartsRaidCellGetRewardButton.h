// @file The raid result's button that opens the present box.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCControlButton;

class CCBPartsRaidCellGetRewardButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellGetRewardButton";

  static CCBPartsRaidCellGetRewardButton* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellGetRewardButton* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // Registers the tap-sound button's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The button takes touches before the scroll list that holds the part.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Opens the present box on the running scene, which fetches its unopened presents again.
  void buttonClicked(CCObject* sender, CCControlEvent event);
  CCControlButton* getButton() const { return ccbButton_.get(); }

 private:
  engine::RetainPtr<CCControlButton> ccbButton_;
};

class CCBPartsRaidCellGetRewardButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellGetRewardButtonBuilderLoader,
                                                   CCBPartsRaidCellGetRewardButton, CCNodeLoader> {};
