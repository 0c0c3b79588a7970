// @file The status a run of battle-log details adds, as one log line tells it.
#pragma once

#include <string>

namespace PvpCommon {

struct TAddStatusResult {
  int pvpStatusType { 0 };
  std::string targetText;
  bool success { false };
  int value { 0 };  // the turns the status lasts
};

}  // namespace PvpCommon
