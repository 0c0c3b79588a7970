// @file Table set of the player's cards and card album.
#include "data/user/IUserCardData.h"

#include <cstring>

namespace Data {

void IUserCardData::loadUserData() {
  if (m_loaded) return;
  clearUserData();
  loadIUserCard();
  loadIUserCardDictionary();
  m_loaded = true;
}

void IUserCardData::clearUserData() {
  clearIUserCard();
  clearIUserCardDictionary();
  m_loaded = false;
}

void IUserCardData::setIUserCard(const IUserCard& row) {
  IUserCard* stored = m_iUserCard.findKey(row);
  if (!stored) {
    m_iUserCard.put(row);
    return;
  }
  // The server's answer may carry another creation time; the card keeps the one it had.
  char insertDatetime[sizeof row.insertDatetime];
  std::memcpy(insertDatetime, stored->insertDatetime, sizeof insertDatetime);
  *stored = row;
  std::memcpy(stored->insertDatetime, insertDatetime, sizeof insertDatetime);
}

}  // namespace Data
