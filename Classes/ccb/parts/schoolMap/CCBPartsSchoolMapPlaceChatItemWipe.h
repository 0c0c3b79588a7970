// @file The reward item banner of a chat at a school-map place.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsSchoolMapPlaceChatItemWipeDelegate;
class CCBReader;
class CCSprite;

// Read from "CCBPartsSchoolMapPlaceChatItemWipe.ccbi": the sprites "ccbSpriteRewardItem" and
// "ccbSpriteRewardItemFrame". Every finished timeline goes to the delegate.
class CCBPartsSchoolMapPlaceChatItemWipe : public CCNode,
                                          public CCBMemberVariableAssigner,
                                          public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPlaceChatItemWipe";

  static CCBPartsSchoolMapPlaceChatItemWipe* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapPlaceChatItemWipe* createFromCCB();
  ~CCBPartsSchoolMapPlaceChatItemWipe() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsSchoolMapPlaceChatItemWipeDelegate* delegate) { m_delegate = delegate; }
  void playAnimation(const char* name);
  // The item's image from the resource store; the frame stays hidden unless `cardId` is not 0
  // and that card's frame image is found.
  void setRewardItemImage(const char* path, int cardId);

  CCSprite* getRewardItem() const { return m_rewardItem.get(); }
  CCSprite* getRewardItemFrame() const { return m_rewardItemFrame.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolMapPlaceChatItemWipeDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_rewardItem;
  engine::RetainPtr<CCSprite> m_rewardItemFrame;
};

class CCBPartsSchoolMapPlaceChatItemWipeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPlaceChatItemWipeBuilderLoader,
                                                   CCBPartsSchoolMapPlaceChatItemWipe, CCNodeLoader> {};
