// @file Table set of the player's cards and card album.
#pragma once

#include <vector>

#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/UserTable.h"

namespace Data {

// Read whole when the manager creates it and then only again after a clear (the loaded flag).
// Its sets skip the load check, because the set is loaded from its creation on.
class IUserCardData {
 public:
  IUserCardData() = default;
  virtual ~IUserCardData() = default;
  IUserCardData(const IUserCardData&) = delete;
  IUserCardData& operator=(const IUserCardData&) = delete;

  // Does nothing while loaded; otherwise clears, reads both tables and counts as loaded.
  void loadUserData();
  void clearUserData();
  bool isLoaded() const { return m_loaded; }

  void loadIUserCard() { m_iUserCard.load(); }
  void loadCheckIUserCard() { m_iUserCard.loadCheck(); }
  std::vector<IUserCard*> getIUserCardListAll() { return m_iUserCard.listAll(); }
  // Replaces the card with the same user and card id, keeping its `insertDatetime`, or appends.
  void setIUserCard(const IUserCard& row);
  bool eraseIUserCard(const IUserCard& row) { return m_iUserCard.erase(row); }
  void clearIUserCard() { m_iUserCard.clear(); }

  void loadIUserCardDictionary() { m_iUserCardDictionary.load(); }
  void loadCheckIUserCardDictionary() { m_iUserCardDictionary.loadCheck(); }
  std::vector<IUserCardDictionary*> getIUserCardDictionaryListAll() { return m_iUserCardDictionary.listAll(); }
  void setIUserCardDictionary(const IUserCardDictionary& row) { m_iUserCardDictionary.put(row); }
  bool eraseIUserCardDictionary(const IUserCardDictionary& row) { return m_iUserCardDictionary.erase(row); }
  void clearIUserCardDictionary() { m_iUserCardDictionary.clear(); }

 private:
  bool m_loaded { false };
  UserTable<IUserCard> m_iUserCard;
  UserTable<IUserCardDictionary> m_iUserCardDictionary;
};

}  // namespace Data
