// @file The wish quest's message window: the event character's line for a situation, typed out
// with its voice.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishCommon.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsMessageText;
class CCBPartsWishQuestMsgWindowDelegate;
class CCLabelTTF;

// The line is the first MWishVoice row of the running wish event with the situation and rarity;
// its voice plays when the row's voice has an MVoice row. The end of the typing is reported once
// per line, whether it typed out or was shown whole.
class CCBPartsWishQuestMsgWindow : public CCNode,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsMessageTextDelegate,
                                   public SoundManagerForAdx2Delegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestMsgWindow";
  static constexpr float kDefaultSecondsPerCharacter = 0.05f;
  static constexpr const char* kNoLine = "Assert failed: セリフが見つからない wishSituationType:%d,wishRarityType:%d";
  enum eWishMsgWindowAnimType { kDefault = 0, kIn = 1, kOut = 2, kIdle = 3 };

  static CCBPartsWishQuestMsgWindow* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishQuestMsgWindow() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;
  void endMessage() override;

  // The name label shows the MCharacter name of that id (empty without a row).
  void setCharacter(int characterId);
  void playMessage(WishCommon::eWishSituationType situation, WishCommon::eWishItemRarityType rarity);
  // Shows the whole line at once and reports its end.
  void messageAllDraw();
  // "Out" also empties the text; the window hides when "Out" has ended.
  void playAnimation(eWishMsgWindowAnimType type);

  void setDelegate(CCBPartsWishQuestMsgWindowDelegate* delegate) { m_delegate = delegate; }
  WishCommon::eWishSituationType getSituation() const { return m_situation; }
  float getSecondsPerCharacter() const { return m_secondsPerCharacter; }
  CCBPartsMessageText* getMessageText() const { return m_text.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }

 private:
  void playVoice(int voiceId);

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsMessageText> m_text;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  CCBPartsWishQuestMsgWindowDelegate* m_delegate { nullptr };  // not retained
  float m_secondsPerCharacter { kDefaultSecondsPerCharacter };
  eWishMsgWindowAnimType m_playing { kDefault };
  WishCommon::eWishSituationType m_situation { WishCommon::kSituationNone };
};

class CCBPartsWishQuestMsgWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestMsgWindowBuilderLoader, CCBPartsWishQuestMsgWindow,
                                                   CCNodeLoader> {};
