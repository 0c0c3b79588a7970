// @file What a gift list container tells the presents popup after each page.
#pragma once

class CCBPartsContainerGiftTabPopupDelegate {
 public:
  virtual ~CCBPartsContainerGiftTabPopupDelegate() = default;
  // The tab shown (2000 all, 2001 students, 2002 other) and whether any gift can be opened.
  virtual void changeContainerTab(int tab, bool openable) = 0;
};
