// @file The button of one casino game on the casino top.
#pragma once

#include "Classes/Work/CasinoRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a menu button that carries one casino game's id and kind, and the interface that
// receives them on a touch. A holder creates the node, sets its delegate and assigns the game;
// from then on each touch passes the stored pair on. The button control is retained, the delegate
// is not.
class CCBReader;
class CCControlButton;

class CCBPartsCasinoGameButtonDelegate {
 public:
  virtual ~CCBPartsCasinoGameButtonDelegate() = default;
  // Receives the kind along with the id, so the receiver can choose where to go without looking
  // the game up.
  virtual void pressedGameSelectButton(int casinoGameId, ZelvothCommon::eCasinoGameType gameType) = 0;
};

// Read from "CCBPartsCasinoGameButton" with "ccbGameButton_" (selector "pressed:"). A poker game
// shows "ui_casino_btn_menu_poker.png" in every state; other kinds keep the layout's image.
class CCBPartsCasinoGameButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCasinoGameButton";
  // Applied to the button's every state, so a pressed or disabled poker button does not fall back
  // to the layout's picture.
  static constexpr const char* kPokerImage = "ui_casino_btn_menu_poker.png";

  static CCBPartsCasinoGameButton* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoGameButton* createFromCCB();
  ~CCBPartsCasinoGameButton() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setGameType(int casinoGameId, ZelvothCommon::eCasinoGameType gameType);
  int getCasinoGameId() const { return m_casinoGameId; }

  // Not retained. A delegate that dies before this node must be replaced by nullptr first, because
  // pressed tests only for null.
  void setDelegate(CCBPartsCasinoGameButtonDelegate* delegate) { m_delegate = delegate; }
  CCControlButton* getButton() const { return m_button.get(); }

  void pressed(CCObject* sender, unsigned int event);

 private:
  CCBPartsCasinoGameButtonDelegate* m_delegate { nullptr };
  // Null until the layout binds "ccbGameButton_"; getButton can therefore return null.
  engine::RetainPtr<CCControlButton> m_button;
  // Id and kind belong together and are replaced as a pair by setGameType; these defaults mean
  // that no game has been assigned.
  int m_casinoGameId { 0 };
  ZelvothCommon::eCasinoGameType m_gameType { ZelvothCommon::CasinoGameTypeNone };
};

class CCBPartsCasinoGameButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoGameButtonBuilderLoader, CCBPartsCasinoGameButton,
                                                   CCNodeLoader> {};
