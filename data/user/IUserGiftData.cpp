// @file Table set of the gift box: the gifts, the received-gift history and received compensations.
#include "data/user/IUserGiftData.h"

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

void IUserGiftData::clearUserData() {
  clearIUserGift();
  clearTUserGiftOpened();
  clearTUserGiftCompensationReceived();
}

void IUserGiftData::setTUserGiftCompensationReceived(const TUserGiftCompensationReceived& row) {
  engine::assertFailed(engine::formatLine("%s", "使い方確認するまで封印"));
  const std::vector<TUserGiftCompensationReceived*> rows = m_tUserGiftCompensationReceived.pointers();
  if (rows.empty()) {
    m_tUserGiftCompensationReceived.put(row);
    return;
  }
  *rows.front() = row;
}

}  // namespace Data
