// @file The navigator line at the top of the quest area list.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCControl;
class CCLabelTTF;

// Its button has no receiver, so a tap does nothing.
class CCBPartsCellQuestAreaListNavi : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCellQuestAreaListNavi* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellQuestAreaListNavi".
  static CCBPartsCellQuestAreaListNavi* createFromCCB();
  ~CCBPartsCellQuestAreaListNavi() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Logs each of the two members the layout did not bind.
  void onEnter() override;

  void setNaviText(const char* text);
  void onPressedButton(CCObject* sender, CCControlEvent event);
  CCLabelTTF* getNaviText() const { return m_naviText.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_naviText;
  engine::RetainPtr<CCControl> m_naviButton;
};

class CCBPartsCellQuestAreaListNaviBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellQuestAreaListNaviBuilderLoader,
                                                   CCBPartsCellQuestAreaListNavi, CCNodeLoader> {};
