// @file The serial-code screen's registration.
#pragma once

// Called once from the app entry's feature list: registers the serial-code scene class.
class SerialCodeFeature {
 public:
  static void registerFeature();
};
