// @file The season deck slots' crown conditions, read from the cache.
#include "Classes/Work/PvpWork/PvpDeckCrownWork.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCLog.h"

namespace Work {

PvpDeckCrownWork::RatingCondition::Slot& PvpDeckCrownWork::RatingCondition::record(int slot) {
  return const_cast<Slot&>(static_cast<const RatingCondition*>(this)->record(slot));
}

// A slot below 1 is a caller error; like one above 5 it lands on the spare record, fresh each time.
const PvpDeckCrownWork::RatingCondition::Slot& PvpDeckCrownWork::RatingCondition::record(int slot) const {
  if (slot >= 1 && slot <= kSlotCount) return m_slots[static_cast<size_t>(slot - 1)];
  CCLog("Assert failed: 班が不正:%d", slot);
  m_spare = Slot {};
  return m_spare;
}

int PvpDeckCrownWork::getNowCrown(int seasonPvpId) {
  IUserSeasonPvpRank rank;
  if (!Data::PvPDataWork().getIUserSeasonPvpRank(MyUserWork::getUserId(), seasonPvpId, &rank)) return 0;
  return rank.ratingCount;
}

int PvpDeckCrownWork::getNowCrown() { return getNowCrown(PvpSeasonWork::getPvpSeasonStatus().second); }

PvpDeckCrownWork::RatingCondition PvpDeckCrownWork::getRatingConditions() {
  RatingCondition conditions;
  conditions.setNowCrown(getNowCrown());
  Data::PvPDataWork pvp;
  for (const MSeasonPvpDeckCondition& row : pvp.getMSeasonPvpDeckConditionListAll()) {
    if (row.dispNo >= 1 && row.dispNo <= kSlotCount) conditions.setRating(row.dispNo, row.ratingConditionValue);
  }
  for (const IUserSeasonPvpDeck& row : pvp.getIUserSeasonPvpDeckListAll()) conditions.setOpenFlag(row.dispNo, true);
  return conditions;
}

}  // namespace Work
