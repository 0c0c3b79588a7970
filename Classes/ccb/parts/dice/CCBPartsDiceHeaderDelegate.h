// @file What the dice header tells the board screen.
#pragma once

class CCBPartsDiceHeaderDelegate {
 public:
  virtual ~CCBPartsDiceHeaderDelegate() = default;
  virtual void diceHeaderMenuBtnClicked() {}
  virtual void diceHeaderRaiseCardBtnClicked() {}
  virtual void diceHeaderRaiseCardIconBtnClicked(int /*cardId*/, int /*limitbreakCount*/) {}
  // The experience count has reached the total, at that level.
  virtual void endRaiseExpGaugeUpdate(int /*level*/, int /*totalExp*/) {}
};
