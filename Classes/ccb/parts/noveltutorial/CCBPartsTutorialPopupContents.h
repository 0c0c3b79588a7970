// @file The content of the tutorial's name confirmation and introduction popups: one name label.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsTutorialPopupContents.ccbi" (the name confirmation) or another layout of the
// same class (the partner choice's introduction, "CCBPartsTutorialCharaSelectContainer").
class CCBPartsTutorialPopupContents : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialPopupContents";

  static CCBPartsTutorialPopupContents* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialPopupContents* createFromCCB(const char* layout = kLayout);

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setUserName(std::string name);
  CCLabelTTF* getNameLabel() const { return m_name.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_name;
};

class CCBPartsTutorialPopupContentsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialPopupContentsBuilderLoader,
                                                   CCBPartsTutorialPopupContents, CCNodeLoader> {};
