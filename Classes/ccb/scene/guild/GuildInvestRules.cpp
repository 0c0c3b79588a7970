// @file The investment screen's decisions that need no scene.
#include "Classes/ccb/scene/guild/GuildInvestRules.h"

#include <algorithm>
#include <cstdlib>

namespace GuildInvestRules {

namespace {
// Works out the gauge and the amount to invest by plain arithmetic, with lower bounds that keep
// results usable at the edges.
constexpr size_t kMaxAmountLength = 11;
}

Gauge gauge(long long prevFund, long long nextFund, long long totalFund) {
  Gauge g;
  // For 100, 300 and 250 the gauge is 150 of 200 with 50 needed.
  g.maximum = std::max(nextFund - prevFund, 1LL);
  g.value = std::max(totalFund - prevFund, 0LL);
  g.needed = std::max(g.maximum - g.value, 1LL);
  return g;
}

long long amountFromText(const std::string& text, long long coins) {
  const std::string cut = text.size() > kMaxAmountLength - 1 ? text.substr(0, kMaxAmountLength) : text;
  const long long amount = std::strtoll(cut.c_str(), nullptr, 10);
  // std::clamp needs an upper bound not below the lower, hence the inner max.
  return std::clamp(amount, 0LL, std::max(coins, 0LL));
}

}  // namespace GuildInvestRules
