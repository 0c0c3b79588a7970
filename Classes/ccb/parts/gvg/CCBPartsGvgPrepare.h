// @file The guild-battle versus panel: the player's team against the opponent's, laid over the
// battle screen before an attack is replayed.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsGvgTeam;

// Read from "CCBPartsGvgPrepare.ccbi" with the two teams "ccbPartsGvgTeamUser_" and
// "ccbPartsGvgTeamEnemy_". Entering fills them from the battle kept by the guild-battle manager;
// the end of any of its timelines is passed on by name to the delegate (the battle screen).
class CCBPartsGvgPrepare : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgPrepare";

  static CCBPartsGvgPrepare* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsGvgPrepare() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The player's name and battle cards against the opponent's name and cards.
  void InitializeData();
  void setDelegate(CCBAnimationManagerDelegate* delegate) { m_delegate = delegate; }

  CCBPartsGvgTeam* getUserTeam() const { return m_userTeam.get(); }
  CCBPartsGvgTeam* getEnemyTeam() const { return m_enemyTeam.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsGvgTeam> m_userTeam;
  engine::RetainPtr<CCBPartsGvgTeam> m_enemyTeam;
  CCBAnimationManagerDelegate* m_delegate { nullptr };
};

class CCBPartsGvgPrepareBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgPrepareBuilderLoader, CCBPartsGvgPrepare, CCNodeLoader> {};
