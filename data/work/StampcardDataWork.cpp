// @file Facade of the login stamp cards: cards, day rewards and their items, day information, reward choices, and the player's progress.
#include "data/work/StampcardDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/stampcard/MStampcardData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::sameId;

}  // namespace

// Serves the login stamp cards by matching composite keys against the master tables of
// MDataManager and the player's progress in UserDataManager. Card, reward and choice rows are
// found by card id and day, while day information and progress go by stampcardType, so a caller
// moving between the two needs the card's type as well as its id. Choice texts and choice rewards
// are reached through a reward group id and a choice number. Matches are copied out, and the one
// setter passes the progress row to the user tables.
MStampcardData* StampcardDataWork::holder() { return MDataManager::sharedManager()->getMStampcardData(); }

IUserStampcardData* StampcardDataWork::user() { return UserDataManager::sharedManager()->getUserStampcardData(); }

void StampcardDataWork::setIUserStampcard(const IUserStampcard& row) { user()->setIUserStampcard(row); }

// The comparison goes through sameId because the parameters are unsigned: an argument that started
// as int -1 arrives as 4294967295 and still equals a stored -1 when both are taken as unsigned
// 32-bit values. The other lookups here rely on the same rule.
bool StampcardDataWork::getMStampcard(MStampcard* out, unsigned int stampcardId) {
  return copyFirst(holder()->getMStampcardListAll(), out,
                   [=](const MStampcard& row) { return sameId(row.stampcardId, stampcardId); });
}

// Finds the reward row of one day of one card. For card 5 and day 3, a row for card 5 and day 2 is
// passed over; its items are separate rows, found by getMStampcardRewardDetail.
bool StampcardDataWork::getMStampcardReward(MStampcardReward* out, unsigned int stampcardId, unsigned int dayCount) {
  return copyFirst(holder()->getMStampcardRewardListAll(), out, [=](const MStampcardReward& row) {
    return sameId(row.stampcardId, stampcardId) && sameId(row.dayCount, dayCount);
  });
}

// A day can give several items, so internalNo joins the card and day in the key.
bool StampcardDataWork::getMStampcardRewardDetail(MStampcardRewardDetail* out, unsigned int stampcardId,
                                                  unsigned int dayCount, unsigned int internalNo) {
  return copyFirst(holder()->getMStampcardRewardDetailListAll(), out, [=](const MStampcardRewardDetail& row) {
    return sameId(row.stampcardId, stampcardId) && sameId(row.dayCount, dayCount) && sameId(row.internalNo, internalNo);
  });
}

// Keyed by stampcardType and not by card id, so cards of the same type share these information
// rows. All four values must match.
bool StampcardDataWork::getMStampcardDetail(MStampcardDetail* out, unsigned int stampcardType,
                                            unsigned int informationType, unsigned int dayCount,
                                            unsigned int internalNo) {
  return copyFirst(holder()->getMStampcardDetailListAll(), out, [=](const MStampcardDetail& row) {
    return sameId(row.stampcardType, stampcardType) && sameId(row.informationType, informationType) &&
           sameId(row.dayCount, dayCount) && sameId(row.internalNo, internalNo);
  });
}

// Progress is looked up by player and stampcardType. Two cards with the same type therefore lead
// to the same progress row.
bool StampcardDataWork::getIUserStampcard(IUserStampcard* out, unsigned int userId, unsigned int stampcardType) {
  return copyFirst(user()->getIUserStampcardListAll(), out, [=](const IUserStampcard& row) {
    return sameId(row.userId, userId) && sameId(row.stampcardType, stampcardType);
  });
}

bool StampcardDataWork::getMStampcardSelect(unsigned int stampcardId, unsigned int dayCount, unsigned int internalNo,
                                            MStampcardSelect* out) {
  return copyFirst(holder()->getMStampcardSelectListAll(), out, [=](const MStampcardSelect& row) {
    return sameId(row.stampcardId, stampcardId) && sameId(row.dayCount, dayCount) && sameId(row.internalNo, internalNo);
  });
}

// The card id is part of this key, so the same group and choice number can carry different
// information on different cards.
bool StampcardDataWork::getMStampcardSelectInfo(unsigned int stampcardId, unsigned int selectRewardGroupId,
                                                unsigned int selectNo, MStampcardSelectInfo* out) {
  return copyFirst(holder()->getMStampcardSelectInfoListAll(), out, [=](const MStampcardSelectInfo& row) {
    return sameId(row.stampcardId, stampcardId) && sameId(row.selectRewardGroupId, selectRewardGroupId) &&
           sameId(row.selectNo, selectNo);
  });
}

// No card id here: the reward of a choice depends on the group and the choice number alone. Cards
// that use the same group share its rewards, even where getMStampcardSelectInfo finds different
// information for them.
bool StampcardDataWork::getMStampcardSelectReward(unsigned int selectRewardGroupId, unsigned int selectNo,
                                                  MStampcardSelectReward* out) {
  return copyFirst(holder()->getMStampcardSelectRewardListAll(), out, [=](const MStampcardSelectReward& row) {
    return sameId(row.selectRewardGroupId, selectRewardGroupId) && sameId(row.selectNo, selectNo);
  });
}

std::vector<MStampcard> StampcardDataWork::getMStampcardListAll() { return copies(holder()->getMStampcardListAll()); }
std::vector<MStampcardReward> StampcardDataWork::getMStampcardRewardListAll() {
  return copies(holder()->getMStampcardRewardListAll());
}
std::vector<MStampcardRewardDetail> StampcardDataWork::getMStampcardRewardDetailListAll() {
  return copies(holder()->getMStampcardRewardDetailListAll());
}
std::vector<MStampcardDetail> StampcardDataWork::getMStampcardDetailListAll() {
  return copies(holder()->getMStampcardDetailListAll());
}
std::vector<MStampcardSelect> StampcardDataWork::getMStampcardSelectListAll() {
  return copies(holder()->getMStampcardSelectListAll());
}
std::vector<MStampcardSelectInfo> StampcardDataWork::getMStampcardSelectInfoListAll() {
  return copies(holder()->getMStampcardSelectInfoListAll());
}
std::vector<MStampcardSelectReward> StampcardDataWork::getMStampcardSelectRewardListAll() {
  return copies(holder()->getMStampcardSelectRewardListAll());
}
std::vector<IUserStampcard> StampcardDataWork::getIUserStampcardListAll() {
  return copies(user()->getIUserStampcardListAll());
}

// Covers both sources: the master tables first, then the player's progress, so a caller needs no
// separate call for the user table.
void StampcardDataWork::loadMasterData() {
  holder()->loadMasterData();
  user()->loadUserData(false);
}
}  // namespace Data
