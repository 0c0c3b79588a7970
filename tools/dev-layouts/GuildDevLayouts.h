// @file The development layouts of the guild screens' parts: the guild top's card, lower pane, rows, investment button and facility list, and the guild shop's and facility lists' cells and list parts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the guild parts' members sit (design points, each part at the origin).
struct GuildPoints {
  static constexpr int kPlainBackgroundTag = 10;
  static constexpr int kTopRankBackgroundTag = 20;
  static constexpr float kTopCardHeight = 376;
  static constexpr float kPowerCellHeight = 60;
  static constexpr float kActivityCellHeight = 44;
  static constexpr float kShopCellHeight = 60;
  // The buy button's centre in the shop cell.
  static constexpr float kShopBuyX = 260, kShopBuyY = 30;
  static constexpr float kArticleCellHeight = 70;
  // The shop's list part: 320 x kPartHeight.
  static constexpr float kPartHeight = 200;
  static constexpr float kNaviY = 150;
  static constexpr float kInfoY = 120;
  static constexpr float kInfoHeight = 20;
  // The upper card: the notice and the centre button.
  static constexpr float kLimitY = 100;
  static constexpr float kNeutralY = 60;
  // The lower pane (below its origin): the middle background hangs from kMiddleY, the tabs'
  // height and 35 points down, over the bottom one.
  static constexpr float kMiddleY = -65;
  static constexpr float kBottomHeight = 40;
  static constexpr float kTabsHeight = 30;
  // The facility list of another guild's page.
  static constexpr float kEquipmentMiddleY = 200;
  // The investment screen's level-up effect: the child played.
  static constexpr int kLevelUpEffectTag = 1000;
  // The screens: the title bar under the common header, the list between it and the footer.
  static constexpr float kInnerHeaderY = 390;
  static constexpr float kScreenListY = 48;
  static constexpr float kScreenListHeight = 342;
};

// "CCBPartsGuildPowerCell": the background (300 x 60), the plain and top-rank children, the
// card thumbnail and the labels.
testsupport::LayoutNode powerCellLayout();
// "CCBPartsGuildTopCell": the background (300 x 44) and the three labels.
testsupport::LayoutNode activityCellLayout();
// "CCBPartsThumb": a 60 x 60 tile holding its card art.
testsupport::LayoutNode partsThumbLayout();
// "CCBPartsGuildShopCell": picture, labels, the notices and the buy node with its button.
testsupport::LayoutNode shopCellLayout();
// A facility cell of the class (300 x 70): picture, name, level and explanation ("ccbNode_"
// too for "CCBPartsGuildEquipmentCell").
testsupport::LayoutNode articleCellLayout(const std::string& className);
// "CCBPartsGuildShop": navigation label and node, info node, fund label, the list node and the
// pager as "ccbFooterPager_".
testsupport::LayoutNode shopListLayout();
// "CCBPartsGuildTopTop" (320 x 376): every label, the notice, the centre button, the hidden side
// buttons at (80, 60) and (240, 60), the guild's own buttons at y 200.
testsupport::LayoutNode topCardLayout();
// "CCBPartsGuildTopBottom", below its origin: the three tabs at the top, the backgrounds, the
// list node, the info node and the leave button.
testsupport::LayoutNode paneLayout();
// "CCBPartsGuildEquipmentListCell": backgrounds, info node with its button, the layout's pager
// node, the list node and the empty notice.
testsupport::LayoutNode equipmentListLayout();
// "CCBPartsGuildInvestButton" (320 x 80): the invest, shop and facility buttons at x 60, 160 and
// 260 (y 40), the button's picture and the new badge.
testsupport::LayoutNode investButtonLayout();

// A fixed caption of 11 points at (x, y), bound to nothing.
testsupport::LayoutNode guildCaption(const std::string& text, float x, float y);
// The guild screens' backdrop: the design width, as tall as the desktop's tall screen, so that
// it fills the screen above and below the design height too.
testsupport::LayoutNode guildBackdrop();

// The guild parts' and screens' layout files (the screens over a backdrop, with the common
// header and footer where they bind them).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> guildLayouts();

}  // namespace devlayouts
