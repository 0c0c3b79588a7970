// @file What the back picker's card table tells its screen: the back group emptied, a card taken out or added.
#pragma once

struct IUserCard;

class CCBPartsContainerPvpDeckCardSelectDelegate {
 public:
  virtual ~CCBPartsContainerPvpDeckCardSelectDelegate() = default;
  virtual void onUpdateLocalCardClear() {}
  virtual void onUpdateLocalCardDeckClear(const IUserCard& /*card*/) {}
  virtual void onUpdateLocalCardDeckAdd(const IUserCard& /*card*/) {}
};
