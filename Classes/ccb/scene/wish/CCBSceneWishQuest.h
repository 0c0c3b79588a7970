// @file The wish event's map walk (scene 15001): a door tap sends a quest step, the character walks
// and the scene plays what the server decided through the stage, header, footer, message window and
// the event parts; the header opens the bingo menu, the circle menu, the roulette and the materials.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WishRecords.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuest.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooterDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindowDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMainDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntDelegate.h"
#include "Classes/ccb/parts/wish/WishQuestFlow.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

// Couples one layer to a set of asynchronous helpers: requests go out through the two work
// objects, and answers, finished animations, closed messages and button taps come back as
// overridden delegate calls. Since a step is spread over many such calls, what has to survive
// between them sits in fields: the status in m_flow, the two quest answers in m_questGet and
// m_questExecute, and the kind of message in m_situation. The visible parts are held in RetainPtr
// members, and the public getters lend them out as raw pointers without handing over ownership.
// Popups and event parts have no member of their own, so tags are what identifies them.
class CCBPartsBasicAnim;
class CCBPartsWishHeader;
class CCBPartsWishQuestFooter;
class CCBPartsWishQuestMsgWindow;
class CCControlButton;

namespace Work {
class ItemWork;
class WishWork;
}  // namespace Work

// The scene is its own listener for everything it opens, so a new kind of part means a further
// delegate base here and its overrides below. With this many bases, a pointer to the scene can
// have a different address for each delegate type. Convert with static_cast or dynamic_cast and
// never through void*, or a callback would land on the wrong base.
class CCBSceneWishQuest : public CCLayer,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public Work::WishWorkDelegate,
                          public Work::WorkResponseDelegate,
                          public CCBPartsPopupMasterDelegate,
                          public CCBPartsContainerQuestSelectItemDelegate,
                          public CCBPartsBasicAnimDelegate,
                          public CCBPartsWishQuestDelegate,
                          public CCBPartsWishQuestMsgWindowDelegate,
                          public CCBPartsWishHeaderDelegate,
                          public CCBPartsWishQuestFooterDelegate,
                          public CCBPartsWishBingoMenuDelegate,
                          public CCBPartsWishContainerMenuDelegate,
                          public CCBPartsWishGuildMenuDelegate,
                          public CCBPartsWishQuestRouletteMainDelegate,
                          public CCBPartsWishPvpDelegate,
                          public CCBPartsWishPvpResultDelegate,
                          public CCBPartsWishTreasureHuntDelegate {
 public:
  static constexpr int kSceneId = 15001;
  static constexpr int kSceneHome = 1000;
  static constexpr int kSceneCreateChallenge = 15002;
  static constexpr int kSceneShop = 10110;
  static constexpr int kShopType = 1;
  static constexpr int kCodeNoQuestPoint = 22307;
  static constexpr int kWebRouletteHelp = 402;
  static constexpr float kDefaultEndMsgDelay = 0.2f;
  // In seconds, like the delay above it, as cocos2d's scheduler counts time.
  static constexpr float kQuestRequestDelay = 0.1f;
  static constexpr float kLevelUpX = 0.0f;
  static constexpr float kLevelUpY = 120.0f;
  static constexpr const char* kExecuteDoneKey = "wishQuestExecuteApiDone";
  static constexpr const char* kFeverShowedKey = "wishFeverShowedEndDateTime";
  // The \n is a real line break, so this text needs room for two lines wherever it is shown.
  static constexpr const char* kEventOverText = "イベントを終了しました。\nご参加ありがとうございました。";
  static constexpr const char* kLevelUpLayout = "CCBPartsQuestMojiLevelUp";
  // The name CocosBuilder gives a layout's first timeline. If the timeline is renamed in the
  // layout, this string has to follow.
  static constexpr const char* kLevelUpTimeline = "Default Timeline";
  static constexpr const char* kRouletteHelpTitle = "ルーレットゲージを貯めるには";
  static constexpr const char* kBgm = "bgm_event_wish_quest.mp3";

  // Effects in the effect layer.
  enum eEffectTag { kTagLevelUpText = 7, kTagFeverByGet = 8, kTagFeverByExecute = 9 };
  // Parts in the event layer.
  enum eEventTag {
    // These values start above the effect tags 7 to 9, so a number from one of these two enums
    // never matches one from the other.
    kTagTreasureHunt = 10,
    kTagRoulette = 11,
    kTagRival = 12,
    kTagBingoMenu = 13,
    // Tags 13, 14 and 15 all belong to the same kind of part. openBingoMenu takes the tag as an
    // argument and pressedCloseBingo gets the menu back, so the tag can carry the reason for
    // opening through to the closing.
    kTagBingoMenuLastBingo = 14,
    kTagBingoMenuAfterRival = 15,
    kTagGuildMenu = 16,
    kTagRivalResult = 17,
  };
  // A popup callback receives just the popup, so its tag is the means of telling one popup from
  // another. Keep the values distinct within this enum.
  enum ePopupTag {
    kTagItemPopup = 1,
    kTagLevelUpPopup = 2,
    kTagMenuPopup = 3,
    kTagMaterialPopup = 4,
    kTagNoQuestPointShop = 5,
    kTagNoQuestPointItems = 6,
    // Also the value of kTagGuildMenu in eEventTag, so the number 16 alone does not identify a
    // node: a search by tag has to start from the right parent.
    kTagRankingPoint = 16,
    kTagRankingPointAfterRival = 18,
    kTagInfoPopup = 19,
    kTagRouletteHelp = 20,
  };

  // Defined outside the header because the unique_ptr members delete WishWork and ItemWork, which
  // are just forward declared here. Deleting them needs the complete types.
  ~CCBSceneWishQuest() override;
  static CCBSceneWishQuest* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // cocos2d calls this each time the node enters the running stage, which can be more than once in
  // the life of one scene object.
  void onEnter() override;
  // A CCMenuItem in the layout gets no handler from this scene. Buttons have to be CCControl
  // nodes, resolved by the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;

  // Has the parameters of a CCControl handler, which lets onResolveCCBCCControlSelector hand it to
  // a button. Changing the signature breaks that cast.
  void screenTapped(CCObject* sender, CCControlEvent event);

  // ---- the wish work ----
  void callbackApiWishQuestGet(Work::ApiWishQuestGetParam param) override;
  // The answer arrives by value, so the callback has its own copy and may keep it beyond the call,
  // for which m_questExecute has the same type.
  void callbackApiWishQuestExecute(Work::ApiWishQuestExecuteParam param) override;
  void callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam param) override;
  // Carries the server's code and text together, while the item use below reports its failures
  // through three separate calls.
  void callbackWishError(int code, std::string message) override;
  // ---- the item use ----
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;
  // ---- the parts ----
  void wishQuestAnimationEnded(CCBPartsWishQuest::eWishQuestAnimationEndType type) override;
  void wishMsgEnded(WishCommon::eWishSituationType situation) override;
  void pressedWishHeaderMenu() override;
  void pressedWishHeaderBingo() override;
  void pressedWishHeaderRoulette(Work::RouletteInfo info) override;
  void pressedMessageAreaText() override;
  void feverEnded() override;
  void pressedHaveMaterialButton() override;
  void pressedCloseBingo(CCBPartsWishBingoMenu* menu) override;
  void pressedBBS(CCBPartsWishBingoMenu* menu) override;
  void updateHeaderBingo(Work::BingoInfo info) override;
  void menuBbsTapped() override;
  void pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) override;
  void roulleteResult(int kind) override;
  void pvpEscape() override;
  void endWishPvpResult(CCBPartsWishPvpResult* result) override;
  void endTreasureHunt(Work::RouletteInfo roulette, Work::BingoInfo bingo) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void selectUseItemId(int itemId, int count) override;
  // ---- popups ----
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // Read straight from m_flow. The scene keeps no second copy that could drift from it.
  WishQuestFlow::eWishQuestStatus getStatus() const { return m_flow.status(); }
  int getEventId() const { return m_eventId; }
  float getEndMsgDelay() const { return m_endMsgDelay; }
  bool isFeverShown() const { return m_feverShown; }
  bool hasBbsNews() const { return m_bbsNew; }
  // Null as long as no layout node has been bound to the member, as with the other part getters,
  // so callers have to test the result. A caller who wants to keep the part beyond the scene must
  // retain it.
  CCBPartsWishHeader* getHeader() const { return m_header.get(); }
  CCBPartsWishQuest* getStage() const { return m_stage.get(); }
  CCBPartsWishQuestFooter* getFooter() const { return m_footer.get(); }
  CCBPartsWishQuestMsgWindow* getMsgWindow() const { return m_msgWindow.get(); }
  CCControlButton* getScreenButton() const { return m_screenButton.get(); }
  CCNode* getAnimNode() const { return m_animNode.get(); }
  CCNode* getEventNode() const { return m_eventNode.get(); }
  // No member holds the fever effect, so unlike its neighbours this getter cannot simply return a
  // field.
  CCBPartsBasicAnim* getFeverEffect() const;
  Work::WishWork* getWishWork() const { return m_wishWork.get(); }

 private:
  void layOutTallScreen();
  void requestQuestGet();
  // Takes a float because cocos2d's scheduler passes the elapsed seconds to the method it calls.
  // The version without a parameter is for direct calls.
  void requestQuestGetLater(float dt);
  void actOnEndedMessageLater(float dt);
  void setStatus(WishQuestFlow::eWishQuestStatus status);
  bool checkArchiveBingo(int tag);
  bool checkOwnLastBingo(int tag);
  void applyQuestGet();
  void applyQuestExecute();
  bool applyFever(const Work::BingoInfo& bingo, int tag);
  CCBPartsBasicAnim* ensureFeverEffect(int tag);
  void playEntrance();
  void playExit();
  void walkEnded();
  void itemShown();
  void playMessage(WishCommon::eWishSituationType situation, int rarity);
  void actOnEndedMessage();
  void showLevelUpPopup();
  void showItemDrop(int count, int type, int id);
  void itemPopupClosed();
  void showPvp(const Work::PvpTargetUser& target, bool fromGet);
  void showPvpResult();
  void showTreasureHunt(int count, bool resume);
  void openBingoMenu(const Work::BingoInfo& bingo, int tag, bool clearing);
  void openGuildMenu(int page);
  void openNoQuestPointPopup();
  void showInfo(const char* text);
  void removeEventChild(int tag);
  void updateHeaderMessages(const std::vector<Work::WishGuildMemberHistory>& histories);
  void updateBbsMark();

  // Members are destroyed in reverse order of declaration, so the two work objects go last, after
  // the retained parts below have been released.
  std::unique_ptr<Work::WishWork> m_wishWork;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  // Each RetainPtr keeps its own reference, so a part taken out of the node tree stays valid until
  // the scene lets go of it.
  engine::RetainPtr<CCNode> m_upNode;
  engine::RetainPtr<CCBPartsWishHeader> m_header;
  engine::RetainPtr<CCNode> m_downNode;
  engine::RetainPtr<CCBPartsWishQuest> m_stage;
  engine::RetainPtr<CCNode> m_footerNode;
  engine::RetainPtr<CCBPartsWishQuestFooter> m_footer;
  engine::RetainPtr<CCControlButton> m_screenButton;
  engine::RetainPtr<CCBPartsWishQuestMsgWindow> m_msgWindow;
  engine::RetainPtr<CCNode> m_animNode;
  engine::RetainPtr<CCNode> m_eventNode;
  WishQuestFlow m_flow;
  // Holds the flow's own "no event" value from the start, so an id that has not been set yet can
  // be told from a real one.
  int m_eventId { WishQuestFlow::kNoEvent };
  WishCommon::eWishSituationType m_situation { WishCommon::kSituationNone };
  // Kept per object and not read from the constant, so one scene can use another delay. Without a
  // change it stays at 0.2.
  float m_endMsgDelay { kDefaultEndMsgDelay };
  Work::ApiWishQuestGetParam m_questGet;
  Work::ApiWishQuestExecuteParam m_questExecute;
  bool m_bbsNew { false };
  bool m_feverShown { false };
  bool m_entered { false };
};

// CCLayerLoader is the base loader because the scene derives from CCLayer. The two have to match,
// or the layout's layer properties would be applied to the wrong type.
class CCBSceneWishQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishQuestBuilderLoader, CCBSceneWishQuest, CCLayerLoader> {};
