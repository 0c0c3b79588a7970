// @file The friend invitation screen's registration.
#pragma once

// Called once from the app entry's feature list.
class FriendInviteFeature {
 public:
  // Registers the invitation scene with the scene loader registry.
  static void registerFeature();
};
