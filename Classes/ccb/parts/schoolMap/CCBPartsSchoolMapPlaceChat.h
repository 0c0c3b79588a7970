// @file The conversation over a zoomed student at a school-map place: scripted lines with faces, moves and emotions, the appointment time choice, and the acceptance and reward popups.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBaseDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipeDelegate.h"
#include "data/master/school/MChatAnimation.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBAnimationManager;
class CCBPartsNovelMsgWindow;
class CCBPartsSchoolAppointSelectBase;
class CCBPartsSchoolMapPlaceCharacter;
class CCBPartsSchoolMapPlaceChatDelegate;
class CCBReader;

// Read from "CCBPartsSchoolMapPlaceChat.ccbi" with the message window "ccbMsgWindow" and the
// nodes "ccbNodeItemWipe_" (reward banners) and "ccbNodeAppointSelect_" (the time choice). A
// one-by-one touch layer at the popup touch priority + 2 that claims every touch: a tap
// completes the typed line or shows the next one.
class CCBPartsSchoolMapPlaceChat : public CCLayer,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBAnimationManagerDelegate,
                                  public CCBPartsNovelMsgWindowDelegate,
                                  public CCBPartsSchoolAppointSelectBaseDelegate,
                                  public CCBPartsSchoolMapPlaceChatItemWipeDelegate,
                                  public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPlaceChat";
  static constexpr int kTouchPriorityOffset = 2;
  static constexpr int kAcceptPopupTag = 1;
  static constexpr int kRewardPopupTag = 2;
  static constexpr int kScenePlace = 5002;
  static constexpr float kRestartDelay = 0.1f;
  static constexpr float kAcceptPopupDelay = 1.0f;
  static constexpr float kInvitationWindowRaise = 40.0f;

  enum ChatMode { kChatModePlain = 1, kChatModeInvitation = 2 };

  static CCBPartsSchoolMapPlaceChat* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapPlaceChat* createFromCCB();
  ~CCBPartsSchoolMapPlaceChat() override;

  bool init() override { return CCLayer::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

  // Not owned; may be null.
  void setOwner(CCBPartsSchoolMapPlaceChatDelegate* owner) { m_owner = owner; }
  // The student who talks; remembers whether it carried a reward chip.
  void setSpeaker(CCBPartsSchoolMapPlaceCharacter* speaker);
  void setRewards(const std::vector<Work::Reward>& rewards) { m_rewards = rewards; }
  void setChatMode(int mode);
  // The lines of a chat animation group and the speaker's name.
  void initChat(int chatAnimationGroupId);
  // Opens the window; the end of its "In" shows the first line.
  void start();
  void nextSerif();
  void novelEnd();
  // The footer's cancel while the time choice is up.
  void appointmentCancelChat();
  void appointmentAcceptChangeChat(const Work::MapAppointmentAcceptParam& result);
  void appointmentAcceptOverErrorChangeChat();
  void appointmentAcceptedEndPopup();
  void openRewardPopup();
  std::string createRewardText() const;

  // Message window.
  void endNovelMsgWindow() override {}
  void endAnimation(const char* name) override;
  // Time choice.
  void pressedSelectedAppointmentTimeId(int appointmentTimeId) override;
  void appointSelectAnimationEnded(const char* name) override;
  // Reward banner.
  void itemWipeAnimationEnded(const char* name) override;
  // Popups.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  CCBPartsNovelMsgWindow* getMessageWindow() const { return m_window.get(); }
  CCNode* getItemWipeNode() const { return m_itemWipeNode.get(); }
  CCNode* getAppointSelectNode() const { return m_appointSelectNode.get(); }
  CCBPartsSchoolAppointSelectBase* getAppointSelect() const { return m_select.get(); }
  const std::vector<MChatAnimation>& getLines() const { return m_lines; }
  int getLineIndex() const { return m_index; }
  int getChatMode() const { return m_mode; }
  int getAppointmentTimeId() const { return m_appointmentTimeId; }
  bool isAccepted() const { return m_accepted; }
  const std::string& getSpeakerName() const { return m_name; }

 private:
  void animationAppointSelect();
  void replaceLines(int chatAnimationGroupId);
  void moveFigureHome();
  bool figureIsAway() const;
  void playEmotion(const char* name);
  void showPopup(CCNode* body, int tag);
  void restartPlace(float dt);

  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolMapPlaceChatDelegate* m_owner { nullptr };
  engine::RetainPtr<CCBPartsSchoolMapPlaceCharacter> m_speaker;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_window;
  engine::RetainPtr<CCNode> m_itemWipeNode;
  engine::RetainPtr<CCNode> m_appointSelectNode;
  engine::RetainPtr<CCBPartsSchoolAppointSelectBase> m_select;
  std::vector<MChatAnimation> m_lines;
  std::vector<Work::Reward> m_rewards;
  std::string m_name;
  std::string m_appointmentEnd;
  std::string m_validEnd;
  int m_index { 0 };
  int m_mode { kChatModePlain };
  int m_appointmentTimeId { -1 };
  bool m_accepted { false };
  bool m_hadChip { false };
  bool m_started { false };
  bool m_endAfterChoiceOut { false };
};

class CCBPartsSchoolMapPlaceChatBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPlaceChatBuilderLoader, CCBPartsSchoolMapPlaceChat,
                                                   CCLayerLoader> {};
