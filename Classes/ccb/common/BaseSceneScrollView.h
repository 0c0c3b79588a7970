// @file The content view of a feature screen whose body scrolls: an inner header above a scroll view.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsInnerHeader;
class CCScrollView;

// As the plain content view, with a scroll view for the body. On entering it stretches to a
// tall screen, scrolls to the top, and takes the inner header's back presses: back to the scene
// left last; nothing when none has been left yet.
class BaseSceneScrollView : public CCNode, public CCBMemberVariableAssigner, public CCBPartsInnerHeaderDelegate {
 public:
  static BaseSceneScrollView* create(CCNode* parent, CCBReader* reader);
  ~BaseSceneScrollView() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void backButtonClicked(CCObject* sender) override;

  void onEnter() override;

  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCScrollView* getScrollView() const { return ccbScrollView_.get(); }

 protected:
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCScrollView> ccbScrollView_;
};

class BaseSceneScrollViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<BaseSceneScrollViewBuilderLoader, BaseSceneScrollView, CCNodeLoader> {};
