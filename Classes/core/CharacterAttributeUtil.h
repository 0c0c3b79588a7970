// @file Texts and pictures of the character attributes.
#pragma once

#include <string>

struct MCard;

class CharacterAttributeUtil {
 public:
  // An attribute not in the table logs an assertion and gives "".
  static std::string getAttributeString(int attribute);
  static std::string getAttributeString(const MCard& card);
  static std::string getAttributeEnglishString(int attribute);
  static std::string getAttributeEnglishString(const MCard& card);
  // "ui_dummy.png" for index 0 and any index outside 0 to 3.
  static std::string getAttributeIconBgPath(int index);
  static std::string getAttributeIconFramePath(int attribute);
  // "ui_common_mark_<word>.png".
  static std::string getAttributeIconPath(int attribute);
};
