// @file How a circle member's battle status reads in the guild-battle member list.
#pragma once

#include "engine/base/ccTypes.h"

namespace GvgSupportStatus {

struct Look {
  const char* text;
  ccColor3B color;
  // The status icon, or null for none.
  const char* icon;
};

// 1 joined, 2 waiting, 3 and 4 fainted (online or offline); another status is logged as an
// assertion and reads as an empty dark text without an icon.
Look lookFor(int status);

}  // namespace GvgSupportStatus
