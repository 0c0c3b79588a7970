// @file Table set of the player's consumable items and their expiring stocks.
#include "data/user/IUserItemData.h"

namespace Data {

void IUserItemData::loadUserData() {
  clearUserData();
  loadIUserConsumeItem();
  loadIUserConsumeItemExpire();
}

void IUserItemData::clearUserData() {
  clearIUserConsumeItem();
  clearIUserConsumeItemExpire();
}

bool IUserItemData::setIUserConsumeItem(const IUserConsumeItem* row) {
  if (!row) return false;
  m_iUserConsumeItem.set(*row);
  return true;
}

bool IUserItemData::setIUserConsumeItemExpire(const IUserConsumeItemExpire* row) {
  if (!row) return false;
  m_iUserConsumeItemExpire.set(*row);
  return true;
}

}  // namespace Data
