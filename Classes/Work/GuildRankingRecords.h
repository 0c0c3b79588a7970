// @file One row of the guild top's rankings.
#pragma once

#include <string>

#include "Classes/Work/PartnerRecords.h"

namespace Work {

// A member's detail and his total investment, as the power and investment rankings show them.
struct TGuildRankingData {
  int userId { 0 };
  char name[32] {};
  PartnerDetail partner;
  std::string lastLoginDatetime;
  int level { 0 };
  int totalOffense { 0 };
  int totalDefense { 0 };
  int totalFund { 0 };
};

}  // namespace Work
