// @file The item screens' registration: the item list's scene loader.
#pragma once

class ItemFeature {
 public:
  static void registerFeature();
};
