// @file The appeared-boss list's decisions that need no scene: which bosses are listed, the
// sections and rows of the table, the escape countdown and the row texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/RaidRecords.h"
#include "Classes/ccb/parts/raid/TRaidBossItem.h"

namespace RaidAppearedBossRules {

// The launch button's kinds of a row.
enum eButtonTypeRaidAppearedBossItem : int {
  kButtonTypeFound = 0,
  kButtonTypeRelief = 1,
  kButtonTypeNewRelief = 2,
};

enum RowKind : int {
  kRowHeader = 0,
  kRowFirstBelt,
  kRowFound,
  kRowSecondBelt,
  kRowRelief,
  kRowBottomBar,
};

// The shown bosses: at most one found boss and the relief requests in server order.
struct BossLists {
  std::vector<TRaidBossItem> found;
  std::vector<TRaidBossItem> relief;
};

// The table's shape: each section has at least one row (a placeholder when empty).
struct Sections {
  int foundRows { 1 };
  int reliefRows { 1 };
  int secondBeltRow { 3 };
  int totalRows { 6 };
};

// Maximum HP of a boss at a level, 0 when the master row is missing.
using MaxHpLookup = std::function<int(int bossId, int bossLevel)>;

// Listed while the seconds from `now` to the escape time are 0 or more.
bool isListed(long now, const char* escapeDatetime);
// The shown item of an answer's entry; the thumbnail is "event_%d_raid_bossthumb_%d.jpg".
TRaidBossItem itemOf(const Work::UserRaidBattle& battle, int eventId, const MaxHpLookup& maxHp);
// The answer's bosses that have not escaped at `now`; a found boss with battle id 0 is none.
BossLists listsOf(const Work::APIRaidBossListParam& answer, long now, const MaxHpLookup& maxHp);

Sections sectionsOf(int foundCount, int reliefCount);
RowKind rowKindOf(const Sections& sections, int row);
// Row heights: header 75, belts 20, bottom bar 50, boss rows and placeholders 130.
float rowHeightOf(const Sections& sections, int row);
// Index into the found or relief array of a boss row.
int foundIndexOf(int row);
int reliefIndexOf(const Sections& sections, int row);

// "あと:%02d:%02d:%02d" with hours, else "あと:     %02d:%02d"; "あと:     00:00" at 0 or less.
// A fraction of a second counts as a whole one.
std::string restTimeText(double secondsLeft);
// The countdown ends once nothing is left.
bool countdownEnds(double secondsLeft);

// A relief request's button: new or not.
eButtonTypeRaidAppearedBossItem reliefButtonType(bool newFlg);
// "討伐する" / "お助けする" for the found boss, "参戦する" / "参加する" for relief requests; empty
// for an unknown type.
std::string launchText(int buttonType, bool reverse);
// "初お助け：%s" for a first rescue, else "発見者：%s".
std::string finderText(const char* name, bool firstHelpText);
// "%d/%d" with the remaining HP, or the damage done (maximum - remaining) for a first rescue.
std::string hpText(int remainHp, int maxHp, bool firstHelpText);
// The gauge's value: the remaining HP, or the damage done in the reverse list.
int gaugeValue(int remainHp, int maxHp, bool reverse);

}  // namespace RaidAppearedBossRules
