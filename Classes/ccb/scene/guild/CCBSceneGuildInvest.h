// @file The guild investment screen (scene 12008): the player pays coins into the guild's fund; the gauge shows the way to the next level, and a level-up plays its effect and jingle before showing the levels.
#pragma once

#include <memory>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildInvestRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCEditBox.h"

// Declares the investment screen as one layer that listens to everything it uses: the layout
// reader, guild requests, the edit box, the inner header, popups and the level-up animation. The
// text field sets the amount, the invest button asks for confirmation, and the server's answer
// comes back through the guild work delegate. Fund, coins, level, gauge and amount live in the
// screen itself, so these separate callbacks work on the same values.
class CCBPartsBasicAnim;
class CCBPartsGaugeBarSprite;
class CCBPartsInnerHeader;
namespace Zorvik::CCB::Parts {
class CCBScenePartsHeader;
}
class CCLabelTTF;
class CCScale9Sprite;

namespace Work {
class GuildWork;
}

// The amount is kept within the coins shown before anything is sent; error answers leave the
// screen's values as they were. Back returns to the previous scene.
class CCBSceneGuildInvest : public CCLayer,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public Work::GuildWorkDelegate,
                            public CCBPartsInnerHeaderDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsBasicAnimDelegate,
                            public CCEditBoxDelegate {
 public:
  static constexpr const char* kTitle = "サークル投資";
  static constexpr const char* kNoAmount = "投資額を設定してください。";
  static constexpr const char* kTooMuch = "所持コインより多く投資しようとしています。";
  static constexpr const char* kInvested = "サークルに投資しました。";
  static constexpr const char* kAskAmount = "投資額を入力してください。";
  static constexpr const char* kLevelUpJingle = "jingle_01_level_up.mp3";
  static constexpr const char* kMessageKey = "guild_invest_uno";
  static constexpr int kSceneIdGuildShop = 12009;
  // Popups report back through one shared delegate method, so the tag is what tells the question
  // before paying from the notice after it.
  static constexpr int kTagConfirm = 500;
  static constexpr int kTagInvested = 501;
  static constexpr int kEffectTag = 1000;

  static CCBSceneGuildInvest* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildInvest();
  // Defined out of line because GuildWork is only forward declared here: destroying the unique_ptr
  // needs the complete type, so a destructor defaulted in this header would not compile.
  ~CCBSceneGuildInvest() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // No name resolves to a menu item handler; the layout's buttons are wired as controls through
  // the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "pressedInvest:": refuses no amount or more than the coins, else asks with the confirmation.
  void pressedInvest(CCObject* sender = nullptr, CCControlEvent event = 0);
  // Of the popup callbacks only the positive one is overridden, so any other button falls to the
  // base delegate's behaviour.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void backButtonClicked(CCObject* sender) override;
  void editBoxEditingDidBegin(CCEditBox* box) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  void editBoxReturn(CCEditBox* /*box*/) override {}
  // Only the successful answer is taken here. Request errors stay with the base delegate, which
  // cannot reach this screen's private values.
  void getGuildInvestResponseCallback(Work::ApiGuildInvestParam invest) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  long long getAmount() const { return m_amount; }
  long long getCoins() const { return m_coins; }
  int getLevel() const { return m_level; }
  // Returns a reference into the screen, so it shows later gauge changes and must not be kept
  // beyond the screen's life.
  const GuildInvestRules::Gauge& getGauge() const { return m_gauge; }
  CCEditBox* getEditBox() const { return m_editBox.get(); }
  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getButtonInvest() const { return m_buttonInvest.get(); }
  CCBPartsBasicAnim* getLevelUpEffect() const { return m_levelUpEffect.get(); }

 private:
  void refresh();
  void setDigits(CCLabelTTF* label, long long value);
  void addEditBox();
  void openPopup(CCBPartsPopupMaster* popup, int tag);
  void showLevelUp();

  engine::RetainPtr<CCNode> m_editBarNode;
  engine::RetainPtr<CCScale9Sprite> m_editBarSprite;
  // A fixed array with valid indexes 0 to 7; another label in the layout needs this size raised as
  // well.
  engine::RetainPtr<CCLabelTTF> m_labels[8];
  engine::RetainPtr<CCNode> m_nodeMessage;
  engine::RetainPtr<CCNode> m_buttonInvest;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gaugeBar;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> m_header;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCBPartsBasicAnim> m_levelUpEffect;
  engine::RetainPtr<CCEditBox> m_editBox;
  std::unique_ptr<Work::GuildWork> m_work;

  // Funds and coins use long long because totals may pass 2,147,483,647, the limit of a 32-bit
  // int; keep that width in calculations that use them.
  long long m_fund { 0 };
  int m_level { 0 };
  long long m_totalFund { 0 };
  long long m_myTotalFund { 0 };
  long long m_coins { 0 };
  GuildInvestRules::Gauge m_gauge;
  long long m_amount { 0 };
  // The invest answer and the end of the level-up effect arrive in different callbacks, so what
  // must survive between them has to be held in members.
  int m_levelGained { 0 };
  bool m_levelUpPending { false };
  bool m_firstEdit { true };
};

// The loader passes itself as the first template argument, so a copy made for another scene must
// change that name along with the scene class.
class CCBSceneGuildInvestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildInvestBuilderLoader, CCBSceneGuildInvest, CCLayerLoader> {};
