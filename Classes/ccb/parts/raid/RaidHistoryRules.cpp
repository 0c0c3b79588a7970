/*
 * Chooses the titles, row kinds, line texts and icon names of the raid history popups from plain
 * values, without keeping state. Nearly every choice hangs on the rescue flag, so a popup and its
 * rows must be given the same one to match.
 */
#include "Classes/ccb/parts/raid/RaidHistoryRules.h"

#include <cstdio>

namespace RaidHistoryRules {

namespace {

// Building a std::string from a null pointer is undefined, so names pass through here before they
// are joined.
const char* textOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

const char* historyTitle(bool rescue) { return rescue ? "お助け履歴" : "討伐履歴"; }

const char* emptyHistoryText(bool rescue) { return rescue ? "お助け履歴はありません。" : "討伐履歴はありません。"; }

// The row kind must suit the popup: history rows are 25 or 27, detail rows 24 or 26.
int historyCellType(bool rescue) { return rescue ? kCellRescueHistory : kCellRaidHistory; }

const char* detailTitle(bool rescue) { return rescue ? "詳細" : "戦歴"; }

const char* emptyDetailText(bool rescue) { return rescue ? "詳細がありません。" : "戦歴はありません。"; }

int detailCellType(bool rescue) { return rescue ? kCellRescueDetail : kCellRaidDetail; }

std::string damageText(int damage, bool rescue) {
  return std::string(rescue ? "お助けパワー：" : "ダメージ：") + std::to_string(damage);
}

std::string levelText(int level) { return "Lv." + std::to_string(level); }

std::string finderText(const char* name, bool rescue) {
  return std::string(rescue ? "初お助け:" : "発見者:") + textOrEmpty(name);
}

// A null and an empty name both end as "なし".
std::string mvpText(const char* name) {
  const char* shown = textOrEmpty(name);
  return std::string("MVP:") + (shown[0] != '\0' ? shown : "なし");
}

std::string bossIconName(int eventId, int bossId, int bossAttribute, bool rescue) {
  char name[128];
  // Only rescue icons differ by attribute: event 12, boss 3, attribute 2 gives
  // "event_12_rescue_bossthumb_3_2.jpg", while the raid name leaves the attribute out.
  if (rescue) {
    std::snprintf(name, sizeof(name), "event_%d_rescue_bossthumb_%d_%d.jpg", eventId, bossId, bossAttribute);
  } else {
    std::snprintf(name, sizeof(name), "event_%d_raid_bossthumb_%d.jpg", eventId, bossId);
  }
  return name;
}

}  // namespace RaidHistoryRules
