// @file Layouts of the panels the room scene's panel host makes: footers, communication, deck, character list, item setting, skill board, shop list and bare interior and item menus.
#pragma once

#include <string>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenu.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenu.h"
#include "tests/minivoth/VothCharaListTestKit.h"
#include "tests/minivoth/VothCommunicationTestKit.h"
#include "tests/minivoth/VothDeckTestKit.h"
#include "tests/minivoth/VothItemSettingKit.h"
#include "tests/minivoth/VothRoomFooterTestKit.h"
#include "tests/minivoth/VothSkillBoardTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

inline void writeRoomPanelLayouts(const testsupport::TempDir& bundle) {
  namespace layouts = popupstest::layouts;
  writeFooterLayouts(bundle);
  writeCommunicationLayouts(bundle);
  writeDeckLayouts(bundle);
  writeCharaListLayouts(bundle);
  skillboard::writeSkillBoardLayouts(bundle);
  writeItemSettingLayouts(bundle);
  // The interior menu on its choice only: no lists are opened by these tests.
  testsupport::LayoutNode menu(CCBPartsVothInteriorMenu::kLayout);
  menu.contentSize(320, 480).child(layouts::node("ccbNodeSelect_")).child(layouts::node("ccbNodeAddTarget_"));
  testsupport::LayoutBuilder().sequence("in", 0.1f).sequence("out", 0.1f).root(menu).writeTo(
      bundle, std::string(CCBPartsVothInteriorMenu::kLayout) + ".ccbi");
  // The shop list with its title and table node; the shop has no articles here.
  testsupport::LayoutNode shop(CCBPartsVothShopItemList::kLayout);
  testsupport::LayoutNode table = layouts::node("ccbNodeTableView_");
  table.contentSize(320, 335);
  shop.contentSize(320, 480).child(layouts::label("ccbLabelTitle_")).child(table);
  testsupport::LayoutBuilder().sequence("out", 0.1f).root(shop).writeTo(
      bundle, std::string(CCBPartsVothShopItemList::kLayout) + ".ccbi");
  // The item menu on its choice.
  testsupport::LayoutNode items(CCBPartsVothItemMenu::kLayout);
  items.contentSize(320, 480).child(layouts::node("ccbNodeSelect_")).child(layouts::node("ccbNodeAddTarget_"));
  testsupport::LayoutBuilder().sequence("out", 0.1f).root(items).writeTo(
      bundle, std::string(CCBPartsVothItemMenu::kLayout) + ".ccbi");
}

}  // namespace minivothtest
