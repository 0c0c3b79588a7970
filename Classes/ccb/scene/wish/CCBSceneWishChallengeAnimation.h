// @file The create-challenge result (scene 15003): the materials turning into the created items,
// the points and medals gained, the character's comment, the ranking-reward presentation when a
// mark was passed, the result panel, then the bingo presentations.
#pragma once

#include <memory>

#include "Classes/Work/WishWork.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPtDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingRewardDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResultDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderDelegate.h"
#include "Classes/ccb/scene/wish/WishChallengeAnimationFlow.h"
#include "Classes/ccb/scene/wish/WishChallengeCharacter.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares a layer that plays one result from start to end and listens to the parts it shows. The
// layout reaches it through the resolver and assigner bases, and the parts report back through the
// delegate bases, so control returns here after a message, panel or menu. The private methods are
// the stages of that sequence; goOn takes a step of WishChallengeAnimationFlow, the object that
// holds the progress. Points, event id and the wish record are members because stages started by
// separate callbacks share them.
class CCBPartsNovelMsgWindow;
class CCBPartsWishHeader;
class CCControlButton;

// The class is at once the layer, the target of its layout's buttons and the listener of its child
// parts. A new child part that reports back needs its delegate base added here and its callbacks
// overridden below.
class CCBSceneWishChallengeAnimation : public CCLayer,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBPartsProduceRankingPtDelegate,
                                       public CCBPartsWishChallengeRankingRewardDelegate,
                                       public CCBPartsWishChallengeResultDelegate,
                                       public CCBPartsNovelMsgWindowDelegate,
                                       public CCBPartsWishHeaderDelegate,
                                       public CCBPartsWishContainerMenuDelegate,
                                       public CCBPartsWishGuildMenuDelegate,
                                       public CCBPartsWishBingoMenuDelegate,
                                       public CCBPartsCommonCharaDelegate,
                                       public Work::WishWorkDelegate {
 public:
  static constexpr int kSceneId = 15003;
  static constexpr int kSceneWishQuest = 15001;
  static constexpr int kSceneChallenge = 15002;
  // The small tag values repeat between the groups: 10 is both kButtonSkip and kRewardGifts, and
  // 100 is both kResultQuest and kTagCreatedItems. They do not clash as long as a value is
  // compared within its own group, since button senders, reward tags, result tags and child node
  // tags come by different routes.
  static constexpr int kButtonSkip = 10;
  static constexpr int kButtonScreen = 11;
  static constexpr int kRewardGifts = 10;
  static constexpr int kRewardNext = 11;
  static constexpr int kResultQuest = 100;
  static constexpr int kResultChallenge = 101;
  static constexpr int kResultDetail = 102;
  static constexpr int kTagCreatedItems = 100;
  static constexpr int kTagFever = 6;
  static constexpr int kTagBingoMenu = 4;
  static constexpr int kTagSheetComplete = 5;
  static constexpr int kTagBingosAchieved = 0;
  static constexpr int kVoiceSituation = 2;
  static constexpr float kPanelX = 160.0f;
  static constexpr float kPanelY = 240.0f;
  static constexpr float kMedalX = 40.0f;
  static constexpr float kMedalY = 40.0f;
  static constexpr const char* kCreateSe = "se_event_wish_create_002.mp3";
  static constexpr const char* kPointsJingle = "jingle_08_loginstamp.mp3";
  static constexpr const char* kRankingJingle = "jingle_produce_ranking_point.mp3";
  static constexpr const char* kDetailTitle = "獲得pt詳細";

  ~CCBSceneWishChallengeAnimation() override;
  static CCBSceneWishChallengeAnimation* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCLayer::init(); }
  // Registers "CCBPartsNovelMsgWindow", "CCBPartsButtonSoundTap" and the wish header.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // Menu items get no handler on this screen. Its buttons are CCControl buttons, whose handlers
  // are found by onResolveCCBCCControlSelector instead.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "pressedButton:": 10 skip, 11 the screen.
  void pressedButton(CCObject* sender, CCControlEvent event);

  void endRankingPointAnimetion() override;
  void pressedRankingReward(int tag) override;
  void pressedResult(int tag) override;
  void endNovelMsgWindow() override;
  void pressedWishHeaderMenu() override;
  void pressedWishHeaderBingo() override;
  // A press on the header's roulette is ignored here, while CCBSceneWishQuest opens the roulette
  // from the same callback.
  void pressedWishHeaderRoulette(Work::RouletteInfo /*info*/) override {}
  void pressedMessageAreaText() override;
  void headerAnimationEnded(const char* name) override;
  void feverEnded() override;
  void menuBbsTapped() override;
  void pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) override;
  void pressedCloseBingo(CCBPartsWishBingoMenu* menu) override;
  void pressedBBS(CCBPartsWishBingoMenu* menu) override;
  void updateHeaderBingo(Work::BingoInfo info) override;
  void callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam param) override;

  // The flow and the character are handed out as const references, so a caller can look at the
  // progress but cannot move it on. The node getters return bare pointers without giving up the
  // scene's own hold on them.
  const WishChallengeAnimationFlow& getFlow() const { return m_flow; }
  int getGainedPoints() const { return m_gained; }
  CCNode* getAnimNode() const { return m_anim.get(); }
  CCNode* getCharaNode() const { return m_chara.get(); }
  CCNode* getSkipNode() const { return m_skip.get(); }
  CCControlButton* getScreenButton() const { return m_screenButton.get(); }
  CCBPartsNovelMsgWindow* getMessageWindow() const { return m_window.get(); }
  CCBPartsWishHeader* getHeader() const { return m_header.get(); }
  const WishChallengeCharacter& getCharacter() const { return m_character; }

 private:
  void layOut();
  void startCreate();
  // The float parameter is the elapsed time passed by the engine's scheduler. Methods with this
  // signature can be scheduled to run after a delay, so a stage may start well after the call that
  // planned it.
  void showCreatedItems(float delta);
  void showPoints(float delta);
  void timedMessage(float delta);
  void enterMessage();
  void speakLine(float delta);
  void endMessageWithoutLine();
  void goOn(WishChallengeAnimationFlow::Step step);
  void enterRanking();
  void enterResult();
  void showBingosAchieved();
  void emptyMessageWindow();
  void storeRecord();
  void openPointsDetail();

  // Owned by this scene alone and made together with it, so it exists before any layout callback
  // runs. It is destroyed with the scene.
  std::unique_ptr<Work::WishWork> m_work { std::make_unique<Work::WishWork>() };
  // These hold a reference to nodes that the layout also holds. A node taken out of its parent
  // therefore stays alive until the member is reset or the scene is destroyed.
  engine::RetainPtr<CCNode> m_bg;
  engine::RetainPtr<CCNode> m_chara;
  engine::RetainPtr<CCNode> m_message;
  engine::RetainPtr<CCNode> m_anim;
  engine::RetainPtr<CCNode> m_skip;
  engine::RetainPtr<CCNode> m_feverAnim;
  engine::RetainPtr<CCNode> m_up;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_window;
  engine::RetainPtr<CCControlButton> m_screenButton;
  engine::RetainPtr<CCBPartsWishHeader> m_header;
  // A copy held by value. Changes to it stay inside this scene until the record is written back to
  // the shared game data.
  Data::WishGameData m_wish;
  WishChallengeCharacter m_character;
  WishChallengeAnimationFlow m_flow { false };
  int m_eventId { 0 };
  int m_gained { 0 };
  bool m_entered { false };
};

// The class body is empty because the template does the work. It receives this loader type, the
// scene type to create and CCLayerLoader as the base that reads the layer's properties.
class CCBSceneWishChallengeAnimationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishChallengeAnimationBuilderLoader,
                                                   CCBSceneWishChallengeAnimation, CCLayerLoader> {};
