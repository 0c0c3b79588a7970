// @file The item shops' registration: the shop menu and the shop list.
#pragma once

class ShopFeature {
 public:
  static void registerFeature();
};
