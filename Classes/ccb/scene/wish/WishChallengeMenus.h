// @file The menus both create-challenge screens open from the wish header: the bingo menu and
// the header's menu popup.
#pragma once

#include "Classes/Work/WishRecords.h"

class CCBPartsPopupMaster;
class CCBPartsWishBingoMenu;
class CCBPartsWishBingoMenuDelegate;
class CCBPartsWishContainerMenuDelegate;
class CCNode;

class WishChallengeMenus {
 public:
  static constexpr int kTagMenuPopup = 3;
  static constexpr const char* kMenuTitle = "メニュー";
  static constexpr const char* kClose = "閉じる";

  // "CCBPartsWishBingoMenu" added to the screen with the tag, showing the record.
  static CCBPartsWishBingoMenu* openBingoMenu(CCNode* screen, CCBPartsWishBingoMenuDelegate* delegate,
                                              const Work::BingoInfo& info, int tag);
  // The one-button popup "メニュー" holding "CCBPartsWishContainerMenu" in its quest mode.
  static CCBPartsPopupMaster* openMenuPopup(CCBPartsWishContainerMenuDelegate* delegate, bool notice);
  // Closes the running scene's menu popup, when there is one.
  static void closeMenuPopup();
  // A one-button popup with the content on the running scene.
  static CCBPartsPopupMaster* openContentPopup(const char* title, int size, CCNode* content, int tag);
};
