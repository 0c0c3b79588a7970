// @file The bonus text of a PvP rank.
#include "Classes/ccb/parts/pvp/top/PvpRankBonusText.h"

#include <cstdio>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "engine/scene/CCLabelTTF.h"

namespace PvpRankBonusText {

// Turns a rank's bonus effects into the text of a label. The show function fetches the rank's
// list, lines formats each entry with the wording from kindText, and the label gets the joined
// text or the no-bonus message.
const char* kindText(int kind) {
  switch (kind) {
    case 2: return "コミュイベのランキングpt";
    case 3: return "討伐貢献pt・お助け貢献pt";
    default: return "クエストの獲得EXP";
  }
}

std::string lines(const std::vector<MPvpRankBonusEffect>& bonuses) {
  std::string text;
  for (const MPvpRankBonusEffect& bonus : bonuses) {
    const bool share = bonus.effectCalcType == kShareValueType;
    // A share of 0.25 becomes 25 and is shown as "25%", while a plain 7.9 is cut to 7 with no
    // sign.
    const int value = static_cast<int>(share ? bonus.effectValue * 100 : bonus.effectValue);
    char line[160];
    std::snprintf(line, sizeof line, "%s%sが%d%sプラス", text.empty() ? "" : "\n", kindText(bonus.effectTargetType), value,
                  share ? "%" : "");
    text += line;
  }
  return text;
}

void show(CCLabelTTF* label, unsigned rank) {
  if (!label) return;
  const std::vector<MPvpRankBonusEffect> bonuses = Work::PvpWork::getRankBonusEffectList(rank);
  const std::string text = lines(bonuses);
  if (bonuses.size() > kLinesAtFullFont) label->setFontSize(label->getFontSize() - kSmallerFont);
  label->setString(text.empty() ? kNoBonus : text.c_str());
}

}  // namespace PvpRankBonusText
