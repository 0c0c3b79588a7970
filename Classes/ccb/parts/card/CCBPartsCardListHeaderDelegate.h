// @file What the card list header tells its owner.
#pragma once

class CCBPartsCardListHeaderDelegate {
 public:
  virtual ~CCBPartsCardListHeaderDelegate() = default;
  // One of the header's buttons was pressed; `tag` is the button's tag.
  virtual void pressedCardListHeaderButton(int tag) = 0;
};
