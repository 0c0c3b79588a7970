// @file What a purchase result of the Java side means: the text the player is shown and whether
// it is a success, a failure or nothing to show.
#pragma once

#include <string>

struct PurchaseResult {
  enum class Outcome { Succeeded, Failed, HideIndicatorOnly };

  Outcome outcome{ Outcome::Failed };
  std::string message;

  // `recovery` is non-zero for an unfinished purchase found again; `code` is the server's result.
  static PurchaseResult of(bool success, int recovery, int code);
  // Applies a result: the text goes into the purchase message (256 bytes, kept for the
  // process) and to the purchase manager's delegate, or only the loading indicator is hidden.
  static void apply(bool success, int recovery, int code);
  // The purchase message the delegate last received.
  static const char* lastMessage();
};
