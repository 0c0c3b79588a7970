// @file The produce quest's play screen (13001): quest steps by taps or auto play, the
// communication with the quest's student, its rewards and result, high-tension mode and the
// released stories, each presented from the server's answers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/ProduceEventResultData.h"
#include "Classes/Work/ProduceEventWork.h"
#include "Classes/Work/ProduceEventWorkCallBack.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenuDelegate.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPtDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeaderDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBoxDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanelDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipeDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanelDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindowDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimitDelegate.h"
#include "Classes/ccb/scene/produceEvent/ProduceEventPlayRules.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Drives one play screen as a state machine: a mode picks between quest, communication and story
// play, a status within the mode picks the step, and the step methods present it. Button presses
// and part callbacks come in through delegate interfaces, and server answers through the work
// callbacks. The current and previous records, the two result objects and the flags are shared by
// all those entry points. Since requests, animations and popups finish in later calls, what a step
// needs afterwards is kept in fields rather than in locals.
class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsCharaNaviMotion;
class CCBPartsCommonChara;
class CCBPartsNovelMsgWindow;
class CCBPartsPopupMaster;
class CCBPartsPopupWindow;
class CCBPartsProduceBG;
class CCBPartsProduceEventGlobalHeader;
class CCBPartsProduceEventQuestFooter;
class CCBPartsProduceEventResultBox;
class CCBPartsProduceItemPanel;
class CCBPartsProduceItemWipe;
class CCBPartsProduceRankingPt;
class CCBPartsProduceRewardpanel;
class CCBPartsProduceSerifWindow;
class CCBPartsProduceTimelimit;
class CCBPartsSSCharaDownloader;
class CCControlButton;

namespace Work {
class ItemWork;
class NovelWork;
}

// The scene is itself the delegate of its parts, so it inherits one interface per kind of
// callback. Each base is a separate subobject and converting to one may shift the address, so a
// pointer that travels through void* must be cast back to the exact type it came from. The
// unique_ptr members make the class non-copyable.
class CCBSceneProduceEvent : public CCLayer,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate,
                             public Work::ProduceEventWorkCallBack,
                             public Work::WorkResponseDelegate,
                             public CCBPartsBasicAnimDelegate,
                             public CCBPartsCommonCharaDelegate,
                             public CCBPartsPopupMasterDelegate,
                             public CCBPartsPopupGiftDelegate,
                             public CCBPartsContainerQuestSelectItemDelegate,
                             public CCBPartsProduceEventContainerMenuDelegate,
                             public CCBPartsProduceEventGlobalHeaderDelegate,
                             public CCBPartsProduceEventResultBoxDelegate,
                             public CCBPartsProduceItemPanelDelegate,
                             public CCBPartsProduceItemWipeDelegate,
                             public CCBPartsProduceRewardpanelDelegate,
                             public CCBPartsProduceRankingPtDelegate,
                             public CCBPartsProduceSerifWindowDelegate,
                             public CCBPartsProduceTimelimitDelegate,
                             public CCBPartsNovelMsgWindowDelegate {
 public:
  // An int, like the code parameter of onProduceEventError, so the two compare directly without
  // parsing text.
  static constexpr int kErrorCodeQuestPointShort = 22307;
  static constexpr const char* kErrorText = "予期せぬエラーが発生しました。";
  // Holds exactly one %d, so formatting it takes exactly one int argument. m_mode has that type; a
  // wider or missing argument would be undefined behaviour in a printf-style call.
  static constexpr const char* kIrregularModeFormat = "!!![produceEventData_.modeType = %d] Irregular!!!";
  static constexpr float kAutoFirstTap = 2.0f;
  // Far below one frame: at 60 frames per second a frame lasts about 0.0167 seconds, so a
  // scheduled delay of 0.001 runs out by the next update. It is still not the same as a direct
  // call, because the current call returns first.
  static constexpr float kAdvanceWait = 0.001f;
  static constexpr float kAfterCommunicationWait = 1.0f;
  static constexpr float kCardEffectWait = 1.0f;
  // Shorter than kHeldLevelUpPress: 0.65 against 1.2, so the two held waits are not
  // interchangeable.
  static constexpr float kHeldCardClose = 0.65f;
  static constexpr float kHeldLevelUpPress = 1.2f;
  static constexpr float kChanceTouchWait = 2.0f;
  static constexpr float kResultBoxWait = 1.0f;
  // 0.6 shorter than kResultBoxWait, 0.4 against 1.0.
  static constexpr float kResultBoxAdvance = 0.4f;

  static CCBSceneProduceEvent* create(CCNode* parent, CCBReader* reader);
  CCBSceneProduceEvent();
  // Defined out of line because m_itemWork points to a type that is only forward declared here.
  // unique_ptr needs the complete type to delete it, so defaulting the destructor in this header
  // would fail to compile wherever ItemWork is unknown. The constructor is out of line for the
  // same reason.
  ~CCBSceneProduceEvent() override;
  // Adds nothing to the base initialisation. The starting state comes from the field initialisers
  // below, so a new field needs its own default there.
  bool init() override { return CCLayer::init(); }
  // Takes the same parent and reader as create, which is static and so has no instance to load
  // into until it has made one.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The engine calls this after onEnter, once the transition into the scene has ended. The two
  // moments have separate flags, m_entered and m_transitionFinished, and neither implies that the
  // character is ready.
  void onEnterTransitionDidFinish() override;
  // Null for every name, so a menu item in the layout gets no handler from this scene. Buttons
  // have to be CCControl objects, resolved by the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  // The handlers it hands out must take a CCObject* and a CCControlEvent, as pressedScreen and
  // pressedAutoButton do. The engine's selector macros cast the member pointer, so the compiler
  // may not report a handler with other parameters.
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // ---- touches and buttons ----
  void pressedScreen(CCObject* sender, CCControlEvent event);
  void pressedAutoButton(CCObject* sender, CCControlEvent event);
  void pressedOpenMenuButton() override;
  void pressedMenuButton(int index) override;
  void pressedItemPanel(int index) override;
  void pressedResultBox(int index) override;
  // Delivers the item id and the count together. They are stored as two fields, m_selectedItemId
  // and m_selectedItemCount, which have to change as a pair.
  void selectUseItemId(int itemId, int count) override;

  // ---- answers ----
  void onProduceEventSuccessWithData(CCDictionary* answer) override;
  // Receives both a code and the answer, unlike ApiConnectResponseWithError, which gets the answer
  // alone. ApiConnectFailed and ApiConnectRetryError get neither, so they can't tell causes apart
  // from their arguments.
  void onProduceEventError(int code, CCDictionary* answer) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  // ---- parts ----
  void completedAnimationSequenceNamed(const char* name) override;
  // Passes the part as well as the timeline name, so two effects playing timelines of the same
  // name can still be told apart. completedAnimationSequenceNamed has the name only.
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void endCharaDL(bool success) override;
  // The student's new images have been fetched (or not).
  void endImageDownload(bool success);
  void endMessage() override;
  void endNovelMsgWindow() override;
  void endItemWipeAnimation(CCBPartsProduceItemWipe* part, const char* name) override;
  void endRewardPanelAnimation(CCBPartsProduceRewardpanel* part, const char* name) override;
  void endRankingPointAnimetion() override;
  void endHighTensionLimitTime() override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // Separate from the button callback: the popup has finished its closing animation by now, and
  // the type says which button led to it.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void closePopup() override;

  // ---- readings for tests and tools ----
  int getMode() const { return m_mode; }
  // Relies on QuestStatus being an unscoped enum that converts to int by itself. Turning it into
  // an enum class would break this getter and the next one. Read getMode first, because both
  // statuses hold a value in every mode.
  int getQuestStatus() const { return m_questStatus; }
  int getCommunicationStatus() const { return m_communicationStatus; }
  int getStep() const { return m_step; }
  int getPopupKind() const { return m_popupKind; }
  bool isAutoPlay() const { return m_autoPlay; }
  bool isAdvance() const { return m_advance; }
  bool isCharacterReady() const { return m_characterReady; }
  bool isHighTension() const { return m_highTension; }
  bool isSceneMoving() const { return m_sceneMoving; }
  // Returns a reference to the live member, not a snapshot. A caller who wants to compare before
  // and after a step must copy it, and must not keep the reference beyond the life of the scene.
  const Data::ProduceEventData& getCurrentData() const { return m_current; }
  const Data::ProduceEventData& getPreviousData() const { return m_previous; }
  const Work::ProduceEventQuestResultData& getQuestResult() const { return m_questResult; }
  const Work::ProduceEventCommunicationResultData& getCommunicationResult() const { return m_communicationResult; }
  const ProduceEventPlayRules::Line& getLine() const { return m_line; }
  const ProduceEventPlayRules::Talk& getTalk() const { return m_talk; }
  int getTalkIndex() const { return m_talkIndex; }
  // This getter and the pointer getters below lend a raw pointer without passing ownership. It can
  // be null when the scene holds no such part, so check it before use.
  CCBPartsPopupMaster* getPopup() const { return m_popup.get(); }
  CCBPartsPopupWindow* getCardWindow() const { return m_cardWindow.get(); }
  CCNode* getCardContent() const { return m_cardContent.get(); }
  CCControlButton* getScreenButton() const { return ccbControllButtonScreen.get(); }
  CCControlButton* getAutoButton() const { return ccbButtonAuto_.get(); }
  CCBPartsProduceEventQuestFooter* getFooter() const { return m_footer.get(); }
  CCBPartsProduceItemPanel* getItemPanel() const { return m_itemPanel.get(); }
  CCBPartsProduceEventGlobalHeader* getHeader() const { return ccbPartsProduceEventGlobalHeader.get(); }
  CCBPartsProduceTimelimit* getTimelimit() const { return ccbPartsProduceTimelimit.get(); }
  CCBPartsProduceSerifWindow* getSerifWindow() const { return ccbPartsProduceSerifWindow.get(); }
  CCBPartsNovelMsgWindow* getMessageWindow() const { return ccbPartsNovelMsgWindow.get(); }
  CCBPartsProduceEventResultBox* getResultBox() const { return m_resultBox.get(); }
  CCBPartsBasicAnim* getBlind() const { return m_blind.get(); }
  CCBPartsProduceRewardpanel* getRewardPanel() const { return m_rewardPanel.get(); }
  CCBPartsCharaNaviMotion* getNavigator() const { return m_navigator.get(); }
  // Execute and communication requests sent so far.
  int getRequestCount() const { return m_requestCount; }
  // Starts at 0, so a reading of 0 alone does not prove that a communication was sent.
  int getLastProduceItemType() const { return m_lastProduceItemType; }

 private:
  using QuestStatus = ProduceEventPlayRules::QuestStatus;
  using CommunicationStatus = ProduceEventPlayRules::CommunicationStatus;

  // ---- modes and statuses ----
  void setQuestMode(bool fresh);
  // The two bools sit side by side and the compiler won't notice if they are swapped: fresh comes
  // first, as in setQuestMode, and withChoice second.
  void setCommunicationMode(bool fresh, bool withChoice);
  void setStoryMode(bool memoryFirst);
  // Takes the enum type, so a plain int or a communication status is rejected at compile time.
  // Modes, steps and popup kinds are plain ints and have no such protection.
  void setQuestStatus(QuestStatus status);
  void setCommunicationStatus(CommunicationStatus status);
  // Takes the delay before the step, whereas runStepNow takes none. Code placed after a delayed
  // call can therefore run before the step does.
  void runStep(float delay);
  void runStepNow();
  void stepTapWait();
  void stepMessageWait();
  void stepNotQuestPoint();
  void stepLevelup();
  void stepGetCard();
  void stepStartCommunication();
  void stepChangeImage();
  void downloadImages();
  void stepSelectItem();
  void stepCommunicationResult();
  void stepMemoryReward();
  void stepRankingReward();
  void stepResultMsgbox();
  void stepInHighTension();

  // ---- pieces of the steps ----
  void sendExecute();
  void sendCommunication(int produceItemType);
  void reloadRecord();
  void showFooterStatus();
  void setTouchEnableUI(bool enabled);
  void showStepLine(int serifKind);
  void showSuccessLine();
  void showTalkText();
  bool isTalkWaiting() const;
  void loadNavigator();
  void startRankingTalk();
  void endRankingTalk();
  void removeRankingTalk();
  void playVoice(int voiceId);
  void playProduceVoice(int category, bool navigatorSetting);
  std::string itemImageOf(int itemId) const;
  void openQuestPointPopup();
  void openErrorPopup(int kind);
  void openStoryPopup(bool memory);
  void openCardWindow();
  void closeCardWindow();
  void endCardWindow();
  void pressLevelUpPopup();
  void createItemPanel();
  void removeItemPanel();
  // Finds the effect by holder and tag alone, so it must get the same pair that showEffect was
  // given. Two effects sharing a tag in one holder could not be told apart here.
  void removeEffect(CCNode* holder, int tag);
  CCBPartsBasicAnim* showEffect(CCNode* holder, const char* layout, const char* timeline, int tag);
  void startHighTensionDisplay();
  void playMusic();
  void playSceneTimeline(int index);
  void defaultFace();
  void moveScene(int sceneId);
  void sendAutoEvent(CCControlEvent event);
  void setAutoIcon();
  void pressAfterAutoWait();
  void afterResultBox();
  void resumeAfterRewardList();
  void afterStory(bool memory);
  bool isTall() const;

  // The current and previous records are separate objects held by value, so replacing one leaves
  // the other intact for comparison.
  Data::ProduceEventData m_current;
  Data::ProduceEventData m_previous;
  Work::ProduceEventQuestResultData m_questResult;
  Work::ProduceEventCommunicationResultData m_communicationResult;
  // Held by value, which is why its full header is included, while ItemWork gets by with a forward
  // declaration. Members are destroyed in reverse order, so the nodes and popups below are
  // released before this object goes.
  Work::ProduceEventWork m_work;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  std::unique_ptr<CCBPartsSSCharaDownloader> m_imageDownloader;
  ProduceEventPlayRules::Line m_line;
  ProduceEventPlayRules::Talk m_talk;

  int m_mode { ProduceEventPlayRules::kModeQuest };
  // Both statuses are initialised whatever the mode. A new scene has quest mode with the tap wait,
  // yet its communication status already reads as item selection.
  QuestStatus m_questStatus { ProduceEventPlayRules::kQuestTapWait };
  CommunicationStatus m_communicationStatus { ProduceEventPlayRules::kCommunicationSelectItem };
  int m_step { 0 };
  // One popup slot serves the quest point, error and story popups, so this kind, not the pointer,
  // tells a callback which of them is open.
  int m_popupKind { ProduceEventPlayRules::kPopupNone };
  // Starts at -1 rather than 0, so that index 0 stays distinct from no press at all.
  int m_pressedItemIndex { -1 };
  int m_selectedItemId { 0 };
  int m_selectedItemCount { 0 };
  int m_expiringItemId { 0 };
  // Kept apart from m_talk, so assigning a new talk does not rewind it. It has to be set back to 0
  // along with the talk.
  int m_talkIndex { 0 };
  int m_requestCount { 0 };
  int m_lastProduceItemType { 0 };
  int m_pendingRequest { 0 };
  bool m_entered { false };
  bool m_transitionFinished { false };
  bool m_characterReady { false };
  bool m_highTension { false };
  bool m_autoPlay { false };
  bool m_advance { false };
  bool m_returningFromCommunication { false };
  bool m_sceneMoving { false };
  bool m_rewardListAuto { false };
  bool m_hasItems { false };
  bool m_messageEnded { false };
  // The only flag here that starts true, so an unset value reads as the memory story.
  bool m_storyMemory { true };
  bool m_rankingPointEnded { false };

  // These pointers hold a reference of their own, so a part stays alive after it leaves the node
  // tree until its field is cleared. A non-null field therefore doesn't prove that the part is on
  // screen.
  engine::RetainPtr<CCBPartsPopupMaster> m_popup;
  engine::RetainPtr<CCBPartsPopupWindow> m_cardWindow;
  engine::RetainPtr<CCNode> m_cardContent;
  engine::RetainPtr<CCBPartsProduceEventQuestFooter> m_footer;
  engine::RetainPtr<CCBPartsProduceItemPanel> m_itemPanel;
  engine::RetainPtr<CCBPartsProduceItemWipe> m_itemWipe;
  engine::RetainPtr<CCBPartsProduceEventResultBox> m_resultBox;
  engine::RetainPtr<CCBPartsProduceRewardpanel> m_rewardPanel;
  engine::RetainPtr<CCBPartsProduceRankingPt> m_rankingPoint;
  engine::RetainPtr<CCBPartsCharaNaviMotion> m_navigator;
  engine::RetainPtr<CCBPartsBasicAnim> m_rankingTitle;
  engine::RetainPtr<CCBPartsBasicAnim> m_blind;
  engine::RetainPtr<CCBPartsBasicAnim> m_highTensionEffect;

  // The ccb fields carry the names used in the layout, which onAssignCCBMemberVariable matches as
  // strings. Renaming one in only one of the two places breaks the link at run time, not at
  // compile time.
  engine::RetainPtr<CCNode> ccbNodeQuestFooter;
  engine::RetainPtr<CCNode> ccbNodeQuestFooterAnime;
  engine::RetainPtr<CCNode> ccbNodeHighTension;
  engine::RetainPtr<CCNode> ccbNodeHighTensionInHeart;
  engine::RetainPtr<CCNode> ccbNodeItemPanel;
  engine::RetainPtr<CCNode> ccbNodeItemPanelAnime;
  engine::RetainPtr<CCNode> ccbNodeRewardPanel;
  engine::RetainPtr<CCNode> ccbNodeResultBox;
  engine::RetainPtr<CCNode> ccbNodeSuccess;
  engine::RetainPtr<CCNode> ccbNodeAddHeart;
  engine::RetainPtr<CCNode> ccbNodeChara;
  engine::RetainPtr<CCNode> ccbNodeCharaAnime;
  engine::RetainPtr<CCNode> ccbNodeNaviChara;
  engine::RetainPtr<CCNode> ccbNodeEffect;
  engine::RetainPtr<CCNode> ccbNodeRankingTitle;
  engine::RetainPtr<CCNode> ccbNodeInChanceEffect;
  engine::RetainPtr<CCNode> ccbNodeItemWipe;
  engine::RetainPtr<CCNode> ccbNodeChangeImageEffect;
  engine::RetainPtr<CCNode> ccbNodeBlind;
  engine::RetainPtr<CCNode> ccbNodeGetMedal_;
  engine::RetainPtr<CCBPartsCommonChara> ccbPartsCommonChara;
  engine::RetainPtr<CCBPartsProduceBG> ccbPartsProduceBG;
  engine::RetainPtr<CCControlButton> ccbControllButtonScreen;
  engine::RetainPtr<CCControlButton> ccbButtonAuto_;
  engine::RetainPtr<CCBPartsProduceEventGlobalHeader> ccbPartsProduceEventGlobalHeader;
  engine::RetainPtr<CCBPartsNovelMsgWindow> ccbPartsNovelMsgWindow;
  engine::RetainPtr<CCBPartsProduceSerifWindow> ccbPartsProduceSerifWindow;
  engine::RetainPtr<CCBPartsProduceTimelimit> ccbPartsProduceTimelimit;
  // Being a plain pointer, it doesn't keep the manager alive: the scene must not release it, nor
  // use it once its owner has gone.
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
};

// Passes itself as the first template argument, so the base can work with the concrete loader type
// without virtual calls. The other two name the node class to build and the loader that handles
// the plain layer properties, which must suit that class's CCLayer base.
class CCBSceneProduceEventBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneProduceEventBuilderLoader, CCBSceneProduceEvent,
                                                  CCLayerLoader> {};
