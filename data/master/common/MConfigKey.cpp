// @file The key names of the master configuration table that the game reads.
#include "data/master/common/MConfigKey.h"

#include <cstdio>

namespace Data {
namespace MConfigKey {

namespace {

// Keys of a family are formatted into a 64-byte buffer.
std::string numbered(const char* prefix, int convergeCount) {
  char key[64];
  std::snprintf(key, sizeof key, "%s%d", prefix, convergeCount);
  return key;
}

}  // namespace

std::string counterSkillInvocationRate(int convergeCount) {
  return numbered("COUNTER_SKILL_INVOCATION_RATE_", convergeCount);
}

std::string supportSkillInvocationRate(int convergeCount) {
  return numbered("SUPPORT_SKILL_INVOCATION_RATE_", convergeCount);
}

}  // namespace MConfigKey
}  // namespace Data
