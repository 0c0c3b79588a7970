// @file Random UUIDs (version 4) from the operating system's cryptographic random source.
#pragma once

#include <string>

class RandomUuid {
 public:
  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal; empty when the system
  // gives no random bytes (logged).
  static std::string generate();
};
