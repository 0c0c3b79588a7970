// @file Scene 7000, the quest walk of one normal area: the server's script of sets replayed tap by tap, with its popups, and the decision where to go at the area clear.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/QuestWorkCallBack.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTimeDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirmDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTimeDelegate.h"
#include "Classes/ccb/scene/quest/QuestWalkPanel.h"
#include "Classes/ccb/scene/quest/QuestWalkRules.h"
#include "Classes/ccb/scene/quest/StepIterator.h"
#include "Classes/core/RoundedNumber.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// These classes are named here without their headers, which is enough for the RetainPtr members,
// pointer parameters and getters below. Code that calls into one of them must include its header
// itself.
class CCBPartsBasicAnim;
class CCBPartsCardBelovedUpAnime;
class CCBPartsGaugeBarSprite;
class CCBPartsPopupMaster;
class CCBPartsQuestAvatar;
class CCBPartsQuestEnemyZv;
class CCControlButton;
class CCLabelTTF;
class ParallaxNode;

namespace Work {
// Both works are held below through std::unique_ptr, so their full definitions are needed where
// the scene is destroyed, not in code that only includes this header.
class ItemWork;
class QuestWork;
struct Set;
}  // namespace Work

namespace Data {
struct QuestGameData;
}

// The scene decides nothing: every step comes from the execute answer the hand-over record
// holds. update() runs the function of the current state once a frame.
class CCBSceneQuestBattleZv : public CCLayer,
                              public Work::WorkResponseDelegate,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsQuestAvatarDelegate,
                              public CCBPartsBasicAnimDelegate,
                              public CCBPartsPopupMasterDelegate,
                              public CCBPartsContainerQuestSelectItemDelegate,
                              public CCBPartsQuestItemBoostTimeDelegate,
                              public CCBPartsCardBelovedUpAnimeDelegate,
                              public CCBPartsContainerQuestChanceConfirmDelegate,
                              public CCBPartsLossTimeDelegate {
 public:
  // The numbers are explicit because getState() and getPrevState() hand them out as plain int.
  // kStateNone is the one value without a state function below; the values 1 to 16 have one each,
  // so a new state needs its own function too. Server calls are split into a Start and a Wait
  // state, since update() must return each frame and cannot block for an answer.
  enum State : int {
    kStateNone = 0,
    kStateSceneIn = 1,
    kStateSceneOut = 2,
    kStateApiAreaExecuteStart = 3,
    kStateApiAreaExecuteWait = 4,
    kStateApiItemUseStart = 5,
    kStateApiItemUseWait = 6,
    kStateStandby = 7,
    kStateAttack = 8,
    kStateFatigue = 9,
    kStateFatigueWait = 10,
    kStateRecover = 11,
    kStateNoticeEffect = 12,
    kStatePopup = 13,
    kStateCutin = 14,
    kStateAreaClear = 15,
    kStateCardBelovedUp = 16,
  };
  using StepIterator = QuestWalk::StepIterator;

  static constexpr const char* kLayout = "CCBSceneQuestBattleZv";
  // The five node tags here (353535, 999, 33333, 400 and 300) all differ, so getChildByTag can
  // tell these nodes apart even if they share a parent. A new tag must not repeat one of them.
  static constexpr int kEnemyTag = 353535;
  static constexpr int kQuestPointPopupTag = 999;
  static constexpr int kCutInCharaTag = 33333;
  static constexpr int kBoostTimeTag = 400;
  static constexpr int kBeginnerBadgeTag = 300;
  // Sizes m_voices, so valid voice slots run from 0 to 13.
  static constexpr int kVoiceCount = 14;
  // Sizes m_panels, so valid panel layers run from 0 to 8.
  static constexpr int kPanelCount = 9;
  static constexpr float kPressRepeatSeconds = 0.5f;
  static constexpr float kAutoAnswerSeconds = 1.0f;
  static constexpr float kAutoAnswerBelovedSeconds = 2.0f;
  // The avatar's step along the field during one attack, and how long it takes.
  static constexpr float kWalkStep = 48.0f;
  // Together with kWalkStep this fixes the walking speed: 48 units in 0.4 s is 120 units a second.
  // Changing one of the two alone changes the speed as well as the step.
  static constexpr float kWalkSeconds = 0.4f;
  static constexpr int kSideFrameChance = 30;
  // The quest-point recovery items: item category 1, mask 2 of the item work.
  static constexpr int kQuestPointItemCategory = 1;

  static CCBSceneQuestBattleZv* create(CCNode* parent, CCBReader* reader);
  // Declared here and defined in the source file because the unique_ptr members delete
  // Work::QuestWork and Work::ItemWork, which this header only forward-declares. An inline or
  // defaulted destructor here would need their complete types.
  ~CCBSceneQuestBattleZv() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;

  // The two resolvers and onAssignCCBMemberVariable link the layout to this class by name strings.
  // Renaming a selector or member on one side only is not caught by the C++ compiler.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // ---- entry points ----
  void onPressedNextButton(CCObject* sender, CCControlEvent event);
  // The default arguments let the scene's own code call this without a button event, so the
  // handler must cope with a null sender.
  void pressedAutoBtn(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // Comes separately from the three pressed callbacks above, once the popup's removal animation
  // has ended, and passes on which kind of button was used.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void onQuestAvatarAnimationCompleted(CCBPartsQuestAvatar::AnimId id) override;
  void onCmdCancelInput() override;
  void onCmdCancelPoint() override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void selectUseItemId(int itemId, int count) override;
  void endQuestItemTime() override;
  void endCardBelovedAnime() override;
  void endChanceTimeLimit() override;
  void tutorialButtonTapped(int step) override;
  // The four ApiConnect callbacks belong to the WorkResponseDelegate base. The answers of the area
  // execute call take another way, through ExecuteListener.
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  // ---- readings for tests and tools ----
  int getState() const { return m_state; }
  int getPrevState() const { return m_prevState; }
  int getResult() const { return m_result; }
  int getPopupType() const { return m_popupType; }
  int getTapCost() const { return m_tapCost; }
  int getZone() const { return m_zone; }
  bool isBusy() const { return m_busy; }
  const StepIterator& getStepIterator() const { return m_steps; }
  // The raw pointers handed out by this and the following getters are borrowed: the scene keeps
  // its own reference in a RetainPtr, and the result is null while that member is empty.
  CCBPartsPopupMaster* getPopup() const { return m_popup.get(); }
  CCBPartsQuestAvatar* getAvatar() const { return m_avatar.get(); }
  ParallaxNode* getField() const { return m_field.get(); }
  // Returns a reference into m_panels without a range check, so layer must be 0 to 8. The
  // reference lasts as long as the scene.
  const QuestWalkPanel& getPanel(int layer) const { return m_panels[layer]; }
  CCLabelTTF* getTextCardValue() const { return m_textCardValue.get(); }
  CCLabelTTF* getTextCoinValue() const { return m_textCoinValue.get(); }
  CCLabelTTF* getTextKizunaValue() const { return m_textKizunaValue.get(); }
  CCBPartsGaugeBarSprite* getExpBar() const { return m_expBar.get(); }
  CCBPartsGaugeBarSprite* getQuepBar() const { return m_quepBar.get(); }
  CCBPartsGaugeBarSprite* getAdvanceBar() const { return m_advanceBar.get(); }
  // There are five lamps and no range check, so index must be 0 to 4. The result is null if that
  // lamp was not bound.
  CCNode* getBpLed(int index) const { return m_bpLeds[index].get(); }
  // Reads the scene's stored number and not the label text, so it can be checked without parsing a
  // string. The kizuna and card readings work the same way.
  int getShownCoins() const { return m_coins.get(); }
  int getShownKizuna() const { return m_kizuna.get(); }
  int getShownCards() const { return m_cards.get(); }
  int getShownQuestPoints() const { return m_questPoints; }
  // No range check: slot must be below kVoiceCount. The reference points into the scene's own
  // array.
  const std::string& getVoice(int slot) const { return m_voices[slot]; }
  // Moves the field's view (the panels follow on the next update).
  void moveView(float x);

 private:
  // Hears the quest work's answers for the scene: a listener of its own, so the work's member
  // pointers are called on an object whose first base is the listener.
  class ExecuteListener : public Work::QuestWorkCallBack {
   public:
    // Stores the owner as a plain pointer without retaining it. That is sound because the listener
    // is a member of the very scene it points to, so it cannot outlive its owner, and a retain
    // here would keep the scene alive through itself.
    explicit ExecuteListener(CCBSceneQuestBattleZv* owner) : m_owner(owner) {}
    void onData(CCDictionary* answer) { m_owner->onExecuteData(answer); }
    void onError(int code, CCDictionary* error) { m_owner->onExecuteError(code, error); }
    void onErrorResponse(int status) { m_owner->onExecuteErrorResponse(status); }

   private:
    CCBSceneQuestBattleZv* m_owner;
  };

  void setState(State state);
  bool checkMembers();
  // ---- set-up ----
  void loadInterface();
  void loadPanels();
  void loadDeck();
  void loadCharacters();
  // Takes a float because the scheduler calls it; cocos2d passes the elapsed seconds to a
  // scheduled selector.
  void loadCharactersLater(float dt);
  void loadVoices();
  void setChanceMode();
  void showAutoLook();
  void syncStatus();
  void showStatus(bool animate);
  void showBpLamps(int bp);
  // ---- per-frame states ----
  void stateSceneIn();
  void stateSceneOut();
  void stateApiAreaExecuteStart();
  void stateApiAreaExecuteWait();
  void stateApiItemUseStart();
  void stateApiItemUseWait();
  void stateStandby();
  void stateAttack();
  void stateCutin();
  void stateFatigue();
  void stateFatigueWait();
  void stateRecover();
  void stateNoticeEffect();
  void stateCardBelovedUp();
  void stateAreaClear();
  void statePopup();
  // ---- steps ----
  void runStep(int step);
  void runAttack(int step, const Work::Set& set);
  void runLevelUp(const Work::Set& set);
  // ---- answers ----
  void onExecuteData(CCDictionary* answer);
  void onExecuteError(int code, CCDictionary* error);
  void onExecuteErrorResponse(int status);
  // ---- popups ----
  void openPopup();
  void openDropPopup(const Work::Set& set);
  // Four neighbouring int parameters follow the type, so the compiler will not notice swapped
  // arguments. Note that the new value, now, comes before the old one.
  void openRewardPopup(int type, int kind, int amount, int now, int old);
  void openQuestPointPopup();
  void openAreaClearPopup();
  void openBelovedPopup();
  void openErrorPopup();
  void openRankingRewardPopup();
  void showPopup(CCBPartsPopupMaster* popup, int type);
  // Receives the frame time, so the wait before an automatic answer can be measured in seconds and
  // does not depend on the frame rate.
  void autoAnswerPopup(float dt);
  void executeAreaClear();
  void enterChanceChapter();
  // ---- presentation ----
  void startNoticeEffect(int id);
  void startCutInEffect();
  void startAvatarAction(int action);
  void playVoice(int slot);
  void playAvatarSound(int id);
  void playButtonEffect(const char* timeline);
  void registerPress();
  void startRepeat();
  void stopRepeat();
  // Has the float parameter of a scheduled selector, like loadCharactersLater.
  void repeatPress(float dt);
  void changeSideFrame();
  bool prepareBelovedAnime();
  void leaveTo(int sceneId);
  bool isAutoOn() const;
  // Both parts are needed: m_popupHasItems alone says nothing about which popup is open, so with
  // another popup type the result is false even if the flag is true.
  bool isQuestPointPopupWithItems() const { return m_popupType == QuestWalk::kPopupVitalLimit && m_popupHasItems; }
  Data::QuestGameData* quest() const;

  State m_state { kStateNone };
  State m_prevState { kStateNone };
  // Passing this before the scene is fully built is fine, because the listener's constructor just
  // stores the pointer and calls nothing on it.
  ExecuteListener m_executeListener { this };
  // Declared after m_executeListener on purpose to keep: members are destroyed in reverse order,
  // so the work goes away before the listener that hears its answers.
  std::unique_ptr<Work::QuestWork> m_questWork;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  int m_result { QuestWalk::kResultNone };
  int m_failureCode { 0 };
  std::string m_serverMessage;
  bool m_busy { false };
  bool m_itemAnswered { false };
  // Starts false, so false alone does not tell a failed item use from one still under way. Read it
  // together with m_itemAnswered.
  bool m_itemSucceeded { false };
  bool m_resendingItem { false };
  bool m_avatarActing { false };
  bool m_noticeRunning { false };
  bool m_cutInRunning { false };
  bool m_popupOpen { false };
  bool m_popupHasItems { false };
  bool m_advancePressed { false };
  bool m_pressedInCancel { false };
  bool m_cancelInputOpen { false };
  bool m_attackCutShort { false };
  bool m_lastAttackCutShort { false };
  bool m_advanceHeld { false };
  bool m_repeating { false };
  bool m_enteredOnce { false };
  bool m_cardCompleteShown { false };
  bool m_belovedPending { false };
  bool m_belovedEnded { false };
  int m_popupType { QuestWalk::kPopupNone };
  int m_popupAnswer { QuestWalk::kAnswerClosed };
  // Starts at -1, which stands for no item chosen, so that it cannot be mistaken for an item id of
  // 0.
  int m_selectedItemId { -1 };
  int m_selectedCount { 1 };
  int m_zone { QuestWalk::kZoneNone };
  int m_tapCost { 0 };
  // Starts at 1 and not 0, so a share of taps computed with it is defined even before real data
  // arrives: 0 taps done of 1 gives 0. The same holds for maxQuestPoints and expToNext in Status.
  int m_areaTapTotal { 1 };
  int m_attackTime { 0 };
  float m_walked { 0 };
  float m_viewX { 0 };
  int m_avatarSoundId { -1 };
  unsigned int m_avatarSoundHandle { 0 };
  int m_sideTurn { 0 };
  bool m_sideSliding { false };
  // Both sides start at -1, so index 0 still counts as different from what is shown. The outer
  // braces are for std::array, the inner ones for the array inside it.
  std::array<int, 2> m_sideShown { { -1, -1 } };
  // Displayed status, and the copy kept before a level rise.
  struct Status {
    int tapsDone { 0 };
    int maxQuestPoints { 1 };
    int expInLevel { 0 };
    int expToNext { 1 };
    int bp { 0 };
    int gachaPoints { 0 };
    int level { 1 };
    int deckPoints { 0 };
    int maxCards { 0 };
  };
  Status m_status;
  // Status holds nothing but ints, so a plain assignment from m_status makes a full snapshot that
  // later updates do not touch. A pointer added to Status would end that.
  Status m_statusBeforeLevelUp;
  // Kept outside Status, so the snapshot taken before a level rise holds the maximum of the quest
  // points but not the current amount.
  int m_questPoints { 0 };
  RoundedNumber<int> m_areaPosition;
  RoundedNumber<int> m_areaCount;
  RoundedNumber<int> m_bpLamps;
  RoundedNumber<int> m_kizuna;
  RoundedNumber<int> m_coins;
  RoundedNumber<int> m_cards;
  int m_strengthenItemId { 0 };
  bool m_raidPointRecover { false };
  StepIterator m_steps;
  std::array<QuestWalkPanel, kPanelCount> m_panels;
  std::array<std::string, kVoiceCount> m_voices;
  std::vector<std::string> m_deckUserCardIds;
  std::vector<int> m_deckCharacterIds;
  engine::RetainPtr<ParallaxNode> m_field;
  engine::RetainPtr<CCBPartsQuestAvatar> m_avatar;
  // The vector holds references to the enemies, so they stay alive while listed here even when
  // they are taken out of the node tree.
  std::vector<engine::RetainPtr<CCBPartsQuestEnemyZv>> m_enemies;
  // An index into m_enemies. It starts at 0 while the vector starts empty, so the size must be
  // checked before it is used.
  size_t m_nextEnemy { 0 };
  engine::RetainPtr<CCBPartsPopupMaster> m_popup;
  engine::RetainPtr<CCBPartsCardBelovedUpAnime> m_belovedAnime;
  engine::RetainPtr<CCControlButton> m_autoButton;
  // Bound members.
  engine::RetainPtr<CCNode> m_battleView;
  engine::RetainPtr<CCNode> m_avatarNode;
  engine::RetainPtr<CCNode> m_cardCharaLNode;
  engine::RetainPtr<CCNode> m_cardCharaRNode;
  engine::RetainPtr<CCBPartsBasicAnim> m_buttonEffect;
  engine::RetainPtr<CCNode> m_cutInEffectNode;
  engine::RetainPtr<CCBPartsBasicAnim> m_coinEffect;
  engine::RetainPtr<CCLabelTTF> m_textKizunaValue;
  engine::RetainPtr<CCLabelTTF> m_textCoinValue;
  engine::RetainPtr<CCLabelTTF> m_textCardValue;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_advanceBar;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_quepBar;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_expBar;
  std::array<engine::RetainPtr<CCNode>, 5> m_bpLeds;
  std::array<engine::RetainPtr<CCNode>, 5> m_cardNodes;
  std::array<engine::RetainPtr<CCNode>, 5> m_cardSelectNodes;
  engine::RetainPtr<CCLabelTTF> m_textAreaInfo;
  engine::RetainPtr<CCLabelTTF> m_textChapterTitle;
  engine::RetainPtr<CCNode> m_nodeItemBoostTime;
  engine::RetainPtr<CCNode> m_nodeCardBelovedUp;
  engine::RetainPtr<CCNode> m_autoBtnNode;
  engine::RetainPtr<CCNode> m_headerTelopNode;
  engine::RetainPtr<CCNode> m_effectNode;
};

// The loader passes itself as the first template argument, so the shared base can create this
// exact loader type. The body stays empty because the scene type and the layer loader it builds on
// are given as the other two arguments.
class CCBSceneQuestBattleZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestBattleZvBuilderLoader, CCBSceneQuestBattleZv,
                                                   CCLayerLoader> {};
