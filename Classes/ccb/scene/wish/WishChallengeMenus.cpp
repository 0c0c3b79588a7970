// @file The menus both create-challenge screens open from the wish header.
#include "Classes/ccb/scene/wish/WishChallengeMenus.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

// Loads a menu part, hooks up the caller's delegate and puts the part on the caller's screen or
// into a popup on the running scene. The class keeps no pointers: what it opens is found again by
// tag, as closeMenuPopup does, so the tags must stay in step between opening and closing. The
// methods that open something return null when the part or popup they return could not be made, so
// callers have to test the result.
CCBPartsWishBingoMenu* WishChallengeMenus::openBingoMenu(CCNode* screen, CCBPartsWishBingoMenuDelegate* delegate,
                                                         const Work::BingoInfo& info, int tag) {
  auto* menu = dynamic_cast<CCBPartsWishBingoMenu*>(
      Util::loadCustomParts(CCBPartsWishBingoMenu::kLayout, CCBPartsWishBingoMenuBuilderLoader::loader()));
  if (!menu || !screen) return nullptr;
  menu->setDelegate(delegate);
  menu->updateBingo(info);
  menu->setTag(tag);
  screen->addChild(menu);
  return menu;
}

CCBPartsPopupMaster* WishChallengeMenus::openMenuPopup(CCBPartsWishContainerMenuDelegate* delegate, bool notice) {
  auto* content = dynamic_cast<CCBPartsWishContainerMenu*>(
      Util::loadCustomParts(CCBPartsWishContainerMenu::kLayout, CCBPartsWishContainerMenuBuilderLoader::loader()));
  // If the content fails to load, the popup still opens, with its title and close button but
  // nothing inside.
  if (content) {
    content->setMenuMode(CCBPartsWishContainerMenu::kMenuModeQuest);
    content->setNoticeIcon(notice);
    content->setDelegate(delegate);
  }
  return openContentPopup(kMenuTitle, PopupUtil::kLargeHeaderPopup, content, kTagMenuPopup);
}

CCBPartsWishGuildMenu* WishChallengeMenus::openGuildMenu(CCNode* screen, CCBPartsWishGuildMenuDelegate* delegate,
                                                         bool board) {
  if (!screen) return nullptr;
  CCBPartsWishGuildMenu* menu = CCBPartsWishGuildMenu::createFromCCB();
  if (!menu) return nullptr;
  // The tag is fixed here, while openBingoMenu leaves it to the caller. A second call adds another
  // menu with the same tag, since nothing looks for an open one.
  menu->setTag(kTagGuildMenu);
  menu->setDelegate(delegate);
  screen->addChild(menu);
  // Loaded last, when the menu already has its delegate and its parent.
  menu->loadNode(board ? CCBPartsWishGuildMenu::kModeBbs : CCBPartsWishGuildMenu::kModeMember);
  return menu;
}

void WishChallengeMenus::closeMenuPopup() {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  // Looks only at direct children of the running scene. The cast yields null both for a missing
  // node and for a node of another type with tag 3, so in either case nothing is closed.
  auto* popup = running ? dynamic_cast<CCBPartsPopupMaster*>(running->getChildByTag(kTagMenuPopup)) : nullptr;
  if (popup) popup->removePopup(PopupMasterTypes::kNone);
}

CCBPartsPopupMaster* WishChallengeMenus::openContentPopup(const char* title, int size, CCNode* content, int tag) {
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup(kClose, title, "", static_cast<PopupUtil::PopUpSize>(size), nullptr);
  if (!popup) return nullptr;
  if (content) popup->setContainer(content);
  WishPartsSupport::addToRunningScene(popup, tag);
  return popup;
}
