// @file The create challenge (scene 15002): the event character's greeting, the challenge
// selector, the confirmation of the materials used and the creation request; the header's bingo
// menu, menu popup and roulette.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/WishWork.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenuDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMainDelegate.h"
#include "Classes/ccb/scene/wish/WishChallengeCharacter.h"
#include "Classes/ccb/scene/wish/WishChallengeSceneFlow.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the scene as one object that is the delegate of its parts, popups and server requests,
// together with the loader that builds it from its layout. Nodes are bound into the members while
// the layout loads; onEnter then starts the work, and from there on callbacks drive it. m_flow
// holds the phase, m_wish the working copy of the game data and m_used the materials picked for
// the confirmation, so a choice carries over from one callback to the next.
class CCBPartsNovelMsgWindow;
class CCBPartsWishChallengeSelect;
class CCBPartsWishHeader;
class CCLabelTTF;
class CCLayerColor;
class CCSprite;

// Each delegate base matches a part, popup or service that calls back here. The destructor
// detaches the scene from those it holds as members.
class CCBSceneWishChallenge : public XTLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsWishChallengeSelectDelegate,
                              public Work::WishWorkDelegate,
                              public CCBPartsWishHeaderDelegate,
                              public CCBPartsWishBingoMenuDelegate,
                              public CCBPartsWishContainerMenuDelegate,
                              public CCBPartsWishGuildMenuDelegate,
                              public CCBPartsWishQuestRouletteMainDelegate,
                              public CCBPartsNovelMsgWindowDelegate,
                              public CCBPartsCommonCharaDelegate,
                              public CCBPartsBasicAnimDelegate,
                              public CCBPartsPopupMasterDelegate {
 public:
  static constexpr int kSceneId = 15002;
  static constexpr int kSceneWishQuest = 15001;
  // Besides being the target after a creation, this number is compared with the previous scene to
  // notice a return from the result.
  static constexpr int kSceneAnimation = 15003;
  // Tags identify popups and children: endRemovePopupAnimation decides by 1 and 2, and the fever
  // effect and the roulette are found by 5 and 6 for removal.
  static constexpr int kTagConfirm = 1;
  static constexpr int kTagNothingToCreate = 2;
  static constexpr int kTagBingoMenu = 4;
  static constexpr int kTagFever = 5;
  static constexpr int kTagRoulette = 6;
  static constexpr int kVoiceSituation = 1;
  static constexpr int kVoiceNumber = 5000;
  static constexpr int kWebRouletteHelp = 402;
  static constexpr int kWebHelp = 397;
  // Holds the event id for which the nothing-to-create check last ran, not a yes or no, so a new
  // event runs it again.
  static constexpr const char* kMoveFirstKey = "wishChallengeMoveFirst";
  static constexpr const char* kFeverJingle = "jingle_wish_rash.mp3";
  static constexpr const char* kRouletteJingle = "jingle_event_wish_roulettestart.mp3";
  static constexpr const char* kAllTakenFooter = "ui_wish_event_footer_base_05.png";
  static constexpr const char* kConfirmTitle = "使用素材一覧";
  static constexpr const char* kNothingLayout = "CCBPartsWishChallengeNonCreateContainer";

  ~CCBSceneWishChallenge() override;
  static CCBSceneWishChallenge* create(CCNode* parent, CCBReader* reader);

  bool init() override { return XTLayer::init(); }
  // Registers "CCBPartsNovelMsgWindow", "CCBPartsButtonSoundTap", "CCBPartsWishHeader" and
  // "CCBPartsBasicAnim".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;

  void pressedButton(CCObject* sender, CCControlEvent event);
  void pressedScreen(CCObject* sender, CCControlEvent event);
  void helpClicked(CCObject* sender, CCControlEvent event);

  // Opens the confirmation only; the request goes out from endRemovePopupAnimation after the
  // positive button.
  void pressCreateButton() override;
  void callbackApiWishChallengeExecute(Work::ApiWishChallengeExecuteParam param) override;
  void callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam param) override;
  void pressedWishHeaderMenu() override;
  void pressedWishHeaderBingo() override;
  void pressedWishHeaderRoulette(Work::RouletteInfo info) override;
  void pressedMessageAreaText() override;
  void feverEnded() override;
  void pressedCloseBingo(CCBPartsWishBingoMenu* menu) override;
  void pressedBBS(CCBPartsWishBingoMenu* menu) override;
  void updateHeaderBingo(Work::BingoInfo info) override;
  void bingoSheetChanged(Work::BingoInfo info) override;
  void menuBbsTapped() override;
  void pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) override;
  void roulleteResult(int kind) override;
  void endNovelMsgWindow() override;
  // The figure stands at half its body picture's height once its pictures are there.
  void endCharaDL(bool success) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  const WishChallengeSceneFlow& getFlow() const { return m_flow; }
  // Null until enterSelect has created the selector.
  CCBPartsWishChallengeSelect* getSelector() const { return m_selector.get(); }
  CCBPartsNovelMsgWindow* getMessageWindow() const { return m_window.get(); }
  CCBPartsWishHeader* getHeader() const { return m_header.get(); }
  CCNode* getAnimNode() const { return m_anim.get(); }
  CCNode* getRouletteNode() const { return m_roulette.get(); }
  const WishChallengeCharacter& getCharacter() const { return m_character; }
  const std::vector<Data::TWishChallengeSelectItem>& getUsedMaterials() const { return m_used; }

 private:
  void layOut();
  bool applyFever();
  void run(WishChallengeSceneFlow::Action action);
  void enterMessage();
  void speakLine(float delta);
  // The default lets run call directly what the scheduler calls with a delta.
  void enterSelect(float delta = 0);
  void idleAfterSelect(float delta);
  void fillSelector();
  void openNothingToCreate();
  void openGuildMenu(bool board);
  void execute();
  // Writes the whole of m_wish, so callers read the record again before changing it.
  void storeRecord() const;

  // Created with the scene and not replaced, so it is used without a null check; layOut sets its
  // delegate.
  std::unique_ptr<Work::WishWork> m_work { std::make_unique<Work::WishWork>() };
  // The members from here to m_allGet are filled by onAssignCCBMemberVariable; a node absent from
  // the layout stays null.
  engine::RetainPtr<CCNode> m_bg;
  engine::RetainPtr<CCNode> m_chara;
  engine::RetainPtr<CCNode> m_select;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCNode> m_nextItem;
  engine::RetainPtr<CCNode> m_message;
  engine::RetainPtr<CCSprite> m_footerBg;
  engine::RetainPtr<CCNode> m_up;
  engine::RetainPtr<CCLabelTTF> m_nextPoint;
  engine::RetainPtr<CCLayerColor> m_bgColor;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_window;
  engine::RetainPtr<CCBPartsWishHeader> m_header;
  engine::RetainPtr<CCNode> m_anim;
  engine::RetainPtr<CCNode> m_roulette;
  engine::RetainPtr<CCLabelTTF> m_allGet;
  // Made in code on entering the choosing phase, unlike the parts above, which come from the
  // layout.
  engine::RetainPtr<CCBPartsWishChallengeSelect> m_selector;
  // The shared record as last read; other code may have stored a newer one since.
  Data::WishGameData m_wish;
  WishChallengeCharacter m_character;
  WishChallengeSceneFlow m_flow;
  std::vector<Data::TWishChallengeSelectItem> m_used;
  int m_eventId { 0 };
  // Whether the header and menu popup show the notice mark; it starts from bbsNewFlg and is
  // cleared when the board is opened from the menu popup.
  bool m_notice { false };
  // Stays true after the first onEnter, so the scene is laid out once.
  bool m_entered { false };
};

// Passes itself as the first template argument, which gives the base its concrete type, and names
// the scene class and the layer loader it builds on.
class CCBSceneWishChallengeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishChallengeBuilderLoader, CCBSceneWishChallenge,
                                                   CCLayerLoader> {};
