// @file The lines of one guild-battle history entry.
#include "Classes/ccb/parts/gvg/GvgHistoryLines.h"

#include <cstdlib>

#include "Classes/Work/GvgRecords.h"
#include "Classes/core/ZelvothTime.h"

namespace GvgHistoryLines {

namespace {

using GvgBattleTexts::Line;
using GvgBattleTexts::Segment;

// Composes the coloured text of a history entry and the cell height it needs. bodyOf chooses the
// lines by action type and linesFor adds the date, after which the caller passes the number of
// lines to heightFor. Only the sub-record belonging to the action type is read. Player names are
// blue whichever side they belong to.
Segment dark(const std::string& text) { return { text, GvgBattleTexts::kPlainColor }; }
Segment blue(const std::string& text) { return { text, GvgBattleTexts::kOwnNameColor }; }
Segment orange(int points) { return { std::to_string(points), GvgBattleTexts::kPointColor }; }

Line comboLine(int count) { return { blue(std::to_string(count)), dark("コンボ!") }; }

Line pointsLine(int points, int special) {
  Line line { orange(points), dark("pt獲得!") };
  // Special points are mentioned only from 1 up; they are described as included in the points
  // already shown, not added to them.
  if (special >= 1) {
    line.push_back(dark("(特効分"));
    line.push_back(orange(special));
    line.push_back(dark("pt含む）"));
  }
  return line;
}

// Gives four lines, or five when the combo flag `cf` is set, because the combo then leads. The
// flag decides this, not the count.
std::vector<Line> attackLines(const Work::GvgAttackHistory& attack, bool full) {
  std::vector<Line> lines;
  if (attack.cf) lines.push_back(comboLine(attack.c));
  lines.push_back({ blue(attack.un), dark(full ? "の全力攻撃!" : "の通常攻撃!") });
  // The absolute value makes the loss read the same whichever sign the record carries: -250 and
  // 250 both show 250.
  lines.push_back({ blue(attack.eun), dark("のLIFEを"), { std::to_string(std::abs(attack.el)), GvgBattleTexts::kDamageColor } });
  lines.push_back({ dark("減らした!") });
  lines.push_back(pointsLine(attack.pt, attack.sppt));
  return lines;
}

std::vector<Line> resonanceLines(const Work::GvgCrystalBreakHistory& breaking) {
  std::vector<Line> lines;
  if (breaking.cf) lines.push_back(comboLine(breaking.c));
  lines.push_back({ blue(breaking.un), dark("で"), { "レゾナンスアタック", GvgBattleTexts::kResonanceColor } });
  lines.push_back(pointsLine(breaking.pt, breaking.sppt));
  return lines;
}

std::vector<Line> bodyOf(const Work::GvgBattleHistory& entry) {
  // Both attack types share one builder and differ only in wording, while the two resonance types
  // give identical text.
  switch (entry.hat) {
    case eHeal:
      return { { blue(entry.rh.un), dark("の回復!") },
               { blue(entry.rh.an), dark("のLIFEを"), { std::to_string(entry.rh.l), GvgBattleTexts::kHealColor },
                 dark("回復した!") } };
    case eNormalAttack:
    case eFullAttack:
      return attackLines(entry.ah, entry.hat == eFullAttack);
    case eResonance:
    case eResonanceOther:
      return resonanceLines(entry.ch);
    case eJoin:
      return { { blue(entry.jh.jun), dark("が参戦") } };
    case eFaint:
      // The entry names nobody: the line starts with an empty name.
      return { { blue(""), dark("が気絶！") } };
    default:
      return {};
  }
}

}  // namespace

std::vector<GvgBattleTexts::Line> linesFor(const Work::GvgBattleHistory& entry) {
  std::vector<Line> lines = bodyOf(entry);
  // An unknown type stays without lines instead of showing a lone date, so callers can recognise
  // it by the empty result.
  if (!lines.empty()) lines.push_back({ dark(dateText(entry.bd)) });
  return lines;
}

// An attack with a combo has five lines and the date, so its cell is 16 + 6 * 12.5 = 91 points
// high.
float heightFor(size_t lines) { return kBaseHeight + kLineHeight * static_cast<float>(lines); }

std::string dateText(const std::string& apiDate) {
  // The server's text is parsed as Japan time and then formatted again, so what is shown does not
  // depend on the server's own layout.
  return ZelvothTime::getSecTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(apiDate.c_str()),
                                       "%02d-%02d-%02d %02d:%02d:%02d");
}

// The flag is read from the sub-record that matches the action type; healing, joining, fainting
// and unknown types count as outside fever.
bool inFever(const Work::GvgBattleHistory& entry) {
  switch (entry.hat) {
    case eNormalAttack:
    case eFullAttack:
      return entry.ah.f;
    case eResonance:
    case eResonanceOther:
      return entry.ch.f;
    default:
      return false;
  }
}

}  // namespace GvgHistoryLines
