// @file The login stamp scene's registration.
#pragma once

// Called once from the app entry's feature list.
class LoginStampFeature {
 public:
  static void registerFeature();
};
