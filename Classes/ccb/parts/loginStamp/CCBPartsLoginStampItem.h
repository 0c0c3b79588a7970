// @file One cell of a stamp sheet or calendar: the reward picture, an optional frame and a stamp shown by timelines.
#pragma once

#include <string>

#include "Classes/Work/StampReward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsCardThumbnail;
class CCBReader;
class CCSprite;

// Read from "CCBPartsLoginStampItem.ccbi". A card reward shows in the card thumbnail, any other
// in the reward sprite, which keeps its square size; the stamp is the default one of the layout
// or a custom stamp layout put in its holder.
class CCBPartsLoginStampItem : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsLoginStampItem";
  // Animation types of playAnimation.
  enum EAnimationType { kStampingIdle = 0, kStamped = 1, kUnstamped = 2, kStamping = 3 };

  static CCBPartsLoginStampItem* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsLoginStampItem* createFromCCB();
  // The timeline of an animation type; "item_is_unstamped" for any other type.
  static const char* getAnimationName(int type);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setItemImage(const Work::StampReward& reward);
  void setFrameSprite(const char* image);
  void setStampImage(const char* layoutName);
  void playAnimation(int type);
  void setTimeLine(const char* name);

  CCSprite* getItemSprite() const { return m_getItem.get(); }
  CCBPartsCardThumbnail* getCardThumb() const { return m_cardThumb.get(); }
  CCNode* getStampAnimationNode() const { return m_stampAnimationNode.get(); }
  CCNode* getStampAnimation() const { return m_stampAnimation.get(); }
  CCNode* getFrameNode() const { return m_nodeFrame.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCSprite> m_getItem;
  engine::RetainPtr<CCBPartsCardThumbnail> m_cardThumb;
  engine::RetainPtr<CCNode> m_stampAnimationNode;
  engine::RetainPtr<CCNode> m_stampAnimation;
  engine::RetainPtr<CCNode> m_nodeFrame;
};

class CCBPartsLoginStampItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLoginStampItemBuilderLoader, CCBPartsLoginStampItem,
                                                   CCNodeLoader> {};
