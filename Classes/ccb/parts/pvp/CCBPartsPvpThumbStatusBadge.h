// @file The badge of one status beside a card on the replay field: the status image, "×" and
// the number of its stacks; it plays the cure's success or failure.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"

class CCBAnimationManager;
class CCBPartsPvpThumbStatusBadgeDelegate;
class CCBReader;

class CCBPartsPvpThumbStatusBadge : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpThumbStatusBadge";

  static CCBPartsPvpThumbStatusBadge* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPvpThumbStatusBadge* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Any timeline but "Default Timeline" ends a cure: the delegate is told.
  void completedAnimationSequenceNamed(const char* name) override;

  // "ui_pvp_badge_skill_<word>_base.png", "..._cross.png" and "..._number_%02d.png".
  void setStatus(int status, int number);
  int getStatus() const { return m_status; }
  int getNumber() const { return m_number; }
  // "CureSuccess" or "CureFailed".
  void playCure(bool cured);
  // Not retained.
  void setDelegate(CCBPartsPvpThumbStatusBadgeDelegate* delegate) { m_delegate = delegate; }

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  CCSprite* getSpriteNumber() const { return m_numberSprite.get(); }

 private:
  int m_status{ 0 };
  int m_number{ 0 };
  CCBPartsPvpThumbStatusBadgeDelegate* m_delegate{ nullptr };
  CCBAnimationManager* m_animationManager{ nullptr };  // the reader's, not retained
  engine::RetainPtr<CCSprite> m_badge;
  engine::RetainPtr<CCSprite> m_cross;
  engine::RetainPtr<CCSprite> m_numberSprite;
};

class CCBPartsPvpThumbStatusBadgeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpThumbStatusBadgeBuilderLoader,
                                                   CCBPartsPvpThumbStatusBadge, CCNodeLoader> {};
