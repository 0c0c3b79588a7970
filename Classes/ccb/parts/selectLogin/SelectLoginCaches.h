// @file The student choice's page changes drop the images no longer shown.
#pragma once

class SelectLoginCaches {
 public:
  // The sprite frames no longer in use and the director's cached data go.
  static void purgeUnused();
};
