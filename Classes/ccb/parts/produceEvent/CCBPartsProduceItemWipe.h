// @file The produce play's item wipe: the premium item or the talk without it sweeping in, and
// the memory reward coming in and going.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsProduceItemWipeDelegate;
class CCSprite;

class CCBPartsProduceItemWipe : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  enum Timeline : int { kItem = 0, kYell = 1, kOmoideReward = 2, kOmoideRewardOut = 3, kTimelineCount = 4 };

  static CCBPartsProduceItemWipe* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceItemWipe() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceItemWipeDelegate* delegate) { m_delegate = delegate; }
  void setPresentItemImage(const char* file);
  // The reward's image, with its card's frame for a card.
  void setRewardItemImage(const char* file, int cardId);
  void playAnimation(int timeline);

  CCSprite* getPresentItem() const { return m_presentItem.get(); }
  CCSprite* getRewardItem() const { return m_rewardItem.get(); }
  CCSprite* getRewardItemFrame() const { return m_rewardItemFrame.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCSprite> m_presentItem;
  engine::RetainPtr<CCSprite> m_rewardItem;
  engine::RetainPtr<CCSprite> m_rewardItemFrame;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceItemWipeDelegate* m_delegate { nullptr };
};

class CCBPartsProduceItemWipeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceItemWipeBuilderLoader, CCBPartsProduceItemWipe,
                                                   CCNodeLoader> {};
