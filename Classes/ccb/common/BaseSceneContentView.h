// @file The content view of a feature screen: an inner header above a plain content node.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsInnerHeader;

// Makes the loaders of the footer, the status header and the inner header known to its layout.
// On entering it stretches to a tall screen and takes the inner header's back presses: back to
// the scene left last, or home when none has been left yet.
class BaseSceneContentView : public CCNode, public CCBMemberVariableAssigner, public CCBPartsInnerHeaderDelegate {
 public:
  static BaseSceneContentView* create(CCNode* parent, CCBReader* reader);
  ~BaseSceneContentView() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void backButtonClicked(CCObject* sender) override;

  void onEnter() override;

  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCNode* getContentNode() const { return ccbNodeContent_.get(); }

 protected:
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCNode> ccbNodeContent_;
};

class BaseSceneContentViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<BaseSceneContentViewBuilderLoader, BaseSceneContentView, CCNodeLoader> {};
