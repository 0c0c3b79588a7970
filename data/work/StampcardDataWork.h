// @file Facade of the login stamp cards: cards, day rewards and their items, day information, reward choices, and the player's progress.
#pragma once

#include <vector>

#include "data/master/stampcard/MStampcard.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "data/master/stampcard/MStampcardRewardDetail.h"
#include "data/master/stampcard/MStampcardSelect.h"
#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/master/stampcard/MStampcardSelectReward.h"
#include "data/user/IUserStampcard.h"

namespace Data {

class IUserStampcardData;
class MStampcardData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match (ids
// compared as unsigned 32-bit values) into the record given and answer whether there was one; the
// record comes first in five of them, as their callers pass it. List queries answer copies in
// the holder's order.
class StampcardDataWork {
 public:
  StampcardDataWork() = default;
  virtual ~StampcardDataWork() = default;

  // In-memory upserts, passed on to the holder or the table set.
  void setIUserStampcard(const IUserStampcard& row);

  bool getMStampcard(MStampcard* out, unsigned int stampcardId);
  bool getMStampcardReward(MStampcardReward* out, unsigned int stampcardId, unsigned int dayCount);
  bool getMStampcardRewardDetail(MStampcardRewardDetail* out, unsigned int stampcardId, unsigned int dayCount,
                                 unsigned int internalNo);
  bool getMStampcardDetail(MStampcardDetail* out, unsigned int stampcardType, unsigned int informationType,
                           unsigned int dayCount, unsigned int internalNo);
  bool getIUserStampcard(IUserStampcard* out, unsigned int userId, unsigned int stampcardType);
  bool getMStampcardSelect(unsigned int stampcardId, unsigned int dayCount, unsigned int internalNo,
                           MStampcardSelect* out);
  bool getMStampcardSelectInfo(unsigned int stampcardId, unsigned int selectRewardGroupId, unsigned int selectNo,
                               MStampcardSelectInfo* out);
  bool getMStampcardSelectReward(unsigned int selectRewardGroupId, unsigned int selectNo, MStampcardSelectReward* out);

  // The stamp-card tables, then the player's table read again.
  void loadMasterData();
  void clearMasterData() {}

  // Copies of every row of a table.
  std::vector<MStampcard> getMStampcardListAll();
  std::vector<MStampcardReward> getMStampcardRewardListAll();
  std::vector<MStampcardRewardDetail> getMStampcardRewardDetailListAll();
  std::vector<MStampcardDetail> getMStampcardDetailListAll();
  std::vector<MStampcardSelect> getMStampcardSelectListAll();
  std::vector<MStampcardSelectInfo> getMStampcardSelectInfoListAll();
  std::vector<MStampcardSelectReward> getMStampcardSelectRewardListAll();
  std::vector<IUserStampcard> getIUserStampcardListAll();

 private:
  static MStampcardData* holder();
  static IUserStampcardData* user();
};

}  // namespace Data
