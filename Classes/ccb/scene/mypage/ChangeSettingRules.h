// @file The settings screen's rules that need no screen: the name check before sending.
#pragma once

#include <string>

namespace ChangeSettingRules {

// Whether the name holds a character the player name cannot carry: a control character or one
// outside the basic plane (emoji and the like, four bytes in UTF-8), or bytes that are no UTF-8.
bool hasUnusableCharacters(const std::string& name);

}  // namespace ChangeSettingRules
