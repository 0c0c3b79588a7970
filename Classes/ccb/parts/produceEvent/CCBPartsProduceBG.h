// @file The produce play's background: its picture and the normal or high-tension timeline, the
// latter looping while high tension lasts.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCSprite;

class CCBPartsProduceBG : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  enum Kind : int { kNormal = 0, kHighTension = 1 };

  static CCBPartsProduceBG* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceBG() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The picture's texture on the sprite, its rectangle the texture's size; a missing file keeps it.
  void setBgImage(const char* file);
  // Plays "normal" or "hitension" when the kind changes.
  void playAnimation(int kind);
  // The owner ends high tension: "hitension" stops looping.
  void clearHighTension() { m_highTension = false; }
  bool isHighTension() const { return m_highTension; }

  CCSprite* getSprite() const { return m_sprite.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCSprite> m_sprite;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  int m_kind { -1 };
  bool m_highTension { false };
};

class CCBPartsProduceBGBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceBGBuilderLoader, CCBPartsProduceBG, CCNodeLoader> {};
