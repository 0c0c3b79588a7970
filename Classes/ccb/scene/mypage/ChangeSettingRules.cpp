// @file The settings screen's rules that need no screen.
#include "Classes/ccb/scene/mypage/ChangeSettingRules.h"

namespace ChangeSettingRules {

bool hasUnusableCharacters(const std::string& name) {
  for (size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    size_t length = 0;
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) return true;
      length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else {
      return true;  // four-byte characters and stray bytes
    }
    if (i + length > name.size()) return true;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return true;
    }
    i += length;
  }
  return false;
}

}  // namespace ChangeSettingRules
