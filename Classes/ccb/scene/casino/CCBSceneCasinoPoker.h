// @file The poker screen (scene 24001): the table, its buttons and numbers, the title board, the dealer's lines and the effects.
#pragma once

#include <string>

#include "Classes/Work/CasinoWork/CasinoWork.h"
#include "Classes/Work/CasinoWork/CasinoWorkDelegate.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoPokerGame.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the poker screen as a layer that mostly passes things on. The layout reader asks it for
// button handlers and hands it the named nodes, which it keeps in retaining pointers. The game
// part then steers the display through the delegate overrides: modes, button states and texts,
// chip numbers, dealer lines, lamps and effects. A second route, the screen's own work object with
// its two callbacks, serves the collecting of winnings on the way out. Effects report their end
// through the animation delegate, and the popup delegate brings the player's answer when leaving
// has to be confirmed.
class CCBPartsBasicAnim;
class CCBPartsCasinoCharaNavi;
class CCBPartsCasinoPanel;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// The game runs in its part ("ccbPartsPokerGameNode_"); the screen forwards the buttons (tags
// 300, 200 and 100 through "pressed:") and shows what the part asks. Leaving ("pressedBack:")
// asks first while a bet would be lost or winnings can be collected; collecting sends the
// double-up end through the screen's own work before the casino top opens.
class CCBSceneCasinoPoker : public CCLayer,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBPartsCasinoPokerGameDelegate,
                            public Work::CasinoWorkDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsBasicAnimDelegate {
 public:
  static constexpr int kSceneId = 24001;
  // The same number as CCBSceneCasinoTop::kSceneId, written out again here; the hall in turn
  // repeats this screen's 24001 as kSceneIdPoker. Change either id in both headers.
  static constexpr int kSceneIdCasinoTop = 24000;
  static constexpr int kJackpotTag = 777;
  // Differs from kJackpotTag, so a lookup by tag can tell the two effects apart.
  static constexpr int kWinEffectTag = 1000;
  // Works together with kJackpotInterval: at one step per interval, a count from 0 to 1000000
  // needs 390 steps, since 389 steps reach only 998563.
  static constexpr int kJackpotStep = 2567;
  static constexpr float kJackpotInterval = 0.01f;
  // Asks whether to go back to the hall and warns that the chips now bet will be lost. The line
  // break is part of the popup's layout.
  static constexpr const char* kLeaveLosesBet = "プレジャータウンへ戻りますか？\n※現在BETしているチップは失われます。";
  // The same question, but the note says that the chips now bet can be collected. The two texts
  // differ only at the very end, so take care not to swap them.
  static constexpr const char* kLeaveCollects = "プレジャータウンへ戻りますか？\n※現在BETしているチップは獲得できます。";

  static CCBSceneCasinoPoker* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneCasinoPoker() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  // No menu item of the layout gets a handler here; buttons have to be controls, which are
  // resolved by the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // The name is the one given in the layout, so renaming a node there without changing the
  // matching name in the code leaves the member null.
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // One handler serves several buttons, so the sender is needed to tell which one was pressed.
  void pressed(CCObject* sender, CCControlEvent event);
  void pressedBack(CCObject* sender, CCControlEvent event);

  // ---- CCBPartsCasinoPokerGameDelegate ----
  void setHighMode(bool high) override;
  void setDoubleMode(bool doubleUp) override;
  void setButtonVisible(bool single, bool visible) override;
  void setButtonDisable(bool lower) override;
  void setButtonText(int tag, std::string text) override;
  void playEffect(int type, ZelvothCommon::ePokerHandType hand) override;
  void playSpWinEffect(int chips) override;
  void setNaviMessage(bool first, std::string text) override;
  void setChipSprite(int count, bool isBet) override;
  void setDoubleUpLight(bool blink) override;
  void setDoubleUpAllLight() override;
  void playLogoAnime() override;
  void setDefalutLightPanel(int index) override;

  // ---- the screen's work (collecting before leaving) ----
  void callbackApiDoubleUpEnd(Work::ApiCasinoDoubleUpEndParam param) override;
  // Overrides the error callback of Work::CasinoWorkDelegate, so it answers for requests made
  // through m_work.
  void callbackApiError(int code, std::string message) override;

  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  // These getters lend the pointer held by the screen. Each can be null as long as nothing has
  // been assigned to its member, so check before use.
  CCBPartsCasinoPokerGame* getGame() const { return m_game.get(); }
  CCBPartsCasinoPanel* getPanel() const { return m_panel.get(); }
  CCBPartsCasinoCharaNavi* getNavi() const { return m_navi.get(); }
  CCNode* getEffectNode() const { return m_effectNode.get(); }
  CCNode* getHighModeNode() const { return m_highModeNode.get(); }
  CCNode* getOneButtonNode() const { return m_oneButtonNode.get(); }
  CCNode* getTwoButtonNode() const { return m_twoButtonNode.get(); }
  CCNode* getChipNode() const { return m_chipNode.get(); }
  CCNode* getBetNode() const { return m_betNode.get(); }
  CCControlButton* getYesButton() const { return m_yesButton.get(); }
  CCControlButton* getNoButton() const { return m_noButton.get(); }
  CCLabelTTF* getOkLabel() const { return m_okLabel.get(); }
  CCLabelTTF* getYesLabel() const { return m_yesLabel.get(); }
  CCLabelTTF* getNoLabel() const { return m_noLabel.get(); }
  CCSprite* getHighSprite() const { return m_highSprite.get(); }
  CCSprite* getLowSprite() const { return m_lowSprite.get(); }
  int getShownChips() const { return m_shownChips; }

 private:
  // Tells the two leave questions apart when the positive button is pressed, because both popups
  // would report to the same method. The values start at 1, so neither is mistaken for a zero tag.
  enum ePopupTag { kPopupLosesBet = 1, kPopupCollects = 2 };

  // Takes one float, the shape of a cocos2d-x scheduler callback, which receives the elapsed
  // seconds. Keep the parameter even where the body has no use for it.
  void countUpJackpot(float delta);
  // Ends the jackpot's count-up: the player's chips shown, the effect leaving.
  void finishJackpot();
  void endEffect(CCBPartsBasicAnim* effect);
  // Has the scheduler callback shape as well, unlike endEffect, which is given the effect that is
  // to end.
  void endMissingEffect(float delta);

  // Declared first and therefore destroyed last, after all the retained nodes below have been
  // released.
  Work::CasinoWork m_work;
  engine::RetainPtr<CCBPartsCasinoPokerGame> m_game;
  engine::RetainPtr<CCBPartsCasinoPanel> m_panel;
  engine::RetainPtr<CCBPartsCasinoCharaNavi> m_navi;
  engine::RetainPtr<CCNode> m_upNode;
  engine::RetainPtr<CCNode> m_downNode;
  engine::RetainPtr<CCNode> m_chipNode;
  engine::RetainPtr<CCNode> m_betNode;
  engine::RetainPtr<CCNode> m_effectNode;
  engine::RetainPtr<CCNode> m_highModeNode;
  engine::RetainPtr<CCNode> m_oneButtonNode;
  engine::RetainPtr<CCNode> m_twoButtonNode;
  engine::RetainPtr<CCControlButton> m_backButton;
  engine::RetainPtr<CCControlButton> m_okButton;
  engine::RetainPtr<CCControlButton> m_yesButton;
  engine::RetainPtr<CCControlButton> m_noButton;
  engine::RetainPtr<CCLabelTTF> m_okLabel;
  engine::RetainPtr<CCLabelTTF> m_yesLabel;
  engine::RetainPtr<CCLabelTTF> m_noLabel;
  engine::RetainPtr<CCSprite> m_highSprite;
  engine::RetainPtr<CCSprite> m_lowSprite;
  engine::RetainPtr<CCNode> m_frameEffect;
  engine::RetainPtr<CCBPartsBasicAnim> m_jackpotEffect;
  // Starts at 0, before any jackpot sound has been played.
  unsigned int m_jackpotSound { 0 };
  int m_shownChips { 0 };
  int m_casinoGameTableId { 0 };
};

// Passes itself as the first template argument, so the shared base knows the concrete loader type
// as well as the screen class to build and the engine loader to extend.
class CCBSceneCasinoPokerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCasinoPokerBuilderLoader, CCBSceneCasinoPoker,
                                                   CCLayerLoader> {};
