// @file The poker table: the deal, the holds and the draw, the hand the server names, and the high-or-low double-up.
#pragma once

#include <array>
#include <string>

#include "Classes/Work/CasinoRecords.h"
#include "Classes/Work/CasinoWork/CasinoWork.h"
#include "Classes/Work/CasinoWork/CasinoWorkDelegate.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCard.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCardMove.h"
#include "Classes/ccb/parts/casino/CasinoPokerRules.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;

// What the table asks of its screen, in this order.
class CCBPartsCasinoPokerGameDelegate {
 public:
  virtual ~CCBPartsCasinoPokerGameDelegate() = default;
  virtual void setHighMode(bool high) = 0;
  virtual void setDoubleMode(bool doubleUp) = 0;
  virtual void setButtonVisible(bool single, bool visible) = 0;
  virtual void setButtonDisable(bool lower) = 0;
  virtual void setButtonText(int tag, std::string text) = 0;
  virtual void playEffect(int type, ZelvothCommon::ePokerHandType hand) = 0;
  virtual void playSpWinEffect(int chips) = 0;
  virtual void setNaviMessage(bool first, std::string text) = 0;
  virtual void setChipSprite(int count, bool isBet) = 0;
  virtual void setDoubleUpLight(bool blink) = 0;
  virtual void setDoubleUpAllLight() = 0;
  virtual void playLogoAnime() = 0;
  virtual void setDefalutLightPanel(int index) = 0;
};

// Read from "CCBPartsCasinoPokerGame" with the moves "ccbPartsCardMove_", "ccbPartsCardMove2_" to
// "ccbPartsCardMove5_" (each holding its card), "ccbPokerNode_" and the double-up cards
// "ccbDoubleUpCardNode_" (left, the base card) and "ccbDoubleUpCardNode2_" (right, the drawn one);
// timelines "pokerPrepare", "pokerIn", "pokerOut", "doubleIn", "doubleOut" and "pokerSlow".
// The server deals the ten cards, names the hand and decides each double-up: the table chooses
// the holds and the direction and shows the answers. On entry it reads the table of
// `Data::CasinoGameData` and resumes a double-up or an excite mode that its top answer carries.
class CCBPartsCasinoPokerGame : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate,
                                public CCBPartsCasinoCardDelegate,
                                public CCBPartsCasinoCardMoveDelegate,
                                public Work::CasinoWorkDelegate {
 public:
  using eSTATUS_POKER = CasinoPokerRules::eSTATUS_POKER;
  using PokerGameInfo = CasinoPokerRules::PokerGameInfo;
  static constexpr const char* kLayout = "CCBPartsCasinoPokerGame";
  static constexpr int kDoubleUpBaseTag = 11;
  static constexpr int kDoubleUpDrawnTag = 12;
  static constexpr float kDealInterval = 0.12f;
  static constexpr float kResumeDelay = 0.1f;
  static constexpr float kIndicatorDelay = 2.0f;

  static CCBPartsCasinoPokerGame* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoPokerGame* createFromCCB();
  ~CCBPartsCasinoPokerGame() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onExit() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // ---- the player ----
  void pressedCard(int tag) override;
  // The screen's buttons: 300 the single one, 200 yes / higher, 100 no / lower.
  void pressedButton(int tag);
  // What leaving now means (CasinoPokerRules::ePopupStatus).
  int getPopupStatus() const { return CasinoPokerRules::getPopupStatus(m_status); }
  // The screen's effect ended; advances in statuses 5, 7 and 12 only.
  void endEffectAnimation();

  // ---- the parts ----
  void endCardOpenAnimation(int tag) override;
  void endAnimationCallbackCardMove(int tag, int kind) override;

  // ---- the work ----
  void callbackApiPokerStart(Work::ApiCasinoPokerStartParam param) override;
  void callbackApiPokerResult(Work::ApiCasinoPokerResultParam param) override;
  void callbackApiDoubleUpStart(Work::ApiCasinoDoubleUpStartParam param) override;
  void callbackApiDoubleUpEnd(Work::ApiCasinoDoubleUpEndParam param) override;
  void callbackApiError(int code, std::string message) override;

  void setDelegate(CCBPartsCasinoPokerGameDelegate* delegate) { m_delegate = delegate; }
  int getStatus() const { return m_status; }
  int getBaseBet() const { return m_baseBet; }
  int getCasinoGameTableId() const { return m_casinoGameTableId; }
  const PokerGameInfo& getGameInfo() const { return m_info; }
  bool isBusy() const { return m_busy; }
  CCBPartsCasinoCardMove* getCardMove(int index) const;
  CCBPartsCasinoCard* getCard(int index) const;
  CCBPartsCasinoCard* getDoubleUpCard(bool drawn) const { return m_doubleUpCards[drawn ? 1 : 0].get(); }
  CCNode* getPokerNode() const { return m_pokerNode.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  enum eRequest { kRequestPokerStart = 1, kRequestPokerResult = 2, kRequestDoubleUpStart = 3, kRequestDoubleUpEnd = 4 };

  void startPoker();
  void updateStatus();
  void advanceOffer();
  void drawCards();
  void sendResultCards();
  void dealNextCard(float delta);
  void resume(float delta);
  void showDelayedIndicator(float delta);
  void apiRequest(int request);
  void endRequest();
  bool hasEnoughChips() const;
  void updateChips();
  void showMessage(int number);
  void showSelectButton(bool single, int textStatus);
  void playEffectAnime(int type);
  void playTimeline(const char* name);
  void revealChoice(const Work::Trump& card);

  CCBPartsCasinoPokerGameDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };
  Work::CasinoWork m_work;
  std::array<engine::RetainPtr<CCBPartsCasinoCardMove>, CasinoPokerRules::kHandSize> m_moves;
  std::array<engine::RetainPtr<CCBPartsCasinoCard>, 2> m_doubleUpCards;
  engine::RetainPtr<CCNode> m_pokerNode;
  int m_casinoGameId { 0 };
  int m_casinoGameTableId { 0 };
  int m_baseBet { 0 };
  int m_status { CasinoPokerRules::kStatusWait };
  bool m_busy { false };
  bool m_resumeDoubleUp { false };
  bool m_newGameAfterOut { false };
  int m_dealt { 0 };
  // The excite mode of the last start answer, to tell when a new one begins.
  Work::CasinoHighMode m_lastHighMode;
  PokerGameInfo m_info;
};

class CCBPartsCasinoPokerGameBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoPokerGameBuilderLoader, CCBPartsCasinoPokerGame,
                                                   CCNodeLoader> {};
