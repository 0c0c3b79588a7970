// @file The navigator's voiced message on the dice board: a line of the running event for the
// situation, picked at random, with its background, voice and emotion.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMessageDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsDiceComaEmotion;
class CCLabelTTF;
class CCSprite;
struct MDicegameVoice;

// Read from "CCBPartsDiceMessage.ccbi".
class CCBPartsDiceMessage : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMessage";
  static constexpr const char* kTimeline = "Default Timeline";

  static CCBPartsDiceMessage* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMessage* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsDiceMessageDelegate* delegate) { m_delegate = delegate; }
  // Plays the layout's timeline and shows one of the running event's lines for the category.
  void showDiceMessage(eDiceMessageVoiceCategoryType category);

  eDiceMessageVoiceCategoryType getCategory() const { return m_category; }
  CCSprite* getSpriteMessageBG() const { return m_background.get(); }
  CCLabelTTF* getLabelMessage() const { return m_label.get(); }
  CCBPartsDiceComaEmotion* getEmotion() const { return m_emotion.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void showRow(const MDicegameVoice& row);
  void showBackground(const char* imgPath);
  static void playVoice(int voiceId);

  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCLabelTTF> m_label;
  engine::RetainPtr<CCBPartsDiceComaEmotion> m_emotion;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceMessageDelegate* m_delegate { nullptr };
  eDiceMessageVoiceCategoryType m_category { eDiceMessageVoiceCategoryType_3001 };
};

class CCBPartsDiceMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMessageBuilderLoader, CCBPartsDiceMessage, CCNodeLoader> {};
