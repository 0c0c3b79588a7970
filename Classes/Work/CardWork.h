// @file The card calculations the card screens share: bond-limit steps, bond points to go, the tile status cycle.
#pragma once

#include "Classes/ccb/parts/thumbnail/EThumbStatusType.h"

struct IUserCard;

namespace Work {

// Stateless; reads the card facade for the rows it names. A missing row logs an error line and
// answers 0.
class CardWork {
 public:
  // The bond-limit steps taken: (current maximum − initial maximum) / step, kept within 0 and
  // the steps to the final maximum; 0 for a step of 0 or less.
  static int calcConvergeCount(int initialMax, int currentMax, int finalMax, int step);
  // The same with the maxima of the card's master row and the card's own maximum.
  static int calcConvergeCount(const IUserCard& card);
  // The bond-limit steps still open: (final maximum − current maximum) / step, at least 0.
  static int calcLimitConvergeCount(const char* userCardId);
  // Bond points to the nearest bonus threshold above the card's point that its present maximum
  // lets it reach; 0 when there is none.
  static int calcNextBelovedBonusPoint(const char* userCardId);
  // Bond points from the card's point to its final maximum, at least 0.
  static int calcNextFinalMaxBelovedPoint(const char* userCardId);

  // The next tile status of the common cycle: none, level, skill level, attack, defence, total,
  // cost, bond, then none again; any other value gives none.
  static ZelvothCommon::EThumbStatusType getNextCommonCardThumbStatusType(ZelvothCommon::EThumbStatusType type);

  // One row of the skill filter the card pickers offer: its display type and its name.
  struct SkillFilterInfo {
    int displayType;
    const char* name;
  };
  // The display type that shows every card.
  static constexpr int kSkillFilterAll = 1;
  // The rows: "全て" first (type 1), then one row per battle-skill effect type 1 to 22, whose
  // display type is the effect type + 1.
  static int getCommonSkillFilterCount();
  // Row `index`; the "全て" row for an index out of range.
  static SkillFilterInfo getCommonSkillFilterInfo(int index);
  // Whether a card whose battle skill has effects of these types (0 = no effect) passes the
  // filter: type 1, or a type without a row, passes every card; another passes a card with an
  // effect of its type.
  static bool checkSkillEffectType(int displayType, int effectType1, int effectType2);
  // The same for a card: the effects of its battle skill at its stage, raised effects replacing
  // the skill's own.
  static bool checkSkillEffectType(const IUserCard& card, int displayType);
};

}  // namespace Work
