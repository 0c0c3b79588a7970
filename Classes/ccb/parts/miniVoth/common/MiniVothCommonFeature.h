// @file The mini room's registration: the work objects reach the communication notifications, and the scene changes the room resource checks, through it.
#pragma once

// Called once from the app entry's feature list.
class MiniVothCommonFeature {
 public:
  // Lets the mini-room work register and cancel a running communication's local notification,
  // and the scene intercept manager find the room resources missing on the device.
  static void registerFeature();
};
