// @file The full-screen opening of a quest chapter: the book caption, then the title with its voice.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBReader;
class CCControlButton;
class CCBSceneQuestOpeningZvDelegate;

// Read from "CCBSceneQuestOpeningZv.ccbi". playAnimation(n) places the captions of number n and
// runs "Book", which the layout chains to "Title"; the title voice plays from the
// "titleVoiceCallback" keyframe while "Title" runs. The end of "Title" and the skip button
// ("pressedNext:") report to the delegate; the owner removes the panel.
class CCBSceneQuestOpeningZv : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneQuestOpeningZv";
  static constexpr const char* kBookTimeline = "Book";
  static constexpr const char* kTitleTimeline = "Title";
  static constexpr const char* kVoicePrefix = "QUEST_TITLE_";
  // The child moved to y = kTitleBaseY when the panel enters.
  static constexpr int kTitleBaseTag = 777;
  static constexpr float kTitleBaseY = 120.0f;

  static CCBSceneQuestOpeningZv* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBSceneQuestOpeningZv* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBSceneQuestOpeningZvDelegate* delegate) { m_delegate = delegate; }
  void playAnimation(int number);
  float getAnimationDuration() const { return 15.0f; }
  int getNumber() const { return m_number; }

  void pressedSkipButton(CCObject* sender, unsigned int event);
  void titleVoiceCallback(CCNode* sender);

  CCNode* getBookTeropNode() const { return m_bookTeropNode.get(); }
  CCNode* getTitleTeropNode() const { return m_titleTeropNode.get(); }
  CCControlButton* getSkipButton() const { return m_skip.get(); }

 private:
  void report();

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBSceneQuestOpeningZvDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_bookTeropNode;
  engine::RetainPtr<CCNode> m_titleTeropNode;
  engine::RetainPtr<CCControlButton> m_skip;
  int m_number { -1 };
  bool m_skipRaised { false };  // the tall-screen lift is made on the first entry only
};

class CCBSceneQuestOpeningZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestOpeningZvBuilderLoader, CCBSceneQuestOpeningZv,
                                                   CCNodeLoader> {};
