// @file Table set of the player's linked social-network account and share-campaign progress.
#include "data/user/IUserSnsData.h"

#include <cstddef>

namespace Data {

namespace {

// A volatile walk: the stores cannot be dropped as dead before the memory is freed.
void zeroBytes(char* text, size_t size) {
  volatile char* place = text;
  for (size_t index = 0; index < size; ++index) place[index] = '\0';
}

}  // namespace

void IUserSnsData::loadUserData() {
  clearUserData();
  loadIUserSnsCampaign();
  loadIUserTwitter();
}

void IUserSnsData::clearUserData() {
  clearIUserTwitter();
  clearIUserSnsCampaign();
}

void IUserSnsData::wipeCredentials(IUserTwitter& row) {
  zeroBytes(row.accessToken, sizeof row.accessToken);
  zeroBytes(row.accessTokenSecret, sizeof row.accessTokenSecret);
}

void IUserSnsData::wipeStoredCredentials() {
  for (IUserTwitter* row : m_iUserTwitter.pointers()) wipeCredentials(*row);
}

void IUserSnsData::clearIUserTwitter() {
  wipeStoredCredentials();
  m_iUserTwitter.clear();
}

}  // namespace Data
