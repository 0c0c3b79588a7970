// @file The message board of the school map: its speaker swings while the message shows, then it leaves.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsSchoolMapBoard.ccbi" with the members "ccbSpriteSpeaker", "ccbLabelMessage",
// "ccbCtlBtnClose_", the selector "close:" and the timelines "In" and "Out".
class CCBPartsSchoolMapBoard : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eAnimeType { kAnimeIn = 1, kAnimeOut = 2 };
  static constexpr const char* kLayout = "CCBPartsSchoolMapBoard";
  static constexpr int kSwings = 8;
  static constexpr float kSwingSeconds = 0.5f;
  static constexpr float kSwingDegrees = 25.0f;

  static CCBPartsSchoolMapBoard* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapBoard* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setMessage(const char* text);
  void playAnimation(eAnimeType type);
  // Eight swings of the speaker (-25 degrees, half a second, +25 degrees, half a second), then "Out".
  void idleAnim();
  void autoOut();
  void close(CCObject* sender, CCControlEvent event);

  CCSprite* getSpeaker() const { return m_speaker.get(); }
  CCLabelTTF* getMessageLabel() const { return m_message.get(); }
  CCControlButton* getCloseButton() const { return m_close.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCSprite> m_speaker;
  engine::RetainPtr<CCLabelTTF> m_message;
  engine::RetainPtr<CCControlButton> m_close;
};

class CCBPartsSchoolMapBoardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapBoardBuilderLoader, CCBPartsSchoolMapBoard, CCNodeLoader> {};
