// @file The investment screen's decisions that need no scene: the gauge and the amount typed.
#pragma once

#include <string>

namespace GuildInvestRules {

// The gauge towards the next level and the amount still needed for it.
struct Gauge {
  long long maximum { 1 };
  long long value { 0 };
  long long needed { 1 };
};

// maximum = max(next - prev, 1), value = max(total - prev, 0), needed = max(maximum - value, 1).
Gauge gauge(long long prevFund, long long nextFund, long long totalFund);

// The amount of the typed text: cut to 11 characters when longer than 10, read as a whole
// number and kept within [0, coins], so an over-long number becomes the coins held.
long long amountFromText(const std::string& text, long long coins);

}  // namespace GuildInvestRules
