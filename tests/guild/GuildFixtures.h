// @file Fixture layouts of the guild's rows and cells, as their layout files hold them, and the player's role.
#pragma once

#include <string>

#include "tests/support/LayoutBuilder.h"

namespace guildtest {

constexpr float kPowerCellHeight = 60;
constexpr float kActivityCellHeight = 44;

// "CCBPartsGuildPowerCell": the background (300 x 60), the plain and top-rank children, the
// card thumbnail and the labels.
testsupport::LayoutNode powerCellLayout();
// "CCBPartsGuildTopCell": the background (300 x 44) and the three labels.
testsupport::LayoutNode activityCellLayout();

constexpr float kShopCellHeight = 60;
// The buy button's centre in the shop cell's layout.
constexpr float kShopBuyX = 260, kShopBuyY = 30;
constexpr float kArticleCellHeight = 70;

// "CCBPartsThumb": a 60 x 60 tile holding its card art.
testsupport::LayoutNode partsThumbLayout();
// "CCBPartsGuildShopCell": picture, labels, the notices and the buy node with its button.
testsupport::LayoutNode shopCellLayout();
// A facility cell of the class (300 x 70): picture, name, level and explanation ("ccbNode_"
// too for "CCBPartsGuildEquipmentCell").
testsupport::LayoutNode articleCellLayout(const std::string& className);

// "CCBPartsGuildShop" (320 x kPartHeight): navigation label and node, info node, fund label,
// the list node and the development pager as "ccbFooterPager_".
constexpr float kPartHeight = 200;
constexpr float kNaviY = 150;
constexpr float kInfoY = 120;
constexpr float kInfoHeight = 20;
testsupport::LayoutNode shopListLayout();

// "CCBPartsGuildTopTop" (320 x 376): every label, the notice at kLimitY, the centre button at
// kNeutralY, the hidden side buttons at (80, 60) and (240, 60), the guild's own buttons at y 200.
constexpr float kLimitY = 100;
constexpr float kNeutralY = 60;
testsupport::LayoutNode topCardLayout();
// "CCBPartsGuildTopBottom": the development three tabs at y 370, the middle background hanging
// from kMiddleY, the bottom background (kBottomHeight), the list node, the info node and the
// leave button at (160, 180).
constexpr float kMiddleY = 300;
constexpr float kBottomHeight = 40;
constexpr float kTabsHeight = 30;
testsupport::LayoutNode paneLayout();
// "CCBPartsGuildEquipmentListCell": backgrounds from kEquipmentMiddleY, info node with its
// button, the layout's pager node, the list node and the empty notice.
constexpr float kEquipmentMiddleY = 200;
testsupport::LayoutNode equipmentListLayout();
// "CCBPartsGuildInvestButton" (320 x 80): the invest, shop and facility buttons at x 60, 160
// and 260 (y 40), the button's picture and the new badge.
testsupport::LayoutNode investButtonLayout();

// The master-role row (id kMasterRoleId, type 1001) in the master database.
constexpr int kMasterRoleId = 11;
void addMasterRole();
// The player belongs to his own guild "mine" with the role; kMasterRoleId makes him its master.
void setPlayerRole(int roleId);

}  // namespace guildtest
