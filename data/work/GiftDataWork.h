// @file Facade of the gift box: the cached gift lists and the compensation-gift master rows.
#pragma once

#include <vector>

#include "data/master/gift/MGiftData.h"
#include "data/user/IUserGiftData.h"

namespace Data {

// Built on the caller's stack; holds nothing. The gift work empties a list before it sets the
// rows of a new server answer, so each list mirrors the last answer.
class GiftDataWork {
 public:
  GiftDataWork() = default;
  virtual ~GiftDataWork() = default;

  // The gift master tables, and the gift table set emptied.
  void loadMasterData();
  void clearMasterData() {}

  void setIUserGift(const IUserGift& row);
  void setTUserGiftOpened(const TUserGiftOpened& row);
  void clearIUserGiftListAll();
  void clearTUserGiftOpenedListAll();

  // False for a null record or id.
  bool getIUserGift(IUserGift* out, const char* userGiftId);
  bool getMGiftCompensation(MGiftCompensation* out, int userCompesationGiftId);

  std::vector<MGiftCompensation> getMGiftCompensationListAll();
  std::vector<IUserGift> getIUserGiftListAll();
  std::vector<TUserGiftOpened> getTUserGiftOpenedListAll();

 private:
  static MGiftData* holder();
  static IUserGiftData* userGifts();
};

}  // namespace Data
