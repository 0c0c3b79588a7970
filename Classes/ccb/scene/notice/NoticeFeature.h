// @file The announcements screen's registration: its scene class and the what's-new rows.
#pragma once

// Called once from the app entry's feature list.
class NoticeFeature {
 public:
  static void registerFeature();
};
