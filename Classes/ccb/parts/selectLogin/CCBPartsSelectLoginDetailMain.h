// @file The detail page of the student choice: stand image, name and cast images, typed description, voice and the choice's card.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginChoice.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

// Declares the detail page, which is at once the layout's owner and the listener for its
// animations, figure, arrows and voice. The layout reader fills the node members, then the scene
// sets a delegate and passes its list, which starts the first "in" timeline. From then on, swipes,
// arrow taps and button presses drive the page, and the delegate hears of the decide and back
// buttons. The list and the delegate are borrowed and must outlive their use here.
class CCBAnimationManager;
class CCBPartsArrow;
class CCBPartsCommonChara;
class CCBPartsMessageText;
class CCBPartsPagerCircle;
class CCBPartsSelectLoginCard;
class CCBPartsSelectLoginDetailMainDelegate;
class CCControlButton;
class CCScale9Sprite;
class CCSprite;

// One student at a time; arrows and swipes move to the previous or next one (wrapping) through
// the "out…" and "in…" timelines. Its buttons carry tags: 1 decide, 2 back, 3 card preview,
// 4 voice.
class CCBPartsSelectLoginDetailMain : public CCNode,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBAnimationManagerDelegate,
                                      public CCBPartsCommonCharaDelegate,
                                      public CCBPartsArrowDelegate,
                                      public SoundManagerForAdx2Delegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSelectLoginDetailMain";
  // The values index kTimelines, and setAnimation checks its range from kIdle to kOutLeft, so the
  // enum and the array must keep the same order.
  enum Timeline { kIdle = 0, kInRight = 1, kInLeft = 2, kOutRight = 3, kOutLeft = 4 };
  // The names are also compared in completedAnimationSequenceNamed and must match the sequences in
  // the layout; a renamed "in" sequence would leave the buttons disabled.
  static constexpr const char* kTimelines[5] = { "idle", "inRight", "inLeft", "outRight", "outLeft" };
  enum ButtonTag { kTagDecision = 1, kTagBack = 2, kTagCard = 3, kTagVoice = 4 };
  // Category used to look up the student's voices; the first entry found supplies m_voicePath.
  static constexpr int kVoiceCategory = 5016;
  // Used both for the fade-in of a new figure and for the fade-out of the leaving one.
  static constexpr float kFadeSeconds = 0.35f;
  // Handed to the message text as its update time before the description is played.
  static constexpr float kTypeSeconds = 0.03f;
  static constexpr const char* kCardSound = "se_1002.mp3";

  static CCBPartsSelectLoginDetailMain* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSelectLoginDetailMain* createFromCCB();
  ~CCBPartsSelectLoginDetailMain() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;
  void onExit() override;

  // The list is the scene's (not owned); `characterId` is shown first (the first choice when absent).
  void setCharacterList(const SelectLoginChoiceList* list, int characterId);
  // Takes a Timeline value; every one except kIdle marks the page as animating until
  // completedAnimationSequenceNamed reacts to its end.
  void setAnimation(int timeline);
  // 0 plays "idle", 1 plays "JumpSmall"; other values are ignored, and after the jump
  // endCharaAction goes back to idle.
  void setAction(int action);
  // 0 previous student, 1 next student.
  void setSwipe(int type);
  // To be called when a student's stand image has become available; ids other than the current one
  // are ignored.
  void updateCharacterResource(int characterId);

  // Translates the arrow's tag into a swipe type, so arrows and swipes share the guards in
  // setSwipe.
  void pressedArrowButton(int tag) override;
  void finishSoundAdx2WithFileName(int soundId, std::string fileName) override;
  void endCharaFade() override {}
  void endCharaAction() override;
  void endCharaDL(bool success) override;

  // "pressedButton:", by the button's tag.
  void pressedButton(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsSelectLoginDetailMainDelegate* delegate) { m_delegate = delegate; }
  int getCurrentIndex() const { return m_currentIndex; }
  // Returns 0 when there is no current student. During an "out" timeline it still returns the one
  // who is leaving.
  int getCharacterId() const;
  bool isAnimating() const { return m_animating; }
  int getPlayingVoiceId() const { return m_voiceId; }
  const std::string& getVoicePath() const { return m_voicePath; }
  CCBPartsCommonChara* getChara() const { return m_chara.get(); }
  CCBPartsSelectLoginCard* getCard() const { return m_card.get(); }
  CCBPartsMessageText* getMessageText() const { return m_messageText.get(); }
  CCNode* getArrowNode() const { return m_nodeArrow.get(); }
  // Index 1 gives the first button, any other value the second; the result is null before the
  // layout has bound them.
  CCControlButton* getButton(int index) const { return index == 1 ? m_button1.get() : m_button2.get(); }

 private:
  // `fromRight` picks "inRight" or "inLeft"; `first` sets the card directly instead of changing it
  // from an earlier one.
  void createCharacter(bool fromRight, bool first);
  void placeChara();
  void enableButtons(bool enabled);
  void playVoice();
  void showStudent(int characterId, bool visible);

  engine::RetainPtr<CCSprite> m_spriteBg;
  engine::RetainPtr<CCSprite> m_spriteCastName1;
  engine::RetainPtr<CCSprite> m_spriteCastName2;
  engine::RetainPtr<CCSprite> m_spriteCharaName;
  // Held as a plain node, which is enough for resizing it to the pager's width.
  engine::RetainPtr<CCNode> m_spritePagerBg;
  engine::RetainPtr<CCNode> m_nodePager;
  engine::RetainPtr<CCNode> m_nodeChara;
  engine::RetainPtr<CCNode> m_nodeArrow;
  engine::RetainPtr<CCNode> m_nodeSwipe;
  engine::RetainPtr<CCNode> m_nodeCard;
  engine::RetainPtr<CCNode> m_nodeCast;
  engine::RetainPtr<CCBPartsPagerCircle> m_pager;
  engine::RetainPtr<CCBPartsMessageText> m_messageText;
  engine::RetainPtr<CCBPartsSelectLoginCard> m_card;
  engine::RetainPtr<CCBPartsArrow> m_arrowR;
  engine::RetainPtr<CCBPartsArrow> m_arrowL;
  engine::RetainPtr<CCControlButton> m_button1;
  engine::RetainPtr<CCControlButton> m_button2;
  // Replaced for each student shown, so a pointer from getChara should not be kept across a swipe.
  engine::RetainPtr<CCBPartsCommonChara> m_chara;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsSelectLoginDetailMainDelegate* m_delegate { nullptr };  // not retained
  const SelectLoginChoiceList* m_list { nullptr };                // the scene's
  int m_currentIndex { 0 };
  // Number of choices minus one, but 0 for an empty list too, so 0 means there is nothing to step
  // to.
  int m_lastIndex { 0 };
  // Target of the running swipe; copied to m_currentIndex when the "out" timeline ends.
  int m_nextIndex { 0 };
  // True from the start of an "out" timeline to the end of the "in" timeline that follows it.
  bool m_animating { false };
  // Set by the back button and not reset by this class, so a page that has been left takes no more
  // swipes or presses.
  bool m_leaving { false };
  // -1 while no voice is playing; the voice button works only then.
  int m_voiceId { -1 };
  // Last action given to setAction, back to 0 when the jump has ended.
  int m_actionType { 0 };
  std::string m_voicePath;
};

class CCBPartsSelectLoginDetailMainBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSelectLoginDetailMainBuilderLoader,
                                                   CCBPartsSelectLoginDetailMain, CCNodeLoader> {};
