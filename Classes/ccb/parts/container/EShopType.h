// @file The shop kinds of the shop master (`MShop`) and the scene kinds that pick a shop's
// articles (`MShopSceneArticle`).
#pragma once

namespace ZelvothCommon {

// `MShop::shopType`. The shop work and the requests take them as plain numbers.
enum eSHOP_TYPE : int {
  SHOP_TYPE_ITEM = 1,
  SHOP_TYPE_ITEM_SECOND = 2,
  SHOP_TYPE_EXCHANGE_TICKET = 3,
  SHOP_TYPE_PVP_TICKET = 4,
  SHOP_TYPE_CASINO_CHIP = 5,
  SHOP_TYPE_CASINO_EXCHANGE = 6,
  SHOP_TYPE_DICE = 7,
  SHOP_TYPE_MINIVOTH_INVITATION = 8,
  SHOP_TYPE_MINIVOTH_ITEM = 9,
  SHOP_TYPE_MINIVOTH_INTERIOR = 10,
  SHOP_TYPE_GUILD = 11,
};

// `MShopSceneArticle::shopSceneType`: the screen that opens a shop, and so which of its
// articles it offers.
enum eShopSceneType : int {
  SHOP_SCENE_TYPE_STORY_TICKET = 1,
  // The dice game's shop opened because no restore item is left, and from its shop button.
  SHOP_SCENE_TYPE_DICE_ITEM_USE = 2,
  SHOP_SCENE_TYPE_DICE_SHOP_BUTTON = 3,
};

}  // namespace ZelvothCommon
