// @file The texts and choices of the raid history popups and their rows, without a scene: titles,
// empty-list texts, the popup table's row kinds, the row lines and the boss icon names.
#pragma once

#include <string>

namespace RaidHistoryRules {

// Row kinds of the popup table.
enum CellType : int {
  kCellRaidDetail = 24,
  kCellRaidHistory = 25,
  kCellRescueDetail = 26,
  kCellRescueHistory = 27,
};

// The defeat-history popup.
const char* historyTitle(bool rescue);
const char* emptyHistoryText(bool rescue);
int historyCellType(bool rescue);

// The battle-detail popup.
const char* detailTitle(bool rescue);
const char* emptyDetailText(bool rescue);
int detailCellType(bool rescue);

// Detail row lines.
std::string damageText(int damage, bool rescue);
std::string levelText(int level);

// History row lines: "初お助け:" or "発見者:" with the name, and "MVP:" with the name or "なし".
std::string finderText(const char* name, bool rescue);
std::string mvpText(const char* name);
// "event_%d_raid_bossthumb_%d.jpg", or "event_%d_rescue_bossthumb_%d_%d.jpg" with the attribute.
std::string bossIconName(int eventId, int bossId, int bossAttribute, bool rescue);

}  // namespace RaidHistoryRules
