// @file Table set of the mini room: decks and their items, owned items and interiors, mini characters, money, skill boards, voices and gimmicks.
#pragma once

#include <vector>

#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothCharacterBoard.h"
#include "data/user/IUserMinivothCharacterBoardStone.h"
#include "data/user/IUserMinivothCharacterVoice.h"
#include "data/user/IUserMinivothDeck.h"
#include "data/user/IUserMinivothDeckItem.h"
#include "data/user/IUserMinivothGimmick.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/user/IUserMinivothItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use: the decks, the owned interiors and items, the deck items
// and the board stones at most once in the life of the set (even when empty), the others again while their list is empty.
// Every set replaces the row of its key whole or appends; every erase removes the first row of
// its key from the list as it stands, without reading the table. Changes stay in memory.
class IUserMiniVothData {
 public:
  IUserMiniVothData() = default;
  virtual ~IUserMiniVothData() = default;
  IUserMiniVothData(const IUserMiniVothData&) = delete;
  IUserMiniVothData& operator=(const IUserMiniVothData&) = delete;

  // The load check of every table, in table order.
  void loadAll();
  // Frees every row; the read-once marks stay as they are (the manager destroys the set right after).
  void clearUserData();

  // Key: set by user and deck number; erase by deck number, user and mini character.
  void loadIUserMinivothDeck() { m_deckList.load(); }
  void loadCheckIUserMinivothDeck();
  std::vector<IUserMinivothDeck*> getIUserMinivothDeckListAll();
  void setIUserMinivothDeck(const IUserMinivothDeck& row);
  bool eraseIUserMinivothDeck(const IUserMinivothDeck& row);

  // Key: the owned piece's id text.
  void loadIUserMinivothInterior() { m_interiorList.load(); }
  void loadCheckIUserMinivothInterior();
  std::vector<IUserMinivothInterior*> getIUserMinivothInteriorListAll();
  void setIUserMinivothInterior(const IUserMinivothInterior& row);
  bool eraseIUserMinivothInterior(const IUserMinivothInterior& row) { return m_interiorList.erase(row); }

  // Key: the owned item's id text.
  void loadIUserMinivothItem() { m_itemList.load(); }
  void loadCheckIUserMinivothItem();
  std::vector<IUserMinivothItem*> getIUserMinivothItemListAll();
  void setIUserMinivothItem(const IUserMinivothItem& row);
  bool eraseIUserMinivothItem(const IUserMinivothItem& row) { return m_itemList.erase(row); }

  // Key: user and mini character.
  void loadIUserMinivothCharacter() { m_characterList.load(); }
  void loadCheckIUserMinivothCharacter() { m_characterList.loadCheck(); }
  std::vector<IUserMinivothCharacter*> getIUserMinivothCharacterListAll() { return m_characterList.listAll(); }
  void setIUserMinivothCharacter(const IUserMinivothCharacter& row) { m_characterList.set(row); }
  bool eraseIUserMinivothCharacter(const IUserMinivothCharacter& row) { return m_characterList.erase(row); }

  // Key: user; no erase.
  void loadIUserMinivothMoney() { m_moneyList.load(); }
  void loadCheckIUserMinivothMoney() { m_moneyList.loadCheck(); }
  std::vector<IUserMinivothMoney*> getIUserMinivothMoneyListAll() { return m_moneyList.listAll(); }
  void setIUserMinivothMoney(const IUserMinivothMoney& row) { m_moneyList.set(row); }

  // Key: user, deck number, frame type and slot.
  void loadIUserMinivothDeckItem() { m_deckItemList.load(); }
  void loadCheckIUserMinivothDeckItem();
  std::vector<IUserMinivothDeckItem*> getIUserMinivothDeckItemListAll();
  void setIUserMinivothDeckItem(const IUserMinivothDeckItem& row);
  bool eraseIUserMinivothDeckItem(const IUserMinivothDeckItem& row) { return m_deckItemList.erase(row); }

  // Key: user and mini character (one board row each).
  void loadIUserMinivothCharacterBoard() { m_characterBoardList.load(); }
  void loadCheckIUserMinivothCharacterBoard() { m_characterBoardList.loadCheck(); }
  std::vector<IUserMinivothCharacterBoard*> getIUserMinivothCharacterBoardListAll() {
    return m_characterBoardList.listAll();
  }
  void setIUserMinivothCharacterBoard(const IUserMinivothCharacterBoard& row) { m_characterBoardList.set(row); }
  bool eraseIUserMinivothCharacterBoard(const IUserMinivothCharacterBoard& row) {
    return m_characterBoardList.erase(row);
  }

  // Key: user, mini character and stone.
  void loadIUserMinivothCharacterBoardStone() { m_characterBoardStoneList.load(); }
  void loadCheckIUserMinivothCharacterBoardStone();
  std::vector<IUserMinivothCharacterBoardStone*> getIUserMinivothCharacterBoardStoneListAll();
  void setIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row);
  bool eraseIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row) {
    return m_characterBoardStoneList.erase(row);
  }

  // Key: user and voice.
  void loadIUserMinivothCharacterVoice() { m_characterVoiceList.load(); }
  void loadCheckIUserMinivothCharacterVoice() { m_characterVoiceList.loadCheck(); }
  std::vector<IUserMinivothCharacterVoice*> getIUserMinivothCharacterVoiceListAll() {
    return m_characterVoiceList.listAll();
  }
  void setIUserMinivothCharacterVoice(const IUserMinivothCharacterVoice& row) { m_characterVoiceList.set(row); }
  bool eraseIUserMinivothCharacterVoice(const IUserMinivothCharacterVoice& row) {
    return m_characterVoiceList.erase(row);
  }

  // Key: user, mini character and gimmick.
  void loadIUserMinivothGimmick() { m_gimmickList.load(); }
  void loadCheckIUserMinivothGimmick() { m_gimmickList.loadCheck(); }
  std::vector<IUserMinivothGimmick*> getIUserMinivothGimmickListAll() { return m_gimmickList.listAll(); }
  void setIUserMinivothGimmick(const IUserMinivothGimmick& row) { m_gimmickList.set(row); }
  bool eraseIUserMinivothGimmick(const IUserMinivothGimmick& row) { return m_gimmickList.erase(row); }

 private:
  UserTable<IUserMinivothDeck> m_deckList;
  UserTable<IUserMinivothInterior> m_interiorList;
  UserTable<IUserMinivothItem> m_itemList;
  UserTable<IUserMinivothCharacter> m_characterList;
  UserTable<IUserMinivothMoney> m_moneyList;
  UserTable<IUserMinivothDeckItem> m_deckItemList;
  UserTable<IUserMinivothCharacterBoardStone> m_characterBoardStoneList;
  UserTable<IUserMinivothCharacterVoice> m_characterVoiceList;
  UserTable<IUserMinivothGimmick> m_gimmickList;
  UserTable<IUserMinivothCharacterBoard> m_characterBoardList;
  bool m_deckLoaded { false };
  bool m_interiorLoaded { false };
  bool m_deckItemLoaded { false };
  bool m_itemLoaded { false };
  bool m_characterBoardStoneLoaded { false };
};

}  // namespace Data
