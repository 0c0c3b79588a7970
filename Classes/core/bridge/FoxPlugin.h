// @file The advertising-conversion tracker, reached through the app's Java bridge class.
#pragma once

class FoxPlugin {
 public:
  // The install conversion, with the app's URL scheme.
  static void sendConversion(const char* urlScheme);
  static void sendStartSession();
  // A lifetime-value event, with a text argument in the second form.
  static void sendLtv(int eventId);
  static void sendLtv(int eventId, const char* text);
};
