// @file The raid quest walk (14005): each tap, hold or auto-play step sends the quest-execute
// request and replays its answer: gauges, a drop, a level up, fever time or a boss, which leads
// to the raid preparation.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/RaidQuestResultData.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenuDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBGDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTimeDelegate.h"
#include "Classes/ccb/scene/raid/RaidQuestRules.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declarations are enough here because these types appear only as pointers, template arguments and
// return types. Code that calls into a part, or converts its pointer to a base such as CCNode, has
// to include the full header.
class CCBPartsBasicAnim;
class CCBPartsCommonChara;
class CCBPartsPopupMaster;
class CCBPartsPopupWindow;
class CCBPartsQuestUserParameter;
class CCBPartsRadeQuestBG;
class CCBPartsRaidQuestFeverTime;
class CCBPartsRaidQuestMsgWindow;
class CCControlButton;
class CCSprite;

namespace Work {
class ItemWork;
}

// One object is both the layer and the delegate of its parts, popups and requests. Their callbacks
// return at separate times, so whatever must survive between two of them is kept in members. With
// this many polymorphic bases, a delegate pointer may hold a different address than the scene
// pointer. Convert between them with typed casts and never through void*.
class CCBSceneRaidQuest : public CCLayer,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public Work::RaidWorkDelegate,
                          public Work::WorkResponseDelegate,
                          public CCBPartsMessageTextDelegate,
                          public CCBPartsBasicAnimDelegate,
                          public CCBPartsPopupMasterDelegate,
                          public CCBPartsContainerQuestSelectItemDelegate,
                          public CCBPartsCommonCharaDelegate,
                          public CCBPartsProduceEventContainerMenuDelegate,
                          public CCBPartsRaidQuestFeverTimeDelegate,
                          public CCBPartsRadeQuestBGDelegate {
 public:
  using Status = RaidQuestRules::Status;

  // What the raid and the rescue raid's walks differ in.
  struct Variant {
    // The text fields are bare pointers that nothing here copies or frees, so they should refer to
    // string literals or other storage that lasts as long as the program.
    int topSceneId;
    const char* musicFormat;
    const char* feverLoopSound;
    const char* feverJingle;
    const char* bossJingle;
    const char* rareBossJingle;
    const char* feverTextLayout;
    const char* bossTextLayout;
    const char* rareBossTextLayout;
    const char* buttonTexture;
    const char* buttonHoverTexture;
    const char* autoEventKey;
    const char* autoFlagKey;
    bool reverse;
  };
  // Both tables are only declared here and need one definition each in a source file. The
  // constructor's default argument binds to this one.
  static const Variant kRaid;
  static const Variant kReverse;

  // The open popup.
  enum PopupKind : int {
    // The values are written out and 8 is not assigned, so a new kind must not renumber the
    // others. getPopupKind() hands the value out as a plain int, and a shifted number would still
    // compile in code that compares it.
    kPopupNone = 0,
    kPopupQuestPoint = 1,
    kPopupLevelUp = 2,
    kPopupDropQuestPoint = 3,
    kPopupDropBattlePoint = 4,
    kPopupDropCoin = 5,
    kPopupDropBond = 6,
    kPopupDropCard = 7,
    kPopupItemError = 9,
    kPopupDownloadError = 10,
    kPopupMenu = 11,
  };

  // These are destinations in the form changeScene() accepts, a plain int, so the compiler cannot
  // catch an unrelated number passed by mistake.
  static constexpr int kSceneIdTitle = 2;
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kSceneIdGacha = 4000;
  static constexpr int kSceneIdShop = 10100;
  static constexpr int kSceneIdPreparation = 14002;
  // Effects are found again by holder and tag together. Two effects that can be under the same
  // holder at once therefore need different tags, which is why these three do not overlap.
  static constexpr int kLevelUpTag = 10;
  static constexpr int kFeverTextTag = 11;
  static constexpr int kCutInTag = 12;
  static constexpr float kPlainStepWait = 0.35f;
  // This is 350 times shorter than kPlainStepWait (0.35 against 0.001), so a held walk moves on
  // almost at once. It is still above zero.
  static constexpr float kHoldWait = 0.001f;
  static constexpr float kHeldLevelUpPress = 1.2f;
  static constexpr float kHeldDropClose = 0.65f;
  static constexpr float kAutoFirstTap = 2.0f;
  static constexpr int kSoundRestartEvery = 8;
  // In English: "An unexpected error has occurred."
  static constexpr const char* kErrorText = "予期せぬエラーが発生しました。";

  static CCBSceneRaidQuest* create(CCNode* parent, CCBReader* reader);
  // The variant is kept by reference and not copied. Pass kRaid, kReverse or another object that
  // outlives the scene; a temporary would be gone as soon as construction ended.
  explicit CCBSceneRaidQuest(const Variant& variant = kRaid);
  // Must be defined in a source file that includes the full Work::ItemWork, since m_itemWork is a
  // unique_ptr to a type that is only declared here. Defaulting it in this header would fail to
  // compile.
  ~CCBSceneRaidQuest() override;
  // Adds nothing to the base layer. The plain members already have their starting values from the
  // initialisers below, and the layout's nodes are not available yet at this point.
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Runs when the scene joins the running tree, which with an animated transition is before
  // onEnterTransitionDidFinish(). Work that must wait until the transition is over belongs in the
  // latter.
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // Null for every name, so a plain menu item in the layout cannot be bound to this scene. Buttons
  // have to be CCControl objects, resolved by the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // The layout reader offers each named node here, and the result tells it whether the name was
  // taken. Names in the layout and the names tested here have to change together, or the matching
  // pointer stays null.
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // ---- entry points ----
  void pressedScreen(CCObject* sender, CCControlEvent event);
  // Handlers returned by onResolveCCBCCControlSelector() must keep this exact parameter pair,
  // because they are called through a member function pointer of that shape.
  void pressedUnderMenuButton(CCObject* sender, CCControlEvent event);
  void pressedAutoButton(CCObject* sender, CCControlEvent event);
  void getRaidQuestExecuteApiCallback(Work::APIRaidQuestExecuteParam param) override;
  void endMessage() override;
  // One callback serves every animation that reports to this scene, so the sender or the timeline
  // name has to be checked before acting.
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // Arrives once the popup's removal animation is over, later than the press itself. Neither popup
  // callback receives a PopupKind, so m_popupKind must stay valid until this point for the code to
  // know which popup was closed.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void selectUseItemId(int itemId, int count) override;
  void endCharaDL(bool success) override;
  void pressedMenuButton(int tag) override;
  void endRaidQuestFeverTime() override;
  void endRaidInEffect() override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  // ---- readings for tests and tools ----
  int getStatus() const { return m_status; }
  int getStep() const { return m_step; }
  int getPopupKind() const { return m_popupKind; }
  int getButtonAnime() const { return m_buttonAnime; }
  bool isAutoPlay() const { return m_autoPlay; }
  bool isLeaving() const { return m_leaving; }
  bool isFeverRunning() const { return m_feverRunning; }
  int getSituation() const { return m_situation; }
  // This and the next three return references to live members, not snapshots. Copy the record if
  // its values are needed after another step has run.
  const Data::RaidQuestData& getQuestData() const { return m_quest; }
  const Data::RaidQuestData& getPreviousData() const { return m_previous; }
  const RaidQuestResultData& getResult() const { return m_result; }
  const RaidQuestMessageData& getMessage() const { return m_message; }
  // The pointer getters from here on lend the object without an extra retain, and return null
  // while the member is empty. Test the result, and retain it if it must outlast the scene's own
  // hold.
  CCBPartsPopupMaster* getPopup() const { return m_popup.get(); }
  CCBPartsRadeQuestBG* getBackground() const { return m_background.get(); }
  CCBPartsQuestUserParameter* getUserParameter() const { return ccbPartsQuestUserParameter.get(); }
  CCBPartsRaidQuestMsgWindow* getMessageWindow() const { return ccbRaidQuestMsgWindow.get(); }
  CCBPartsRaidQuestFeverTime* getFeverTime() const { return m_feverTime.get(); }
  CCBPartsPopupWindow* getDropWindow() const { return m_dropWindow.get(); }
  CCNode* getDropContent() const { return m_dropContent.get(); }
  CCControlButton* getScreenButton() const { return ccbControllButtonScreen.get(); }
  CCControlButton* getMenuButton() const { return ccbControlButtonMenu.get(); }
  CCControlButton* getAutoButton() const { return ccbButtonAuto_.get(); }
  int getSoundCount() const { return m_soundCount; }
  // Quest-execute requests sent so far.
  int getRequestCount() const { return m_requestCount; }
  // Every effect sound goes through here: each eighth restarts the looping fever sound.
  unsigned int playSe(const char* file);

 protected:
  // The rescue twin's parts.
  virtual CCBPartsRadeQuestBG* createBackground(int eventId);
  // As a virtual hook it must not be called from the constructor, where the base version would run
  // even for a derived scene.
  virtual CCBPartsRaidQuestFeverTime* createFeverDisplay();
  virtual void startRaidIn();
  // The base rule refuses requests once the scene is leaving. An override that adds conditions
  // should still call this version or isLeaving(), because m_leaving is private and the check
  // would otherwise be lost.
  virtual bool requestBlocked() const { return m_leaving; }
  bool isBossFound() const { return m_bossFound; }
  int getBossAttribute() const { return m_bossAttribute; }
  // Being a reference, it is bound once in the constructor and cannot be switched later. It also
  // makes the class impossible to assign.
  const Variant& m_variant;

 private:
  void setStatus(Status status);
  void runStep(float delay);
  void runStepNow();
  // The step functions take no arguments and return nothing. All they work from is in the members,
  // so the answer's records must be stored before a step that reads them is run.
  void stepTapWait();
  void stepMessageWait();
  void stepNotQuestPoint();
  void stepLevelup();
  void stepDropItem();
  void stepFever();
  void stepRaid();
  void runTap();
  void sendExecute();
  void changeScene(int sceneId);
  void setButtonAnime(int anime);
  void createQuestButton();
  void createFeverTime();
  void checkRaidIcon();
  void showMessage(RaidQuestRules::Situation situation);
  void showLabels();
  // Both readings are passed in because a gauge needs a start as well as an end. The earlier
  // record must be saved before the new one replaces it, or both ends would be equal and nothing
  // would move.
  void animateGauges(const Data::RaidQuestData& from, const Data::RaidQuestData& to, bool levelUp);
  void setAutoIcon();
  void sendAutoEvent(CCControlEvent event);
  void setMenuEnabled(bool enabled);
  void openDropPopup();
  bool isDropWindowOpen() const;
  // Closing has two stages: this call, and endClosePopupWindow() when the timeline ends. Anything
  // that needs the window to be gone belongs in the second.
  void closeDropWindow();
  // The drop window's close timeline has ended.
  void endClosePopupWindow();
  void openQuestPointPopup();
  // The kind is a parameter so that kPopupItemError and kPopupDownloadError can share one path.
  // Other enumerators would compile too.
  void openErrorPopup(PopupKind kind);
  void removeEffect(CCNode* holder, int tag);
  // The returned pointer is not an owning one. To take the effect away later, give removeEffect()
  // the same holder and tag.
  CCBPartsBasicAnim* showEffect(CCNode* holder, const char* layout, int tag);
  void defaultFace();
  void pressLevelUpPopup();

  Data::RaidQuestData m_quest;
  Data::RaidQuestData m_previous;
  RaidQuestResultData m_result;
  RaidQuestMessageData m_message;
  Work::RaidWork m_raidWork;
  // Empty until an object is assigned, unlike m_raidWork, which is built together with the scene.
  std::unique_ptr<Work::ItemWork> m_itemWork;
  Status m_status { RaidQuestRules::kStatusTapWait };
  int m_step { 0 };
  int m_popupKind { kPopupNone };
  // Starts at -1 so that "no animation chosen yet" differs from animation 0.
  int m_buttonAnime { -1 };
  int m_situation { 0 };
  int m_selectedItemId { 0 };
  int m_selectedItemCount { 0 };
  bool m_entered { false };
  // The character download and the scene transition end independently and in either order. Each
  // has its own flag, and work that depends on both has to test both.
  bool m_characterReady { false };
  bool m_feverRunning { false };
  bool m_holding { false };
  bool m_hasItems { false };
  bool m_autoPlay { false };
  bool m_transitionFinished { false };
  bool m_leaving { false };
  bool m_tappedClose { false };
  bool m_questButtonCreated { false };
  bool m_bossFound { false };
  int m_bossAttribute { 0 };
  int m_holdCount { 0 };
  float m_tapDelay { 0 };
  unsigned int m_voiceId { 0 };
  unsigned int m_feverSoundId { 0 };
  int m_soundCount { 0 };
  int m_requestCount { 0 };

  // These pointers keep their object alive even after it is taken off its parent. Removing a part
  // from the tree and clearing its member are separate steps, and both are needed before it can be
  // freed.
  engine::RetainPtr<CCBPartsPopupMaster> m_popup;
  engine::RetainPtr<CCBPartsRadeQuestBG> m_background;
  engine::RetainPtr<CCBPartsRaidQuestFeverTime> m_feverTime;
  engine::RetainPtr<CCBPartsBasicAnim> m_questButton;
  engine::RetainPtr<CCBPartsPopupWindow> m_dropWindow;
  engine::RetainPtr<CCNode> m_dropContent;
  engine::RetainPtr<CCBPartsCommonChara> ccbPartsCommonChara;
  engine::RetainPtr<CCControlButton> ccbControllButtonScreen;
  engine::RetainPtr<CCControlButton> ccbControlButtonMenu;
  engine::RetainPtr<CCControlButton> ccbButtonAuto_;
  // The layout's own node, known only as a CCNode. The background with its behaviour is held in
  // m_background, so calls for it go there.
  engine::RetainPtr<CCNode> ccbPartsRadeQuestBG;
  engine::RetainPtr<CCBPartsQuestUserParameter> ccbPartsQuestUserParameter;
  engine::RetainPtr<CCBPartsRaidQuestMsgWindow> ccbRaidQuestMsgWindow;
  engine::RetainPtr<CCSprite> ccbSpriteTopBar;
  engine::RetainPtr<CCNode> ccbNodeQuestButton;
  engine::RetainPtr<CCNode> ccbNodeFeverTime;
  engine::RetainPtr<CCNode> ccbNodeStartFever;
  engine::RetainPtr<CCNode> ccbNodeRaidEffect;
  engine::RetainPtr<CCNode> ccbNodeEffect;
  engine::RetainPtr<CCNode> ccbNodeCharaCutin;
  engine::RetainPtr<CCNode> ccbNodeRaidIcon;
};

// Passes itself as the first template argument, so the base template knows the concrete loader at
// compile time. The other two name the scene class to build and the loader for ordinary layer
// properties, so a derived scene needs a loader of its own.
class CCBSceneRaidQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidQuestBuilderLoader, CCBSceneRaidQuest, CCLayerLoader> {};
