// @file The enemy figure of the quest walk: its effect action, and the colour and opacity of the
// node it stands in copied down its tree every frame, so that it follows that node's fades.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestAvatarAction;

class CCBPartsQuestEnemyZv : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsQuestEnemyZv* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  // Registers the loader of its action.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void update(float dt) override;

  void playAnimation(float tween = 0);
  CCBPartsQuestAvatarAction* getEnemyNode() const { return m_enemyNode.get(); }

 private:
  static void copyColorAndOpacity(CCNode* node, const ccColor3B& color, GLubyte opacity);

  engine::RetainPtr<CCBPartsQuestAvatarAction> m_enemyNode;
};

class CCBPartsQuestEnemyZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestEnemyZvBuilderLoader, CCBPartsQuestEnemyZv, CCNodeLoader> {};
