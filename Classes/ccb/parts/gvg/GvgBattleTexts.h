// @file The guild battle's small texts and names: count-down clocks, count-up timelines, point
// digits and the battle log window's two lines of each entry type with their colours.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ccTypes.h"

namespace GvgBattleTexts {

// "%02d:%02d" of whole minutes and seconds; empty below 0 or when the minutes exceed 99.
std::string minutesSeconds(long seconds);
// "%02d:%02d" of whole hours and minutes; empty below 0 or when the hours exceed 99.
std::string hoursMinutes(long seconds);

// The count-up timeline of an added number: "CountUp_" and one "0" per digit (at most eight);
// empty below 1.
std::string countUpTimeline(int number);

// The digit at `index` (0 the ones) of a number of at most `places` digits, or -1 where the
// number has no such digit (the ones of 0 is 0). Numbers above the places keep their low digits.
int digitAt(int number, int index, int places);

// The entry types of the log window.
enum eHistoryType {
  eHistoryRecovery = 0,
  eHistoryAttack = 1,
  eHistoryJoined = 2,
  eHistoryResonance = 3,
  eHistoryResonanceOther = 4,
  eHistoryAttackOther = 6,
};

// One coloured piece of a log line.
struct Segment {
  std::string text;
  ccColor3B color;
  bool operator==(const Segment& other) const { return text == other.text && color == other.color; }
};
using Line = std::vector<Segment>;

// Colours of the log texts.
extern const ccColor3B kPlainColor;
extern const ccColor3B kOwnNameColor;
extern const ccColor3B kEnemyNameColor;
extern const ccColor3B kHealColor;
extern const ccColor3B kDamageColor;
extern const ccColor3B kPointColor;
extern const ccColor3B kResonanceColor;
// The name colour of a side.
ccColor3B nameColor(bool ownSide);

// The two lines of an entry (the second may be empty). `a` is the life healed or taken, `b` the
// points, `c` the special points; `enemySide` is the side of the entry's first name. An unknown
// type gives two empty lines.
std::vector<Line> historyLines(int type, bool enemySide, const std::string& name, const std::string& name2, int a,
                               int b, int c);

}  // namespace GvgBattleTexts
