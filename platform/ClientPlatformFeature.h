// @file Fills the server client's needs of the screens and of the phone.
#pragma once

class ClientPlatformFeature {
 public:
  // Points `Network::ClientPlatform` at the scene manager, the platform's secure store and
  // device facts, and the tracker.
  static void registerFeature();
};
