// @file The interior shop's plain popup content: a top and a bottom text.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Read from "CCBPartsVothInteriorCommonContainer". GL thread.
class CCBPartsVothInteriorCommonContainer : public CCNode,
                                            public CCBSelectorResolver,
                                            public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorCommonContainer";

  static CCBPartsVothInteriorCommonContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorCommonContainer* createFromCCB();
  // Read and filled with both texts; null when the layout cannot be read.
  static CCBPartsVothInteriorCommonContainer* createWithTexts(const char* top, const char* bottom);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setTextTop(const char* text);
  void setTextBottom(const char* text);
  CCLabelTTF* getLabelTop() const { return m_top.get(); }
  CCLabelTTF* getLabelBottom() const { return m_bottom.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_top;
  engine::RetainPtr<CCLabelTTF> m_bottom;
};

class CCBPartsVothInteriorCommonContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorCommonContainerBuilderLoader,
                                                   CCBPartsVothInteriorCommonContainer, CCNodeLoader> {};
