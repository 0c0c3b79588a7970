// @file The raid party screens' rules apart from their scenes: the composition menu, the rescue classes with their tabs, hints and backgrounds, and the number and skill texts.
#pragma once

#include <string>
#include <vector>

namespace RaidDeckRules {

// ---- composition menu ----
constexpr int kCompositionRows = 4;
constexpr const char* kCompositionMenuText = "編成メニュー";
// The plain text of a menu row ("編成メニュー", "おすすめ", "攻撃重視", "防御重視"); "" outside 0 to 3.
const char* compositionText(int row);
// The composition type of a row (0, 1, 3, 4); -1 outside 0 to 3.
int compositionType(int row);
// The row whose type is `type`; 0 when none is.
int compositionRowOfType(int type);
// The four picker texts: plain for class 0 (or any value outside 1 to 3), else rows 1 to 3 read
// "row(class name優先)".
std::vector<std::string> compositionTexts(int classAttribute);

// ---- rescue classes (1 rose, 2 lily, 3 sunflower) ----
constexpr int kClassRose = 1;
constexpr int kClassLily = 2;
constexpr int kClassSunflower = 3;
constexpr int kTabLily = 2000;
constexpr int kTabRose = 2001;
constexpr int kTabSunflower = 2002;
// The half-width class name the composition picker shows; "" outside 1 to 3.
const char* className(int classAttribute);
// 2000 → 2, 2001 → 1, 2002 → 3, any other tab → 0.
int classOfTab(int tab);
// The tab of a class; the lily tab for any value outside 1 to 3.
int tabOfClass(int classAttribute);
// The master message key of the class's hint; the lily hint outside 1 to 3.
const char* hintKey(int classAttribute);
// The background image of the class; null outside 1 to 3.
const char* backgroundImage(int classAttribute);
// The classes in the order their total points are first shown: lily, rose, sunflower.
const std::vector<int>& classesInTabOrder();

// ---- texts ----
// The value with a comma every three digits.
std::string digits(int value);
// "cost/limit", both with commas, no spaces.
std::string costText(int cost, int limit);
// "スキル一覧:count".
std::string skillCountText(int count);
// "他N名".
std::string restMemberText(int count);
// The skill row's level text, "Lv. " and the level.
std::string skillLevelText(int skillLevel);
// The first effect, or both joined by a line break when the second is not empty; at most 255
// bytes, cut on a whole character.
std::string skillContentText(const char* first, const char* second);

}  // namespace RaidDeckRules
