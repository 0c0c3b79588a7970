// @file The download parts' registration: the pre-call gate's download popup.
#pragma once

// Called once from the app entry's feature list.
class DownloadingPartsFeature {
 public:
  // Gives the pre-call gate its download popup.
  static void registerFeature();
};
