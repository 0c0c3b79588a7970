// @file Texts and pictures of the character attributes.
#include "Classes/core/CharacterAttributeUtil.h"

#include "data/master/card/MCard.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Maps an attribute number to its display text, English word and picture names through one table.
// The text getters go through checkedRowOf(), which reports an unknown number, while the picture
// getters go through pictureOf(), which quietly falls back to a dummy picture. The MCard overloads
// just pass on the card's attribute.
struct AttributeRow {
  int attribute;
  const char* text;
  const char* englishWord;
  const char* iconBackground;
  const char* iconFrame;
};

constexpr const char* kDummyPicture = "ui_dummy.png";

// Searched in this order.
constexpr AttributeRow kAttributes[] = {
  { 4, "全て", "all", nullptr, nullptr },
  { 1, "ローズ", "rose", "ui_common_chara_bg_rose.png", "ui_common_chara_flame_rose.png" },
  { 2, "リリィ", "lily", "ui_common_chara_bg_lily.png", "ui_common_chara_flame_lily.png" },
  { 3, "サンフラワー", "sunflower", "ui_common_chara_bg_sun.png", "ui_common_chara_flame_sun.png" },
};

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const AttributeRow* rowOf(int attribute) {
  for (const AttributeRow& row : kAttributes) {
    if (row.attribute == attribute) return &row;
  }
  return nullptr;
}

const AttributeRow* checkedRowOf(int attribute) {
  const AttributeRow* row = rowOf(attribute);
  // The null row is still returned after the report, so callers have to test for it.
  if (!row) engine::assertFailed(engine::formatLine("Illegal attribute=%d", attribute));
  return row;
}

// Pictures exist for the three attributes 1 to 3.
std::string pictureOf(int attribute, const char* AttributeRow::*column) {
  // Attribute 4 has a row but no pictures, so it ends here as well.
  if (attribute < 1 || attribute > 3) return kDummyPicture;
  const AttributeRow* row = rowOf(attribute);
  // The column is a member pointer, which lets one function serve both background and frame. The
  // null test matters because a std::string must not be built from a null pointer.
  return row && row->*column ? row->*column : kDummyPicture;
}

}  // namespace

std::string CharacterAttributeUtil::getAttributeString(int attribute) {
  const AttributeRow* row = checkedRowOf(attribute);
  return row ? row->text : "";
}

std::string CharacterAttributeUtil::getAttributeString(const MCard& card) { return getAttributeString(card.attribute); }

std::string CharacterAttributeUtil::getAttributeEnglishString(int attribute) {
  const AttributeRow* row = checkedRowOf(attribute);
  return row ? row->englishWord : "";
}

std::string CharacterAttributeUtil::getAttributeEnglishString(const MCard& card) {
  return getAttributeEnglishString(card.attribute);
}

std::string CharacterAttributeUtil::getAttributeIconBgPath(int index) {
  return pictureOf(index, &AttributeRow::iconBackground);
}

std::string CharacterAttributeUtil::getAttributeIconFramePath(int attribute) {
  return pictureOf(attribute, &AttributeRow::iconFrame);
}

std::string CharacterAttributeUtil::getAttributeIconPath(int attribute) {
  // Attribute 1 gives "ui_common_mark_rose.png".
  return "ui_common_mark_" + getAttributeEnglishString(attribute) + ".png";
}
