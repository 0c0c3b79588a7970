/*
 * Turns a boss list answer into the items, rows and texts of the appeared-boss table, holding no
 * state of its own. listsOf drops the escaped battles and builds an item for each remaining one;
 * the sizes of its two lists then go to sectionsOf. The resulting Sections must be handed
 * unchanged to the row functions, which give a row's kind and height and the index of its boss.
 * The text and gauge functions work from plain values, and the current time and the maximum HP
 * lookup come from the caller.
 */
#include "Classes/ccb/parts/raid/RaidAppearedBossRules.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Classes/core/ZelvothTime.h"

namespace RaidAppearedBossRules {

namespace {

// Taking the array by reference keeps sizeof at 256; with a pointer it would be the pointer's
// size. Null becomes an empty text, and longer text is cut to 255 bytes plus the terminator.
void copyText(char (&to)[256], const char* from) {
  std::snprintf(to, sizeof(to), "%s", from != nullptr ? from : "");
}

void appendListed(std::vector<TRaidBossItem>* out, const Work::UserRaidBattle& battle, int eventId, long now,
                  const MaxHpLookup& maxHp) {
  if (!isListed(now, battle.escapeDatetime)) {
    return;
  }
  out->push_back(itemOf(battle, eventId, maxHp));
}

}  // namespace

bool isListed(long now, const char* escapeDatetime) {
  // The comparison includes 0, so a boss is still listed in the very second it escapes, although
  // countdownEnds already holds for 0 seconds.
  return ZelvothTime::timeComp(now, ZelvothTime::getTimeFromAPIFormatJST(escapeDatetime)) >= 0;
}

TRaidBossItem itemOf(const Work::UserRaidBattle& battle, int eventId, const MaxHpLookup& maxHp) {
  TRaidBossItem item;
  item.bossId = battle.bossId;
  item.raidBattleId = battle.raidBattleId;
  item.newFlg = battle.newFlg;
  copyText(item.findUserName, battle.findUserName);
  copyText(item.escapeDatetime, battle.escapeDatetime);
  copyText(item.bossName, battle.bossName);
  item.bossLv = battle.bossLv;
  item.remainHp = battle.remainHp;
  // Calling an empty std::function throws, so a missing lookup gives 0, the same value as a
  // missing master row.
  item.maxHp = maxHp ? maxHp(battle.bossId, battle.bossLv) : 0;
  std::snprintf(item.thumbnailPath, sizeof(item.thumbnailPath), "event_%d_raid_bossthumb_%d.jpg", eventId,
                battle.bossId);
  return item;
}

BossLists listsOf(const Work::APIRaidBossListParam& answer, long now, const MaxHpLookup& maxHp) {
  BossLists lists;
  if (answer.battleJoin.raidBattleId != 0) {
    appendListed(&lists.found, answer.battleJoin, answer.eventId, now, maxHp);
  }
  // The relief requests are added in the order of the answer, and those that have escaped leave no
  // gap.
  for (const Work::UserRaidBattle& relief : answer.battleReliefList) {
    appendListed(&lists.relief, relief, answer.eventId, now, maxHp);
  }
  return lists;
}

// An empty section still takes one row for its placeholder. With 1 found boss and 3 requests the
// second belt is row 3 and the total is 4 + 1 + 3 = 8: header 0, belt 1, boss 2, belt 3, requests
// 4 to 6, bottom bar 7. The 4 counts the header, the two belts and the bottom bar.
Sections sectionsOf(int foundCount, int reliefCount) {
  Sections sections;
  sections.foundRows = foundCount > 0 ? foundCount : 1;
  sections.reliefRows = reliefCount > 0 ? reliefCount : 1;
  sections.secondBeltRow = sections.foundRows + 2;
  sections.totalRows = 4 + sections.foundRows + sections.reliefRows;
  return sections;
}

// The fixed rows are tested first, so what is left can be split by its side of the second belt.
// The row is not range checked: one past the end counts as a relief row.
RowKind rowKindOf(const Sections& sections, int row) {
  if (row == 0) {
    return kRowHeader;
  }
  if (row == 1) {
    return kRowFirstBelt;
  }
  if (row == sections.secondBeltRow) {
    return kRowSecondBelt;
  }
  if (row == sections.totalRows - 1) {
    return kRowBottomBar;
  }
  return row < sections.secondBeltRow ? kRowFound : kRowRelief;
}

float rowHeightOf(const Sections& sections, int row) {
  switch (rowKindOf(sections, row)) {
    case kRowHeader:
      return 75.0f;
    case kRowFirstBelt:
    case kRowSecondBelt:
      return 20.0f;
    case kRowBottomBar:
      return 50.0f;
    // Found and relief rows, placeholders included, share this height.
    default:
      return 130.0f;
  }
}

// Header and first belt come before the found rows, so row 2 is index 0. A placeholder row gives 0
// as well, so check that the list is not empty before using the index.
int foundIndexOf(int row) { return row - 2; }

// With the second belt at row 3, row 4 gives index 0.
int reliefIndexOf(const Sections& sections, int row) { return row - sections.secondBeltRow - 1; }

std::string restTimeText(double secondsLeft) {
  if (countdownEnds(secondsLeft)) {
    return "あと:     00:00";
  }
  const long whole = static_cast<long>(secondsLeft);
  // For 3725 whole seconds this gives 1 hour with 125 left, which makes 2 minutes.
  const long hours = whole / 3600;
  const long rest = whole % 3600;
  const long minutes = rest / 60;
  const long seconds = static_cast<long>(std::ceil(static_cast<double>(rest % 60) + (secondsLeft - whole)));
  char text[64];
  // The two digits are a minimum width, so 100 hours or more are printed in full.
  if (hours > 0) {
    std::snprintf(text, sizeof(text), "あと:%02ld:%02ld:%02ld", hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof(text), "あと:     %02ld:%02ld", minutes, seconds);
  }
  return text;
}

bool countdownEnds(double secondsLeft) { return secondsLeft <= 0; }

eButtonTypeRaidAppearedBossItem reliefButtonType(bool newFlg) {
  return newFlg ? kButtonTypeNewRelief : kButtonTypeRelief;
}

// Takes a plain int, so a value outside the enum can arrive and gets an empty text. New and older
// relief requests read the same.
std::string launchText(int buttonType, bool reverse) {
  switch (buttonType) {
    case kButtonTypeFound:
      return reverse ? "お助けする" : "討伐する";
    case kButtonTypeRelief:
    case kButtonTypeNewRelief:
      return reverse ? "参加する" : "参戦する";
    default:
      return "";
  }
}

std::string finderText(const char* name, bool firstHelpText) {
  char text[128];
  std::snprintf(text, sizeof(text), firstHelpText ? "初お助け：%s" : "発見者：%s", name != nullptr ? name : "");
  return text;
}

// With 300 of 1000 HP left this gives "300/1000", or "700/1000" for a first rescue.
std::string hpText(int remainHp, int maxHp, bool firstHelpText) {
  char text[64];
  std::snprintf(text, sizeof(text), "%d/%d", firstHelpText ? maxHp - remainHp : remainHp, maxHp);
  return text;
}

// Subtracts as hpText does, so bar and text agree only when both are given the same mode.
int gaugeValue(int remainHp, int maxHp, bool reverse) { return reverse ? maxHp - remainHp : remainHp; }

}  // namespace RaidAppearedBossRules
