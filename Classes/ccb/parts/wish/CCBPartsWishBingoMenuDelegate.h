// @file What the bingo menu tells the screen that opened it.
#pragma once

#include "Classes/Work/WishRecords.h"

class CCBPartsWishBingoMenu;

class CCBPartsWishBingoMenuDelegate {
 public:
  virtual ~CCBPartsWishBingoMenuDelegate() = default;
  // The close button, or the end of the sheet-complete presentation.
  virtual void pressedCloseBingo(CCBPartsWishBingoMenu* menu) = 0;
  virtual void pressedBBS(CCBPartsWishBingoMenu* menu) = 0;
  // A fresh bingo record for the header.
  virtual void updateHeaderBingo(Work::BingoInfo info) = 0;
  virtual void bingoSheetChanged(Work::BingoInfo /*info*/) {}
};
