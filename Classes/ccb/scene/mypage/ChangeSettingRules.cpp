// @file The settings screen's rules that need no screen.
#include "Classes/ccb/scene/mypage/ChangeSettingRules.h"

#include "engine/scene/TextLayout.h"

namespace ChangeSettingRules {

namespace {

// Control characters of the ASCII range and characters outside the basic plane.
bool isUnusable(char32_t code) { return code < 0x20 || code == 0x7F || code > 0xFFFF; }

}  // namespace

bool hasUnusableCharacters(const std::string& name) {
  for (size_t i = 0; i < name.size();) {
    char32_t code = 0;
    const size_t length = engine::TextLayout::decodeUTF8Character(name, i, code);
    if (length == 0 || isUnusable(code)) return true;
    i += length;
  }
  return false;
}

}  // namespace ChangeSettingRules
