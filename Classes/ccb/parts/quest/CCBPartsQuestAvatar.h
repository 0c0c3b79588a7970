// @file The player's avatar on the quest field: named timelines chained to their loops, and the
// attack's cancel marks reported to the owner.
#pragma once

#include <map>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsQuestAvatarDelegate;
class CCSprite;

class CCBPartsQuestAvatar : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  enum AnimId {
    kAnimNone = -1,
    kAnimStandby = 0,
    kAnimAttack01 = 1,
    kAnimAttack02 = 2,
    kAnimShortAttack02 = 3,
    kAnimAttack03 = 4,
    kAnimShortAttack03 = 5,
    kAnimFatigueIn = 6,
    kAnimFatigueLoop = 7,
    kAnimFatigueOut = 8,
    kAnimHappyIn = 9,
    kAnimHappyLoop = 10,
    kAnimChanceIn = 11,
    kAnimChanceLoop = 12,
    kAnimChanceAttack = 13,
    kAnimAllVisibleOff = 14,
    kAnimIn = 15,
    kAnimCount = 16,
  };

  static CCBPartsQuestAvatar* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsQuest" + prefix (one per chapter prefix); null when it cannot be read.
  static CCBPartsQuestAvatar* createFromCCB(const std::string& prefix);
  // The timeline of an id: "<none>" for -1, and for an unknown id after logging it.
  static const char* getAnimName(AnimId id);
  // The timeline that follows a finished one: the loops repeat, the in-timelines go to their
  // loops, "@all_visible_off" to none and everything else to "standby".
  static AnimId nextAnimation(AnimId finished);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // "cancel_input" and "cancel_point", the attack timelines' callback marks.
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Hides every effect node ("@all_visible_off"), then runs the id's timeline.
  void playAnimation(AnimId id, float tween = 0);
  void onCmdCancelInput(CCNode* sender = nullptr);
  void onCmdCancelPoint(CCNode* sender = nullptr);

  // Not retained.
  void setDelegate(CCBPartsQuestAvatarDelegate* delegate) { m_delegate = delegate; }
  // Played on entry; standby unless set before.
  void setInitAnimation(AnimId id) { m_initAnimation = id; }

  CCNode* getAvatarNode() const { return m_avatarNode.get(); }
  CCNode* getEnemyNode() const { return m_enemyNode.get(); }
  CCSprite* getEnemyFookNode() const { return m_enemyFookNode.get(); }
  CCNode* getCameraNode() const { return m_cameraNode.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBPartsQuestAvatarDelegate* m_delegate { nullptr };
  AnimId m_initAnimation { kAnimStandby };
  std::map<std::string, AnimId> m_animIds;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  engine::RetainPtr<CCNode> m_avatarNode;
  engine::RetainPtr<CCNode> m_enemyNode;
  engine::RetainPtr<CCSprite> m_enemyFookNode;
  engine::RetainPtr<CCNode> m_cameraNode;
};

class CCBPartsQuestAvatarBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestAvatarBuilderLoader, CCBPartsQuestAvatar, CCNodeLoader> {};
