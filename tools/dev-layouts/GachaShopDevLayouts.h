// @file The development layouts of the gacha top, the card opening and the item shops.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the gacha top's web view and the shops' lists sit, in design points: the area under the
// inner header, above the footer's place.
struct GachaShopPoints {
  static constexpr float kAreaX = 0, kAreaY = 50, kAreaWidth = 320, kAreaHeight = 330;
  // The web-view container before a tall screen grows it by 64 points.
  static constexpr float kWebViewHeight = 300;
  static constexpr float kInnerHeaderY = 390;
  static constexpr float kRowHeight = 64;
  // The shop panels (the popup's content and the shop menu's list) and their article rows.
  static constexpr float kPanelWidth = 270, kPanelHeight = 200;
  static constexpr float kArticleRowHeight = 56;
};

// Where the card opening's card and texts sit, in design points.
struct GachaCardOpenPoints {
  static constexpr float kCardX = 160, kCardY = 290;
  static constexpr float kNameY = 440, kCommentY = 150;
};

// "CCBSceneGachaTop.ccbi" (the inner header and the web-view container "ccbWebViewContainer_"),
// "CCBSceneShopMenu.ccbi" and "CCBSceneShopList.ccbi" (the inner header and the list node
// "ccbListNode_"), the list row "CCBPartsShopListCell.ccbi" (title, price, held amount, rest
// count and the article's image), and the five rows
// of the paid-currency store's list ("CCBPartsCellBuyGold.ccbi", the beginner and sale banners,
// the limit amount and the limit setting), the card opening "CCBSceneGachaAnimeCardOpen.ccbi"
// (the card sprite "ccbCardSprite", the labels "ccbLabelName" and "ccbLabelComment"), and the
// shop panels: the popup's content "CCBPartsContainerPopupShop.ccbi" (the scroll view's size), the
// shop menu's list "CCBPartsShopListContainer.ccbi" and their article row
// "CCBPartsShopArticleCell.ccbi" (title, price, rest count and the buy button "ccbBtnBuy_").
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> gachaShopLayouts();

}  // namespace devlayouts
