// @file Table set of the player's dice-game rows: standing, board place, challenge, raise cards and stories reached.
#include "data/user/IUserDicegameData.h"

namespace Data {

void IUserDicegameData::loadUserData(bool force) {
  if (m_loaded && !force) return;
  clearUserData();
  loadIUserDicegameCharacterNovel();
  loadIUserDicegameNovel();
  loadIUserRaiseCard();
  loadIUserDicegame();
  loadIUserDicegameMass();
  loadIUserDicegameChallenge();
  m_loaded = true;
}

void IUserDicegameData::clearUserData() {
  m_characterNovel.clear();
  m_novel.clear();
  m_raiseCard.clear();
  m_dicegame.clear();
  m_mass.clear();
  m_challenge.clear();
}

}  // namespace Data
