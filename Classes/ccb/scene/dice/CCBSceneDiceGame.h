// @file The dice event's board screen (scene 26003): the board with the piece, the header with the raise card, the dice items, and the replay of every server answer: the roll, the walk, the square's effect, experience and ranking points, level-ups and card gains, rewards, challenges, items, fever and the goal.
#pragma once

#include <memory>

#include "Classes/Work/DicegameWork/DicegameWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/container/CCBPartsContainerPopupShopDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceHeaderDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMessageDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResultDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutokuDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelDelegate.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTimeDelegate.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotionDelegate.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBaseDelegate.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackgroundDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/dicegame/CCBPartsContainerDicegameSelectItemDelegate.h"
#include "Classes/ccb/scene/dice/DiceGameRules.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControl.h"
#include "engine/ui/CCScrollView.h"

// Names are enough for these types, because the class holds or returns them only through pointers
// and RetainPtr. Parts whose nested enums appear in a method signature, such as
// CCBPartsDiceItemBase::eDiceType, need their full definition and so come in through the delegate
// headers above.
class CCBPartsDiceBackground;
class CCBPartsDiceHeader;
class CCBPartsDiceItemAllScroll;
class CCBPartsDiceItemFree;
class CCBPartsDiceItemNormal;
class CCBPartsDiceMessage;
class CCBPartsDiceMoji;
class CCBPartsDiceMojiChallenge;
class CCBPartsPopupMaster;
class CCControlButton;
class CCSprite;
namespace Work {
// Both work classes stay incomplete here although the scene owns them through unique_ptr. Code
// that destroys those pointers must see the full definitions.
class DicegameWork;
class ItemWork;
}  // namespace Work

// Every step is started by a server answer, a timeline end, a popup button or a touch; the
// states of DiceGameRules say what each step does on entry.
class CCBSceneDiceGame : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate,
                         public CCBPartsPopupMasterDelegate,
                         public CCBPartsPopupGiftDelegate,
                         public CCScrollViewDelegate,
                         public CCBPartsDiceBackgroundDelegate,
                         public CCBPartsDiceHeaderDelegate,
                         public CCBPartsDiceMessageDelegate,
                         public CCBPartsDiceItemBaseDelegate,
                         public CCBPartsDiceNovelDelegate,
                         public CCBPartsDiceMojiChallengeDelegate,
                         public CCBPartsDiceMotionDelegate,
                         public CCBPartsDiceMojiDelegate,
                         public CCBPartsDiceMojiChallengeResultDelegate,
                         public CCBPartsDiceMojiKakutokuDelegate,
                         public CCBPartsDiceFeverTimeDelegate,
                         public CCBPartsBasicAnimDelegate,
                         public CCBPartsContainerPopupShopDelegate,
                         public CCBPartsContainerDicegameSelectItemDelegate,
                         public Work::DicegameWorkDelegate,
                         public Work::WorkResponseDelegate {
 public:
  static constexpr int kSceneId = 26003;
  static constexpr int kSceneIdTop = 26000;
  static constexpr int kSceneIdRaiseCard = 26001;
  static constexpr int kSceneIdStory = 150;
  // The tags mark child parts so that they can be found again later. A lookup by tag returns the
  // first child that matches, so two parts under the same parent must not share a value. The
  // values need not follow the order of the declarations.
  static constexpr int kDiceMotionTag = 3401;
  static constexpr int kChallengeTag = 3403;
  static constexpr int kChallengeResultTag = 3404;
  static constexpr int kNovelTag = 3405;
  static constexpr int kMojiTag = 3400;
  static constexpr int kLevelUpTag = 3406;
  static constexpr int kFeverTimeTag = 3407;
  static constexpr int kGainTag = 3408;
  static constexpr float kTallGrowth = 64;
  static constexpr float kMaxZoom = 1.5f;
  static constexpr float kResultPopupDelay = 2.0f;
  // Starting value of m_makeRoadDelay, in seconds. It stays in force when the layout carries no
  // "makeRoadDelay_" property.
  static constexpr float kDefaultMakeRoadDelay = 1.0f;
  static constexpr const char* kBoardMusic = "bgm_event_growth_map.mp3";
  static constexpr const char* kChallengeMusic = "bgm_event_growth_challenge.mp3";
  // Shown to the player: "The normal dice have been recovered!"
  static constexpr const char* kRestoredText = "ノーマルダイスを回復しました！";
  // Shown to the player: "You have run out of normal dice."
  static constexpr const char* kItemUseTitle = "ノーマルダイスがなくなりました";

  static CCBSceneDiceGame* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDiceGame>(parent, reader);
  }
  // The constructor and destructor are only declared here. Defining them inline would make the
  // compiler destroy the unique_ptr members while DicegameWork and ItemWork are still incomplete,
  // which does not compile.
  CCBSceneDiceGame();
  ~CCBSceneDiceGame() override;

  // Only the base layer is set up at this point. The layout reader binds the member nodes after
  // the object exists, so work that touches m_scrollView, m_header or the holders belongs in a
  // later step and not here.
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Runs each time the scene comes on stage, not once per object, so whatever it does must bear
  // repeating or be guarded by a flag, as the tall-screen placement is.
  void onEnter() override;
  void onExit() override;
  // Null for every name, since no menu item in the layout is handled here. Buttons are CCControl
  // objects and get their handlers from the resolver below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  // Turns a selector name from the layout into a member function. A handler returned here must
  // have the signature of screenTabClicked, sender and control event, because CCControl calls it
  // through that type.
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // Called once for each named node in the layout. Returning true claims the node, while false
  // tells the reader that the name is not one of this scene's. The name must match the layout's
  // spelling exactly, or the member stays null.
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // "makeRoadDelay_" (float).
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  // Ends of the scene's own timelines trigger nothing. The steps that wait for an animation are
  // driven by the parts' delegates instead, for example onCCBPartsBasicAnimCompleted or
  // endDiceFeverTime.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The skip button: the start scroll in state 1, the walk in state 4.
  void screenTabClicked(CCObject* sender, CCControlEvent event);

  // ---- states ----
  void setState(DiceGameRules::eDicegameState state);
  DiceGameRules::eDicegameState getState() const { return m_state; }
  void setTouchFlg(bool enable, bool all, int kind);

  // ---- the pinch (standard touch delegate) ----
  void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
  // A touch the system takes away is handled like a lifted finger. Without this, a pinch broken
  // off by an interruption would never go through the code that ends it.
  void ccTouchesCancelled(CCSet* touches, CCEvent* event) override { ccTouchesEnded(touches, event); }
  // The scroll view's reports are ignored, both for scrolling and for zooming. The two-finger
  // gesture is followed through the touch methods above.
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // CCBPartsDiceBackgroundDelegate
  void showNovelEvent(int challengeId) override;
  void showDiceChallenge() override;
  void showBranchChallenge() override;
  void showDicegamePopup(eDicegamePopupType type) override;
  void showNextMapPopup() override;
  void showStartAnim() override;
  void showGoalAnim() override;
  // Nothing waits for the opening zoom to finish, so a step that must follow it has to be started
  // from elsewhere.
  void endStartZoomIn() override {}
  void showRaiseExp(int experience) override;
  void showRankingPt() override;
  void endMove() override;
  // CCBPartsDiceHeaderDelegate
  void diceHeaderMenuBtnClicked() override;
  void diceHeaderRaiseCardBtnClicked() override;
  void endRaiseExpGaugeUpdate(int level, int totalExp) override;
  // CCBPartsDiceMessageDelegate
  void endDiceMessage(CCBPartsDiceMessage* message, eDiceMessageVoiceCategoryType category) override;
  // CCBPartsDiceItemBaseDelegate
  void startDiceAnimation(CCBPartsDiceItemBase::eDiceType kind, int diceId) override;
  void throwExtraDice(CCBPartsDiceItemBase::eDiceType kind, int diceId) override;
  void showItemUsePopup(bool fromShop) override;
  void showShopPopup() override;
  void onDiceItemScrollScrollLock(bool lock, CCBPartsDiceItemBase::eDiceType kind) override;
  // CCBPartsDiceNovelDelegate
  void sendNovelChioce(int selectNo) override;
  void endDiceNovel(CCBPartsDiceNovel::eSuccessType success) override;
  // CCBPartsDiceMojiChallengeDelegate
  void showDiceChallengeCallback(bool dice) override;
  void hideDiceChallengeCallback(bool dice) override;
  void cancelDiceChallengeCallback() override;
  // CCBPartsDiceMotionDelegate
  void onDiceMotionEndCallback(CCBPartsDiceMotion::eDiceCountType count, int value) override;
  // CCBPartsDiceMojiDelegate
  void onStartAnimEndCallback() override {}
  // Unlike the start letters, whose end is ignored above, the end of the goal letters has its own
  // handling.
  void onGoalAnimEndCallback() override;
  // CCBPartsDiceMojiChallengeResultDelegate
  void endHideAnim(bool success) override;
  // CCBPartsDiceMojiKakutokuDelegate
  void endDiceMojiKakutokuAnimation(CCNode* part, CCBPartsDiceMojiKakutoku::eKakutokuType type) override;
  // CCBPartsDiceFeverTimeDelegate
  void endDiceFeverTime() override;
  // CCBPartsBasicAnimDelegate: "kaishingeki" starts the roll; another end is the level-up banner.
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  // CCBPartsContainerPopupShopDelegate
  void purchaseCompleted(bool bought) override;
  // CCBPartsContainerDicegameSelectItemDelegate
  void selectUseItemId(int itemId, int count) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  // The three button handlers serve all master popups of this scene, so they must tell from the
  // popup passed in which question was answered. openPopup takes a tag along with the popup for
  // this reason.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  // CCBPartsPopupGiftDelegate: the present box closed by either button.
  void endRemoveGiftPopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // Work::DicegameWorkDelegate
  void getDicegameDiceThrowApiCallback(Work::ApiDicegameDiceThrow answer) override;
  // The answer arrives by value, so it belongs to this call and can be moved into a member. That
  // matters because the replay goes on long after the callback has returned.
  void getDicegameChallengeExecApiCallback(Work::ApiDicegameChallengeExec answer) override;
  void getDicegameChallengeCancelApiCallback(Work::ApiDicegameChallengeCancel answer) override;
  void callbackDicegameError(int resultCode, std::string message) override;
  // Work::WorkResponseDelegate: the item-use answer.
  void ApiConnectResponse() override;
  // These outcomes of the item-use request change nothing in the scene. Only ApiConnectResponse
  // carries the flow on.
  void ApiConnectResponseWithError(CCDictionary* /*answer*/) override {}
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}

  // ---- what tests look at ----
  Work::DicegameWork* getWork() const { return m_work.get(); }
  // No field holds the board, so it is looked up on each call, unlike the views below, whose
  // getters just hand out a member.
  CCBPartsDiceBackground* getBoard() const;
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  // This and the other view getters lend a plain pointer without passing on a reference. It is
  // null as long as the layout has not bound the member, and callers must not release it.
  CCBPartsDiceHeader* getHeader() const { return m_header.get(); }
  CCBPartsDiceItemNormal* getItemNormal() const { return m_itemNormal.get(); }
  CCBPartsDiceItemAllScroll* getItemAllScroll() const { return m_itemAllScroll.get(); }
  CCBPartsDiceItemFree* getItemFree() const { return m_itemFree.get(); }
  CCControlButton* getSkipButton() const { return m_screenTab.get(); }
  CCNode* getDiceMotionHolder() const { return m_diceMotionHolder.get(); }
  CCNode* getChallengeHolder() const { return m_challengeHolder.get(); }
  CCNode* getChallengeResultHolder() const { return m_challengeResultHolder.get(); }
  CCNode* getFeverHolder() const { return m_feverHolder.get(); }
  CCNode* getMessageHolder() const { return m_messageHolder.get(); }
  CCNode* getNovelHolder() const { return m_novelHolder.get(); }
  int getPendingKind() const { return m_pendingKind; }
  int getChallengeKind() const { return m_challengeKind; }
  int getChallengeStatus() const { return m_challengeStatus; }
  float getMakeRoadDelay() const { return m_makeRoadDelay; }
  bool isPinching() const { return m_pinching; }

 private:
  void setUpViews();
  void setUpHeader();
  void resumeOnEnter();
  // Returns nothing, because the result comes later from the server through
  // getDicegameDiceThrowApiCallback. Code after the call must not expect m_throw to hold the new
  // roll yet.
  void throwDice(int diceId);
  // As with a throw, the outcome is not available on return. It arrives in
  // getDicegameChallengeExecApiCallback.
  void challengeStep(int type, int subParam);
  void showDiceAnimation(int kind, int number);
  void showBoostAnim(long endTime, bool withJingle);
  void showDiceRetryChallenge(int previous);
  void showChallengePanel(bool dice);
  void hideChallenge();
  void showMessage(eDiceMessageVoiceCategoryType category);
  // The big letters in place of any shown before, reporting to this scene; null when unreadable.
  CCBPartsDiceMoji* replaceMoji();
  void showGain(CCBPartsDiceMojiKakutoku::eKakutokuType type, int value);
  void showLevelUp();
  // The float parameter gives this method, continueAfterRoad and zoomBackFrame the signature the
  // scheduler calls. It is the elapsed time, not a delay to wait.
  void showChallengeResultPopup(float dt);
  void continueAfterRoad(float dt);
  void zoomBackFrame(float dt);
  // Runs the entry step of the present state again by passing m_state back to setState. setState
  // must therefore not return early when the new state equals the old one, or this call would do
  // nothing. Having no parameters, it also fits a plain callback action.
  void enterCurrentState() { setState(m_state); }
  void openPopup(CCBPartsPopupMaster* popup, int tag);
  // Takes a pointer to a reward owned by someone else, such as one of the stored answers, so that
  // object must outlive the call.
  void showRewardPopup(const Work::DicegameReward* reward);
  void showRankingRewardPopup();
  void showGoalRewardPopup();
  void showRaiseLevelUpPopup();
  void showCardGetPopup();
  void showStoryUnlockedPopup();
  void openPresentBox();
  void playMusic(bool challenge);
  void updateRecoverTime(const std::string& text);
  void consumeUsedItem();
  CCBPartsDiceMojiChallenge* challengePanel() const;
  CCBPartsDiceMotion* diceMotion();
  // The value and its presence are reported separately: found tells whether there is an entry at
  // all, so a returned 0 with found set is a real zero and not a missing one.
  int mapRaiseExp(bool* found) const;
  // An optional float without allocation: the caller supplies the storage and gets back a pointer,
  // with null standing for no effect. The result may point into that storage, so it must not be
  // used after the caller's variable is gone.
  const float* feverEffect(float* storage) const;
  // Derived from the kind instead of kept as a flag of its own, so the two cannot disagree.
  // Setting m_challengeKind back to kChallengeNone is all it takes to leave the challenge, and a
  // new scene starts outside one.
  bool inChallenge() const { return m_challengeKind != DiceGameRules::kChallengeNone; }

  // Owned by the scene. Members are destroyed in reverse order of declaration, so the view
  // references further down are released while both work objects still exist. Keep these two
  // first.
  std::unique_ptr<Work::DicegameWork> m_work;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  Data::DiceGameData m_data;
  // The last roll's answer is kept because its effects are shown one after another over many
  // frames, and each later step reads its share from here.
  Work::ApiDicegameDiceThrow m_throw;
  Work::ApiDicegameChallengeExec m_exec;
  Work::DicegameReward m_cancelReward;
  // Tells whether m_exec holds a real answer. The struct exists from the start with default
  // contents, so it cannot show this by itself. m_hasCancelReward does the same for
  // m_cancelReward; test the flag before reading either one.
  bool m_hasExec { false };
  bool m_hasCancelReward { false };

  // Each RetainPtr holds its own reference, so a node stays valid here even after it is removed
  // from its parent. Until the layout has bound it, the pointer is null.
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCBPartsDiceHeader> m_header;
  // The holders are plain nodes from the layout that parts are hung under at run time. A part
  // inherits its holder's position and place in the drawing order, however late it is created.
  engine::RetainPtr<CCNode> m_diceMotionHolder;
  engine::RetainPtr<CCNode> m_challengeHolder;
  engine::RetainPtr<CCNode> m_challengeResultHolder;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCNode> m_novelHolder;
  engine::RetainPtr<CCNode> m_feverHolder;
  engine::RetainPtr<CCBPartsDiceItemNormal> m_itemNormal;
  engine::RetainPtr<CCBPartsDiceItemAllScroll> m_itemAllScroll;
  engine::RetainPtr<CCBPartsDiceItemFree> m_itemFree;
  engine::RetainPtr<CCControlButton> m_screenTab;
  engine::RetainPtr<CCNode> m_messageHolder;

  Work::DicegameChallenge m_offer;
  // Starts at -1 to mean no event yet, whereas the other ids below start at 0.
  int m_eventId { -1 };
  int m_currentMassId { 0 };
  int m_nextMassId { 0 };
  int m_clearMapCount { 0 };
  int m_raiseLevel { 0 };
  int m_oldRaiseLevel { 0 };
  int m_raiseCardId { 0 };
  int m_usedDiceId { 0 };
  int m_raisePoint { 0 };
  int m_raisePointBefore { 0 };
  // Kept as an int but takes its values from the DiceGameRules constants, as does m_challengeKind.
  // Compare against those names and not against bare numbers.
  int m_pendingKind { DiceGameRules::kPendingNormal };
  int m_challengeKind { DiceGameRules::kChallengeNone };
  int m_challengeStatus { 0 };
  int m_shopReason { 0 };
  int m_novelAnswer { 0 };
  bool m_pinching { false };
  bool m_challengeMusic { false };
  bool m_feverEndDeferred { false };
  // The tall-screen placement is done once per scene, however often it enters.
  bool m_tallShifted { false };
  bool m_goalReached { false };
  bool m_touchRegistered { false };
  float m_makeRoadDelay { kDefaultMakeRoadDelay };
  // No state has been entered until the first setState call, so no entry step runs merely because
  // the scene was constructed.
  DiceGameRules::eDicegameState m_state { DiceGameRules::kStateNone };
};

// The empty body is enough: the template receives this loader, the node class it builds and
// CCLayerLoader, which reads the ordinary layer properties. It must be registered under the class
// name used in the layout for the reader to build this scene.
class CCBSceneDiceGameBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDiceGameBuilderLoader, CCBSceneDiceGame, CCLayerLoader> {};
