// @file The raid party screens' rules apart from their scenes.
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"

#include <cstdio>

#include "Classes/core/LibString.h"

namespace RaidDeckRules {

namespace {

// Holds the fixed tables and text builders behind the raid party screens. Menu lookups go through
// kCompositionMenu by row or type, and class lookups go through kClasses, where each function
// picks its own fallback for an unknown class. Nothing changes between calls, so the functions can
// be called in any order.
struct CompositionRow {
  const char* text;
  int type;
};

// Type 2 (cooperation skills) belongs to the PvP screens and is not offered here.
constexpr CompositionRow kCompositionMenu[kCompositionRows] = {
  { kCompositionMenuText, 0 },
  { "おすすめ", 1 },
  { "攻撃重視", 3 },
  { "防御重視", 4 },
};

struct ClassRow {
  int attribute;
  int tab;
  const char* name;
  const char* hint;
  const char* background;
};

// The lily row must stay first, because hintKey falls back to the first row.
constexpr ClassRow kClasses[] = {
  { kClassLily, kTabLily, "ﾘﾘｨ", "rescue_deck_form_hint_lily", "ui_rescue_event_deck_bg_lily.png" },
  { kClassRose, kTabRose, "ﾛｰｽﾞ", "rescue_deck_form_hint_rose", "ui_rescue_event_deck_bg_rose.png" },
  { kClassSunflower, kTabSunflower, "ｻﾝﾌﾗﾜｰ", "rescue_deck_form_hint_sunflower",
    "ui_rescue_event_deck_bg_sunflower.png" },
};

const ClassRow* classRow(int attribute) {
  for (const ClassRow& row : kClasses) {
    if (row.attribute == attribute) return &row;
  }
  return nullptr;
}

constexpr size_t kContentLimit = 255;

// The text cut to `limit` bytes without splitting a UTF-8 character.
std::string cutWhole(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  // The text is longer than the limit, so the byte at end exists. If a three-byte character starts
  // at 254 and the limit is 255, byte 255 is a continuation byte, end steps back to 254 and the
  // whole character is dropped.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

const char* compositionText(int row) { return row >= 0 && row < kCompositionRows ? kCompositionMenu[row].text : ""; }

// A row number and its type differ: row 2 is type 3. The failure value is -1 because 0 is a real
// type.
int compositionType(int row) { return row >= 0 && row < kCompositionRows ? kCompositionMenu[row].type : -1; }

// Type 4 gives row 3. Type 2 is in no row, so it gives 0, the menu's title row.
int compositionRowOfType(int type) {
  for (int row = 0; row < kCompositionRows; ++row) {
    if (kCompositionMenu[row].type == type) return row;
  }
  return 0;
}

std::vector<std::string> compositionTexts(int classAttribute) {
  const ClassRow* named = classRow(classAttribute);
  std::vector<std::string> texts;
  for (int row = 0; row < kCompositionRows; ++row) {
    std::string text = kCompositionMenu[row].text;
    // Row 0 is the menu's title and stays plain. For class 1, row 1 reads "おすすめ(ﾛｰｽﾞ優先)".
    if (named && row > 0) text += std::string("(") + named->name + "優先)";
    texts.push_back(text);
  }
  return texts;
}

const char* className(int classAttribute) {
  const ClassRow* row = classRow(classAttribute);
  return row ? row->name : "";
}

// No class has the value 0, so a caller can tell an unknown tab from a real one.
int classOfTab(int tab) {
  for (const ClassRow& row : kClasses) {
    if (row.tab == tab) return row.attribute;
  }
  return 0;
}

int tabOfClass(int classAttribute) {
  const ClassRow* row = classRow(classAttribute);
  return row ? row->tab : kTabLily;
}

const char* hintKey(int classAttribute) {
  const ClassRow* row = classRow(classAttribute);
  return row ? row->hint : kClasses[0].hint;
}

const char* backgroundImage(int classAttribute) {
  const ClassRow* row = classRow(classAttribute);
  return row ? row->background : nullptr;
}

const std::vector<int>& classesInTabOrder() {
  static const std::vector<int> order { kClassLily, kClassRose, kClassSunflower };
  return order;
}

std::string digits(int value) {
  char buffer[32];
  // When the helper reports failure, the value is still shown, but as plain digits without commas.
  return LibString::GetDigetString(buffer, sizeof buffer, value) ? std::string(buffer) : std::to_string(value);
}

std::string costText(int cost, int limit) { return digits(cost) + "/" + digits(limit); }

std::string skillCountText(int count) { return "スキル一覧:" + std::to_string(count); }

std::string restMemberText(int count) {
  char text[32];
  // The longest int takes 11 characters, so the text fits the buffer with both UTF-8 characters
  // around it.
  std::snprintf(text, sizeof text, "他%d名", count);
  return text;
}

std::string skillLevelText(int skillLevel) { return "Lv. " + std::to_string(skillLevel); }

std::string skillContentText(const char* first, const char* second) {
  std::string text = first ? first : "";
  if (second && second[0] != '\0') text += std::string("\n") + second;
  // Cut after joining, so the limit covers both effects and the line break, and a long first
  // effect can push the second out.
  return cutWhole(text, kContentLimit);
}

}  // namespace RaidDeckRules
