// @file The settings screen's rules that need no screen: the name check before sending.
#pragma once

#include <string>

namespace ChangeSettingRules {

// Whether the name holds a character the player name cannot carry: a control character or one
// outside the basic plane (emoji and the like, four bytes in UTF-8), or bytes that are no
// well-formed UTF-8 (overlong forms, surrogates, code points above U+10FFFF, cut or stray bytes).
bool hasUnusableCharacters(const std::string& name);

}  // namespace ChangeSettingRules
