// @file App version texts ("3.6.1") read as three numbers and compared.
#pragma once

#include <string>

struct VersionNumber {
  long major{ 0 };
  long minor{ 0 };
  long patch{ 0 };

  // Splits at the first and the last "." and reads each part as a decimal number, stopping at
  // the first non-digit; parts that are missing or unreadable count as 0.
  static VersionNumber parse(const std::string& text);
  bool operator<(const VersionNumber& other) const;
};
