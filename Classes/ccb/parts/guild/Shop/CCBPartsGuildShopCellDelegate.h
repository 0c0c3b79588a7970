// @file The listener of a guild shop cell's buy button.
#pragma once

class CCObject;

class CCBPartsGuildShopCellDelegate {
 public:
  virtual ~CCBPartsGuildShopCellDelegate() = default;
  // The buy button of a cell whose touch did not move; its tag is the cell's index on the page.
  virtual void pressedButton(CCObject* /*sender*/) {}
};
