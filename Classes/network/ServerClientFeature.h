// @file The server client's registration: its answers to the platform bridge's feature calls.
#pragma once

namespace Network {

// Called once from the app entry's feature list.
class ServerClientFeature {
 public:
  // Fills the API host and URLs, the game's web host and product pages, the common request
  // parameters, the request bodies of the web pages and the app version of FeatureServices.
  static void registerFeature();
};

}  // namespace Network
