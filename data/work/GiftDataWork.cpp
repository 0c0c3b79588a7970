// @file Facade of the gift box: the cached gift lists and the compensation-gift master rows.
#include "data/work/GiftDataWork.h"

#include <cstring>

#include "data/master/MDataManager.h"
#include "data/master/gift/MGiftData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

// Joins two stores behind one facade: compensation rows come from the master data manager, while
// received and opened gifts come from the user data manager. Both are fetched on each call and
// used unchecked, so both managers must be ready first.
MGiftData* GiftDataWork::holder() { return MDataManager::sharedManager()->getMGiftData(); }

IUserGiftData* GiftDataWork::userGifts() { return UserDataManager::sharedManager()->getUserGiftData(); }

void GiftDataWork::loadMasterData() {
  holder()->loadMasterData();
  // The user side is reset along with the master rows, so load first and set gift rows afterwards.
  userGifts()->loadUserData();
}

void GiftDataWork::setIUserGift(const IUserGift& row) { userGifts()->setIUserGift(row); }

void GiftDataWork::setTUserGiftOpened(const TUserGiftOpened& row) { userGifts()->setTUserGiftOpened(row); }

void GiftDataWork::clearIUserGiftListAll() { userGifts()->clearIUserGift(); }

void GiftDataWork::clearTUserGiftOpenedListAll() { userGifts()->clearTUserGiftOpened(); }

bool GiftDataWork::getIUserGift(IUserGift* out, const char* userGiftId) {
  // The comparison below hands this pointer to strcmp, which must not get null. A null out is
  // turned away by copyFirst.
  if (!userGiftId) return false;
  return FacadeQuery::copyFirst(userGifts()->getIUserGiftListAll(), out,
                                [=](const IUserGift& row) { return std::strcmp(row.userGiftId, userGiftId) == 0; });
}

bool GiftDataWork::getMGiftCompensation(MGiftCompensation* out, int userCompesationGiftId) {
  // Unlike getIUserGift, a null out is allowed here and merely asks whether the compensation row
  // exists.
  return FacadeQuery::copyFirstOrProbe(holder()->getMGiftCompensationListAll(), out, [=](const MGiftCompensation& row) {
    return row.userCompesationGiftId == userCompesationGiftId;
  });
}

std::vector<MGiftCompensation> GiftDataWork::getMGiftCompensationListAll() {
  return FacadeQuery::copies(holder()->getMGiftCompensationListAll());
}

std::vector<IUserGift> GiftDataWork::getIUserGiftListAll() { return FacadeQuery::copies(userGifts()->getIUserGiftListAll()); }

std::vector<TUserGiftOpened> GiftDataWork::getTUserGiftOpenedListAll() {
  return FacadeQuery::copies(userGifts()->getTUserGiftOpenedListAll());
}

}  // namespace Data
