// @file What the owner of a create-challenge cell is told.
#pragma once

class CCBPartsWishChallengeSelectCell;

class CCBPartsWishChallengeSelectCellDelegate {
 public:
  virtual ~CCBPartsWishChallengeSelectCellDelegate() = default;

  // The cell's chosen count changed.
  virtual void pressCellButton(CCBPartsWishChallengeSelectCell* cell) = 0;
};
