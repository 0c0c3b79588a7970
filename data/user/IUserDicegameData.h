// @file Table set of the player's dice-game rows: standing, board place, challenge, raise cards and stories reached.
#pragma once

#include <vector>

#include "data/user/IUserDicegame.h"
#include "data/user/IUserDicegameChallenge.h"
#include "data/user/IUserDicegameCharacterNovel.h"
#include "data/user/IUserDicegameMass.h"
#include "data/user/IUserDicegameNovel.h"
#include "data/user/IUserRaiseCard.h"
#include "data/user/UserTable.h"

namespace Data {

// All six tables are read once by the first `loadUserData(false)`; later unforced calls do
// nothing. `clearUserData` empties the lists but keeps the loaded mark, so each list is read
// again on its next request while it is empty. The sets do not read the table first: they
// replace the first row of the same key, or append. Memory only; no erase.
class IUserDicegameData {
 public:
  IUserDicegameData() = default;
  virtual ~IUserDicegameData() = default;
  IUserDicegameData(const IUserDicegameData&) = delete;
  IUserDicegameData& operator=(const IUserDicegameData&) = delete;

  // Unless already loaded (and not forced): clears, then reads the six tables in field order.
  void loadUserData(bool force);
  void clearUserData();
  bool isLoaded() const { return m_loaded; }

  void loadIUserDicegameCharacterNovel() { m_characterNovel.load(); }
  void loadIUserDicegameNovel() { m_novel.load(); }
  void loadIUserRaiseCard() { m_raiseCard.load(); }
  void loadIUserDicegame() { m_dicegame.load(); }
  void loadIUserDicegameMass() { m_mass.load(); }
  void loadIUserDicegameChallenge() { m_challenge.load(); }

  std::vector<IUserDicegameCharacterNovel*> getIUserDicegameCharacterNovelListAll() { return listOf(m_characterNovel); }
  std::vector<IUserDicegameNovel*> getIUserDicegameNovelListAll() { return listOf(m_novel); }
  std::vector<IUserRaiseCard*> getIUserRaiseCardListAll() { return listOf(m_raiseCard); }
  std::vector<IUserDicegame*> getIUserDicegameListAll() { return listOf(m_dicegame); }
  std::vector<IUserDicegameMass*> getIUserDicegameMassListAll() { return listOf(m_mass); }
  std::vector<IUserDicegameChallenge*> getIUserDicegameChallengeListAll() { return listOf(m_challenge); }

  void setIUserDicegameCharacterNovel(const IUserDicegameCharacterNovel& row) { m_characterNovel.put(row); }
  void setIUserDicegameNovel(const IUserDicegameNovel& row) { m_novel.put(row); }
  void setIUserRaiseCard(const IUserRaiseCard& row) { m_raiseCard.put(row); }
  void setIUserDicegame(const IUserDicegame& row) { m_dicegame.put(row); }
  void setIUserDicegameMass(const IUserDicegameMass& row) { m_mass.put(row); }
  void setIUserDicegameChallenge(const IUserDicegameChallenge& row) { m_challenge.put(row); }

 private:
  // The table's rows, read first while the set is unloaded or the list is empty.
  template <class Row>
  std::vector<Row*> listOf(UserTable<Row>& table) {
    if (!m_loaded || table.empty()) table.load();
    return table.pointers();
  }

  bool m_loaded { false };
  UserTable<IUserDicegameCharacterNovel> m_characterNovel;
  UserTable<IUserDicegameNovel> m_novel;
  UserTable<IUserRaiseCard> m_raiseCard;
  UserTable<IUserDicegame> m_dicegame;
  UserTable<IUserDicegameMass> m_mass;
  UserTable<IUserDicegameChallenge> m_challenge;
};

}  // namespace Data
