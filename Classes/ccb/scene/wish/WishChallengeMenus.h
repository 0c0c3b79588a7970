// @file The menus both create-challenge screens open from the wish header: the bingo menu, the
// header's menu popup and the circle menu.
#pragma once

#include "Classes/Work/WishRecords.h"

class CCBPartsPopupMaster;
class CCBPartsWishBingoMenu;
class CCBPartsWishBingoMenuDelegate;
class CCBPartsWishContainerMenuDelegate;
class CCBPartsWishGuildMenu;
class CCBPartsWishGuildMenuDelegate;
class CCNode;

class WishChallengeMenus {
 public:
  static constexpr int kTagMenuPopup = 3;
  static constexpr int kTagGuildMenu = 7;
  static constexpr const char* kMenuTitle = "メニュー";
  static constexpr const char* kClose = "閉じる";

  // "CCBPartsWishBingoMenu" added to the screen with the tag, showing the record.
  static CCBPartsWishBingoMenu* openBingoMenu(CCNode* screen, CCBPartsWishBingoMenuDelegate* delegate,
                                              const Work::BingoInfo& info, int tag);
  // The one-button popup "メニュー" holding "CCBPartsWishContainerMenu" in its quest mode.
  static CCBPartsPopupMaster* openMenuPopup(CCBPartsWishContainerMenuDelegate* delegate, bool notice);
  // "CCBPartsWishGuildMenu" added to the screen (tag kTagGuildMenu) on the board page, or on the
  // member history when `board` is false.
  static CCBPartsWishGuildMenu* openGuildMenu(CCNode* screen, CCBPartsWishGuildMenuDelegate* delegate, bool board);
  // Closes the running scene's menu popup, when there is one.
  static void closeMenuPopup();
  // A one-button popup with the content on the running scene.
  static CCBPartsPopupMaster* openContentPopup(const char* title, int size, CCNode* content, int tag);
};
