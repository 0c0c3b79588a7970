// @file Scene 16001: the live guild battle every circle member follows: both circles with their
// points, members, combo and resonance, the player's life and BP, the fever gauge and the countdown;
// the status poll, the log replay, attacks, heals and BP items, the hand-off to the playback scenes,
// the double-up chance, the menus and the battle end.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtonsDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCardDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChanceDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNextDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTeropDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBpHealMenuBtnDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGaugeDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgHealBtnDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsPopupGvgGuildSupportDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenuDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/scene/gvg/GvgBattleRules.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares one layout-driven node that listens to its own timelines, its popups, the battle parts
// and the guild-battle requests through a long list of delegate interfaces. A press goes through
// sendAction to the work object, and the answer comes back as a callback that stores or reads it
// in the shared manager and then either refreshes this screen or schedules the next scene. Because
// nearly everything finishes later than it starts, m_busy, m_preparing and m_doubleUpPending
// bridge the gaps: one handler raises them and a later one lowers them. A new path that raises
// m_busy therefore needs an end that lowers it or leaves the scene.
class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsGaugeBarSprite;
class CCBPartsGvgBattleAttackButtons;
class CCBPartsGvgBattleCard;
class CCBPartsGvgBattleDoubleUpChance;
class CCBPartsGvgBattleDoubleUpNext;
class CCBPartsGvgBattleEffects;
class CCBPartsGvgBattleEffectsBg;
class CCBPartsGvgBattleFootTerop;
class CCBPartsGvgBattleHeadTerop;
class CCBPartsGvgBattleLogWindow;
class CCBPartsGvgBattleMedal;
class CCBPartsGvgBattleMember;
class CCBPartsGvgBattleNumPoint;
class CCBPartsGvgBattlePointTerop;
class CCBPartsGvgBattleTerop;
class CCBPartsGvgBpHealMenuBtn;
class CCBPartsGvgFeverGauge;
class CCBPartsGvgHealBtn;
class CCBPartsGvgStatusNum;
class CCBPartsPopupMaster;
class CCLabelTTF;
class CCSprite;
class GvgItemUse;
namespace Work {
class GvgWork;
}

// Read from "CCBSceneGvgBattle.ccbi" (data group 25). Timelines of the screen: "inFeverTime",
// "loopFeverTime", "endFeverTime", "idle", "dobulUp_in", "dobulUp_out", with the callback
// "changeNext:"; the all-heal sub-file runs "Enemy_AllHeal" and "Player_AllHeal".
class CCBSceneGvgBattle : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate,
                          public CCBPartsPopupMasterDelegate,
                          public CCBPartsContainerPvpSelectItemDelegate,
                          public CCBPartsProduceEventContainerMenuDelegate,
                          public CCBPartsPopupGvgGuildSupportDelegate,
                          public Work::GvgWorkDelegate,
                          public CCBPartsGvgBattleCardDelegate,
                          public CCBPartsGvgBattleHeadTeropDelegate,
                          public CCBPartsGvgFeverGaugeDelegate,
                          public CCBPartsGvgBattleDoubleUpChanceDelegate,
                          public CCBPartsGvgBattleAttackButtonsDelegate,
                          public CCBPartsGvgHealBtnDelegate,
                          public CCBPartsGvgBpHealMenuBtnDelegate,
                          public CCBPartsGvgBattleDoubleUpNextDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneGvgBattle";
  static constexpr int kSceneId = 16001;
  static constexpr int kSceneResult = 16002;
  // Reached by menu tag 3, and also the fallback of callbackGvgError for result codes outside its
  // kept range.
  static constexpr int kSceneEventTop = 16000;
  static constexpr int kSceneHome = 1000;
  static constexpr int kSceneGacha = 4000;
  static constexpr int kSceneShop = 10100;
  static constexpr int kSceneMenuShop = 10110;
  static constexpr int kSceneBoard = 12005;
  // Stored in the game data before either shop scene is entered, so kSceneShop and kSceneMenuShop
  // both start from the same setting.
  static constexpr int kShopTab = 1;
  // pressedGuildName compares the sender's tag with this number; another tag, or a sender that is
  // no node, selects the enemy circle.
  static constexpr int kOwnGuildNameTag = 7001;
  static constexpr int kBpMenuTag = 9997;
  // Seconds handed to schedulePoll once a heal is answered. The wait after a closed popup is much
  // shorter, 0.5 against 7.
  static constexpr float kPollDelay = 7.0f;
  static constexpr float kPollAfterPopup = 0.5f;
  // Seconds between the end of the versus part, or an answer without an opponent, and the call of
  // changeNextScene.
  static constexpr float kSceneChoiceDelay = 0.1f;
  static constexpr float kBeltY = 200.0f;
  static constexpr float kNoBeltY = 220.0f;
  static constexpr float kGaugeBeltY = 204.0f;
  static constexpr float kGaugeNoBeltY = 224.0f;
  static constexpr const char* kButtonSound = "se_1000.mp3";
  // Set as the indicator's name for both kinds of attack, while a heal clears the name before it
  // is sent.
  static constexpr const char* kIndicatorName = "muching";

  static CCBSceneGvgBattle* create(CCNode* parent, CCBReader* reader);

  // Defined out of line together with the destructor, because m_work and m_items are unique_ptrs
  // to types this header only declares. Moving either body in here would need GvgWork and
  // GvgItemUse to be complete wherever the header is included.
  CCBSceneGvgBattle();
  ~CCBSceneGvgBattle() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // There is no menu item selector to hand back: the pressed handlers take a control event, so
  // they fit the control resolver below instead.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // A callback of this type takes a CCNode*, which is why changeNext differs in signature from the
  // pressed handlers.
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Layout buttons.
  void pressedReload(CCObject* sender, CCControlEvent event);
  // Forwards to pressedHealLife, so the layout button and the heal part share one path;
  // pressedHealBpButton does the same for the BP menu.
  void pressedHealLifeButton(CCObject* sender, CCControlEvent event);
  void pressedHealBpButton(CCObject* sender, CCControlEvent event);
  void pressedBattleHistory(CCObject* sender, CCControlEvent event);
  void pressedMenu(CCObject* sender, CCControlEvent event);
  void pressedBbs(CCObject* sender, CCControlEvent event);
  // One handler serves both circles and tells them apart by the sender's tag.
  void pressedGuildName(CCObject* sender, CCControlEvent event);
  void changeNext(CCNode* sender);

  // The guild-battle answers.
  void callbackGvgBattleStatus(Work::APIGvgBattleStatus status) override;
  // Stores the attack's answer in the shared manager and starts the way out of this scene, so it
  // leaves m_busy raised.
  void callbackGvgBattle() override;
  // A heal stays on this scene: the answer lowers m_busy, refreshes the data, restarts the replay
  // with the new entry and arms the poll again.
  void callbackGvgBattleRecoverLife() override;
  // The result code decides between a popup that can be closed, after which the battle goes on,
  // and an error that leads to the event top.
  void callbackGvgError(int resultCode, std::string message) override;

  // The parts.
  void atkBtnClicked() override;
  void fullAtkBtnClicked() override;
  void pressedHealLife() override;
  void pressedHealBp() override;
  void animationSequenceEnd() override;
  void showTeropText(eTeropTextType type, bool enemySide) override;
  void hideTopBelt() override;
  void endFeverTime() override;
  // Present because a delegate interface asks for it; the end of the wait changes nothing on this
  // screen.
  void endWaitTime() override {}
  // Starts the out timeline and ends the double-up state at that same moment, not when the
  // timeline has finished.
  void animationEndedDoubleUpChance() override;
  void doubleChanceOutSkipClicked() override;
  // Brings back the attack buttons' hint that changeNext put away, so the two displays take turns.
  void endedDoubleNextAnimation() override;
  // The end of the versus part: the plain one's last timeline or the season one's settled emblem.
  void animationEndedFromGvgPrepare();
  // Leads to prepareEnded just as the method before it does. Either route may report more than
  // once, since only the first report after layPrepare has an effect.
  void endPrepareAnim();

  // Popups, the item chooser and the menu.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void selectUseItemId(int itemId, int count) override;
  // Tags 0 to 3 lead to the home scene, the gacha, the shop and the event top, in that order;
  // other tags are ignored.
  void pressedMenuButton(int tag) override;

  // State the tests read.
  bool isBusy() const { return m_busy; }
  bool isBattleRunning() const { return m_battleRunning; }
  bool isPollScheduled() const { return m_pollScheduled; }
  bool isReplayIdle() const { return m_replayIdle; }
  int getPlayedCount() const { return m_played; }
  int getAwaitedTimelines() const { return m_awaited; }
  int getResonanceState() const { return m_resonanceState; }
  int getShownPoints(bool enemy) const { return m_shownPoints[enemy ? 1 : 0]; }
  bool isDoubleUpPending() const { return m_doubleUpPending; }
  const GvgBattleRules::DoubleUpOffer& getDoubleUpOffer() const { return m_offer; }
  GvgItemUse* getItemUse() const { return m_items.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  CCLabelTTF* getEndTimeLabel() const { return m_endTimeLabel.get(); }
  CCLabelTTF* getLifeLabel() const { return m_lifeLabel.get(); }
  // The enemy is held in the right-hand member and the player's own circle in the left-hand one,
  // and getNumPoint maps its sides the same way.
  CCLabelTTF* getGuildNameLabel(bool enemy) const { return enemy ? m_guildNameRight.get() : m_guildNameLeft.get(); }
  CCSprite* getBpMark(int index) const;
  CCNode* getBbsBadge() const { return m_bbsBadge.get(); }
  CCBPartsGvgBattleCard* getCard(bool enemy) const { return enemy ? m_cardEnemy.get() : m_cardPlayer.get(); }
  CCBPartsGvgBattleMember* getMember() const { return m_member.get(); }
  CCBPartsGvgBattleHeadTerop* getHeadTerop() const { return m_headTerop.get(); }
  CCBPartsGvgBattleFootTerop* getFootTerop() const { return m_footTerop.get(); }
  CCBPartsGvgBattleLogWindow* getLogWindow() const { return m_logWindow.get(); }
  CCBPartsGvgStatusNum* getStatusNum(bool enemy) const { return enemy ? m_statusEnemy.get() : m_statusPlayer.get(); }
  CCBPartsGvgBattleTerop* getTerop(bool enemy) const { return enemy ? m_teropEnemy.get() : m_teropPlayer.get(); }
  CCBPartsGvgBattleNumPoint* getNumPoint(bool enemy) const { return enemy ? m_numPointRight.get() : m_numPointLeft.get(); }
  CCBPartsGvgBattleEffects* getEffects(bool enemy) const { return enemy ? m_effectsEnemy.get() : m_effectsPlayer.get(); }
  CCBPartsGvgBattleEffectsBg* getEffectsBg() const { return m_effectsBg.get(); }
  CCBPartsGvgBattlePointTerop* getPointTerop() const { return m_pointTerop.get(); }
  CCBPartsGvgFeverGauge* getFeverGauge() const { return m_feverGauge.get(); }
  CCBPartsGvgBpHealMenuBtn* getBpHealMenuButton() const { return m_bpHealMenu.get(); }
  CCBPartsGvgHealBtn* getHealButton() const { return m_healButton.get(); }
  CCNode* getAllHeal() const { return m_allHeal.get(); }
  CCBPartsGvgBattleDoubleUpChance* getDoubleUpChance() const { return m_doubleUpChance.get(); }
  CCBPartsGvgBattleDoubleUpNext* getDoubleUpNext() const { return m_doubleUpNext.get(); }
  CCBPartsGvgBattleAttackButtons* getAttackButtons() const { return m_attackButtons.get(); }
  // Index 1 gives the ones digit and any other index the tens digit, so 0 and 2 both return
  // m_medal2.
  CCSprite* getDoubleUpMedal(int index) const { return index == 1 ? m_medal1.get() : m_medal2.get(); }
  CCSprite* getNextNumber() const { return m_nextNumber.get(); }
  CCBPartsBasicAnim* getBasicAnim(int index) const;
  CCBPartsGvgBattleMedal* getMedal() const { return m_medalPart.get(); }

 private:
  // Hears the plain versus part's timelines: the end of any of them ends the versus.
  struct PrepareListener : CCBAnimationManagerDelegate {
    // Stays null until the scene is filled in, and until then ended timelines are ignored.
    CCBSceneGvgBattle* scene { nullptr };
    void completedAnimationSequenceNamed(const char* /*name*/) override {
      if (scene) scene->animationEndedFromGvgPrepare();
    }
  };

  // Entering and the status.
  void initializeData();
  // Runs again after a heal answer and when the player skips the double-up exit, so it has to bear
  // being repeated within one visit.
  void updateData();
  void updateLife();
  void updateGuildStatus(bool enemy);
  void updateCrystalBreak();
  void updateFever();
  void updateBP(int bp);
  void showEnemyBelt();
  void hideEnemyBelt();
  void countUp(bool enemy, int to);
  void countUpOwn(float dt);
  void countUpEnemy(float dt);
  void countUpStep(bool enemy);
  void updateCountdown();
  void schedulePoll(float delay);
  void cancelPoll();
  void pollCheck(float dt);
  void reload(bool pressed);
  void runTimeline(const char* name);

  // The log replay.
  void playHistoryAnimation();
  void playEntry(const Work::GvgBattleHistory& entry);
  void showNeutralPose();
  // The caller resets m_played and m_listReplaced first. After a heal the history list holds one
  // new entry, and a count left from the old list would not fit it.
  void restartReplay();

  // Actions and hand-off.
  void sendAction(GvgBattleRules::Action action);
  void showItemPopup();
  void itemUsed();
  // Asks for changeNextScene after kSceneChoiceDelay; a repeated request replaces the pending one
  // instead of adding a second.
  void scheduleSceneChoice();
  void changeNextScene(float dt);
  void layPrepare();
  // Common end of the versus part, also called directly when that part cannot be created, so the
  // hand-off goes on without it.
  void prepareEnded();
  void battleEnd(float dt);
  void popupClosed();
  // Takes effect once per scene object, because m_leaving is not lowered again here; later
  // requests are dropped, whatever scene they name.
  void changeScene(int sceneId);
  // Gives back the popup it was passed, so a caller can create, show and fill it in one go; null
  // in means null out.
  CCBPartsPopupMaster* addPopup(CCBPartsPopupMaster* popup);

  // The double-up chance.
  bool checkDoubleUp();
  // Reads m_offer, so it may run only after checkDoubleUp has returned true and stored the offer.
  void enterDoubleUp();
  void showMedalDigits(int count);

  std::unique_ptr<Work::GvgWork> m_work;
  std::unique_ptr<GvgItemUse> m_items;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object

  engine::RetainPtr<CCLabelTTF> m_endTimeLabel;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_lifeGauge;
  engine::RetainPtr<CCSprite> m_bpMarks[GvgBattleRules::kBpMarks];
  engine::RetainPtr<CCLabelTTF> m_lifeLabel;
  engine::RetainPtr<CCLabelTTF> m_guildNameRight;
  engine::RetainPtr<CCLabelTTF> m_guildNameLeft;
  engine::RetainPtr<CCNode> m_bbsBadge;
  engine::RetainPtr<CCBPartsGvgBattleCard> m_cardEnemy;
  engine::RetainPtr<CCBPartsGvgBattleCard> m_cardPlayer;
  engine::RetainPtr<CCBPartsGvgBattleMember> m_member;
  engine::RetainPtr<CCBPartsGvgBattleHeadTerop> m_headTerop;
  engine::RetainPtr<CCBPartsGvgBattleFootTerop> m_footTerop;
  engine::RetainPtr<CCBPartsGvgBattleLogWindow> m_logWindow;
  // Shows the ones digit of the medal count. m_medal2 shows the tens digit and is hidden when
  // there is none.
  engine::RetainPtr<CCSprite> m_medal1;
  engine::RetainPtr<CCSprite> m_medal2;
  engine::RetainPtr<CCBPartsGvgStatusNum> m_statusEnemy;
  engine::RetainPtr<CCBPartsGvgStatusNum> m_statusPlayer;
  engine::RetainPtr<CCBPartsGvgBattleTerop> m_teropPlayer;
  engine::RetainPtr<CCBPartsGvgBattleTerop> m_teropEnemy;
  engine::RetainPtr<CCBPartsGvgBattleNumPoint> m_numPointLeft;
  engine::RetainPtr<CCBPartsGvgBattleNumPoint> m_numPointRight;
  engine::RetainPtr<CCBPartsGvgBattleEffects> m_effectsPlayer;
  engine::RetainPtr<CCBPartsGvgBattleEffects> m_effectsEnemy;
  engine::RetainPtr<CCBPartsGvgBattleEffectsBg> m_effectsBg;
  engine::RetainPtr<CCBPartsGvgBattlePointTerop> m_pointTerop;
  engine::RetainPtr<CCBPartsGvgFeverGauge> m_feverGauge;
  engine::RetainPtr<CCBPartsGvgBpHealMenuBtn> m_bpHealMenu;
  engine::RetainPtr<CCBPartsGvgHealBtn> m_healButton;
  engine::RetainPtr<CCNode> m_allHeal;
  engine::RetainPtr<CCBPartsGvgBattleDoubleUpChance> m_doubleUpChance;
  engine::RetainPtr<CCBPartsGvgBattleDoubleUpNext> m_doubleUpNext;
  engine::RetainPtr<CCBPartsGvgBattleAttackButtons> m_attackButtons;
  engine::RetainPtr<CCBPartsBasicAnim> m_animTop;
  engine::RetainPtr<CCBPartsBasicAnim> m_animBottom;
  engine::RetainPtr<CCSprite> m_nextNumber;
  engine::RetainPtr<CCBPartsBasicAnim> m_animFever;
  engine::RetainPtr<CCBPartsGvgBattleMedal> m_medalPart;

  // Raised by presses that open a popup, send an action or leave. It is lowered when the popup
  // closes, the heal is answered or the double-up chance ends, and an accepted attack keeps it
  // raised up to the scene change.
  bool m_busy { false };
  bool m_battleRunning { false };
  bool m_battleOver { false };
  bool m_pollScheduled { false };
  // Makes the first scene change win; a press or a delayed scene choice that comes afterwards
  // finds it set and does nothing.
  bool m_leaving { false };
  long m_endTime { 0 };
  long m_lastShownSeconds { -1 };

  // Points per side: 0 own, 1 enemy.
  bool m_pointsShown[2] { false, false };
  int m_shownPoints[2] { 0, 0 };
  GvgBattleRules::PointCountUp m_countUps[2];
  Work::GvgGuildStatus m_guildStatus[2];
  Work::GvgBattleBaseStatus m_base[2];

  int m_resonanceState { 0 };

  bool m_replayIdle { false };
  int m_played { 0 };
  bool m_listReplaced { false };
  int m_awaited { 0 };
  int m_entryType { 0 };
  int m_entryPoints { 0 };
  int m_entrySpecialPoints { 0 };

  bool m_inFever { false };
  bool m_feverStarted { false };
  bool m_feverEndShown { false };
  bool m_hintShown { false };

  // A member and not a local, because layPrepare hands its address to the plain versus part, which
  // reports long after that call has returned.
  PrepareListener m_prepareListener;
  // True from the start of layPrepare to the first prepareEnded. It turns the repeated timeline
  // ends of the plain versus part into one hand-off.
  bool m_preparing { false };

  // Raised with m_busy by enterDoubleUp and lowered with it in animationEndedDoubleUpChance.
  bool m_doubleUpPending { false };
  bool m_hasMedal { false };
  // Written only when checkDoubleUp finds an offer; a failed check leaves the earlier value in
  // place, so the check's result must be looked at first.
  GvgBattleRules::DoubleUpOffer m_offer;
};

class CCBSceneGvgBattleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgBattleBuilderLoader, CCBSceneGvgBattle, CCNodeLoader> {};
