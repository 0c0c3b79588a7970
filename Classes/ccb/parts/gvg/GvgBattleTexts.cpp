// @file The guild battle's small texts and names.
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"

#include <cstdio>

namespace GvgBattleTexts {

// Builds the battle's small strings, digits and coloured log lines from plain numbers and names,
// keeping no state between calls. The clock functions share one two-pair formatter, and the log
// entries that award points share one points line. Out-of-range input gives an empty string, -1 or
// empty lines instead of an error.
const ccColor3B kPlainColor { 41, 38, 31 };
const ccColor3B kOwnNameColor { 0, 122, 208 };
const ccColor3B kEnemyNameColor { 240, 47, 84 };
const ccColor3B kHealColor { 88, 143, 35 };
const ccColor3B kDamageColor { 240, 47, 84 };
const ccColor3B kPointColor { 238, 162, 0 };
const ccColor3B kResonanceColor { 140, 61, 177 };

namespace {

constexpr long kMaxTwoDigits = 99;
constexpr int kMaxCountUpDigits = 8;

std::string twoPairs(long high, long low) {
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", high, low);
  return text;
}

Segment plain(const std::string& text) { return { text, kPlainColor }; }

// "<b>pt獲得!" and, for special points of at least 1, "(特効分<c>pt含む）".
Line pointsLine(Line line, int points, int special) {
  // The line comes in by value and is extended, so the points can follow text already on the line,
  // as in an attack, or start a new one, as in a resonance.
  line.push_back({ std::to_string(points), kPointColor });
  line.push_back(plain("pt獲得!"));
  if (special >= 1) {
    line.push_back(plain("(特効分"));
    line.push_back({ std::to_string(special), kPointColor });
    line.push_back(plain("pt含む）"));
  }
  return line;
}

}  // namespace

std::string minutesSeconds(long seconds) {
  // 5999 seconds still gives "99:59", while 6000 would need three minute digits and gives an empty
  // text.
  if (seconds < 0 || seconds / 60 > kMaxTwoDigits) return std::string();
  return twoPairs(seconds / 60, seconds % 60);
}

std::string hoursMinutes(long seconds) {
  if (seconds < 0 || seconds / 3600 > kMaxTwoDigits) return std::string();
  // Leftover seconds are dropped: 3725 is 1 hour and 62 % 60 = 2 minutes, so "01:02".
  return twoPairs(seconds / 3600, seconds / 60 % 60);
}

std::string countUpTimeline(int number) {
  if (number < 1) return std::string();
  int digits = 1;
  // For 345 the rest goes 34, 3, 0 and the count ends at three, giving "CountUp_000". The cap
  // keeps longer numbers on the eight-digit name.
  for (int rest = number / 10; rest > 0 && digits < kMaxCountUpDigits; rest /= 10) ++digits;
  return "CountUp_" + std::string(static_cast<size_t>(digits), '0');
}

int digitAt(int number, int index, int places) {
  if (number < 0 || index < 0 || index >= places) return -1;
  int place = 1;
  for (int step = 0; step < index; ++step) place *= 10;
  // For 345, index 2 gives 345 / 100 % 10 = 3, while index 3 has place 1000 and gives -1. Index 0
  // is exempt so that 0 still shows a zero.
  if (index > 0 && number < place) return -1;
  return number / place % 10;
}

ccColor3B nameColor(bool ownSide) { return ownSide ? kOwnNameColor : kEnemyNameColor; }

std::vector<Line> historyLines(int type, bool enemySide, const std::string& name, const std::string& name2, int a,
                               int b, int c) {
  const Segment first { name, nameColor(!enemySide) };
  switch (type) {
    case eHistoryRecovery:
      return { { first, plain("の回復！") },
               { { name2, nameColor(!enemySide) }, plain("のLIFEが"), { std::to_string(a), kHealColor },
                 plain("回復した！") } };
    case eHistoryAttack:
    case eHistoryAttackOther:
      // The target belongs to the side opposite the attacker, hence the flipped flag for its
      // colour. The life change is negated for display, so an `a` of -120 reads as 120.
      return { { first, plain("が"), { name2, nameColor(enemySide) }, plain("の") },
               pointsLine({ plain("LIFEを"), { std::to_string(-a), kDamageColor }, plain("減らした！") }, b, c) };
    case eHistoryJoined:
      return { { first, plain("が参戦！") }, {} };
    case eHistoryResonance:
    case eHistoryResonanceOther:
      return { { first, plain("の"), { "レゾナンスチャンス", kResonanceColor } }, pointsLine({}, b, c) };
    default:
      // Two empty lines rather than an empty vector, so the result has two elements for any type.
      return { {}, {} };
  }
}

}  // namespace GvgBattleTexts
