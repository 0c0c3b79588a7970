// @file The guide character's speech window of the raid quest screens: a name and a typed-out text.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsMessageText;
class CCBPartsMessageTextDelegate;
class CCLabelTTF;

// "In" starts the text 0.25 s later or at the end of the timeline, whichever comes first, once;
// "Out" hides the text 0.1 s later and the window at the end of the timeline. A window closed
// before its text started leaves the text unstarted.
class CCBPartsRaidQuestMsgWindow : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  enum eANIME_TYPE { eANIME_TYPE_IDLE = 0, eANIME_TYPE_IN = 1, eANIME_TYPE_OUT = 2 };
  static constexpr float kTextStartDelay = 0.25f;
  static constexpr float kTextHideDelay = 0.1f;
  static constexpr float kUpdateTime = 0.04f;
  static constexpr float kFontSize = 12.0f;
  static constexpr float kTextDrop = 10.0f;

  static CCBPartsRaidQuestMsgWindow* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsRaidQuestMsgWindow"; null when it cannot be read.
  static CCBPartsRaidQuestMsgWindow* createFromCCB();
  ~CCBPartsRaidQuestMsgWindow() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // "In"; a given name goes to the label, the text part takes the text and shows.
  void start(const char* name, const char* text);
  // A given name goes to the label; the text part takes the text and types it at once.
  void changeLabel(const char* name, const char* text);
  void changeCharaName(const char* name);
  void messageAllDraw();
  // "Out".
  void close();
  void playAnimetion(eANIME_TYPE type);
  // Told when the text has been typed out; not retained.
  void setMessageDelegate(CCBPartsMessageTextDelegate* delegate);

  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCBPartsMessageText* getMessageText() const { return m_messageText.get(); }
  bool isTextStarted() const { return m_textStarted; }

 private:
  void setName(const char* name);
  void setUpText();
  // Starts the text of the last "In", once.
  void startText(float dt = 0);
  void hideText(float dt);

  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCBPartsMessageText> m_messageText;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  bool m_textStarted { false };
  bool m_textPending { false };
  bool m_textSetUp { false };
};

class CCBPartsRaidQuestMsgWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidQuestMsgWindowBuilderLoader, CCBPartsRaidQuestMsgWindow,
                                                   CCNodeLoader> {};
