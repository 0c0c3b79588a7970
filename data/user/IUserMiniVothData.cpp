// @file Table set of the mini room: decks and their items, owned items and interiors, mini characters, money, skill boards, voices and gimmicks.
#include "data/user/IUserMiniVothData.h"

namespace Data {

namespace {

template <class Row>
void loadOnce(UserTable<Row>& table, bool& loaded) {
  if (loaded) return;
  table.load();
  loaded = true;
}

}  // namespace

// The decks and the interiors are read once as well: a deck or a sale erases rows in memory, and
// an emptied table read again would bring them back from the database.
void IUserMiniVothData::loadCheckIUserMinivothDeck() { loadOnce(m_deckList, m_deckLoaded); }

std::vector<IUserMinivothDeck*> IUserMiniVothData::getIUserMinivothDeckListAll() {
  loadCheckIUserMinivothDeck();
  return m_deckList.pointers();
}

void IUserMiniVothData::setIUserMinivothDeck(const IUserMinivothDeck& row) {
  loadCheckIUserMinivothDeck();
  m_deckList.put(row);
}

void IUserMiniVothData::loadCheckIUserMinivothInterior() { loadOnce(m_interiorList, m_interiorLoaded); }

std::vector<IUserMinivothInterior*> IUserMiniVothData::getIUserMinivothInteriorListAll() {
  loadCheckIUserMinivothInterior();
  return m_interiorList.pointers();
}

void IUserMiniVothData::setIUserMinivothInterior(const IUserMinivothInterior& row) {
  loadCheckIUserMinivothInterior();
  m_interiorList.put(row);
}

void IUserMiniVothData::loadCheckIUserMinivothItem() { loadOnce(m_itemList, m_itemLoaded); }

std::vector<IUserMinivothItem*> IUserMiniVothData::getIUserMinivothItemListAll() {
  loadCheckIUserMinivothItem();
  return m_itemList.pointers();
}

void IUserMiniVothData::setIUserMinivothItem(const IUserMinivothItem& row) {
  loadCheckIUserMinivothItem();
  m_itemList.put(row);
}

void IUserMiniVothData::loadCheckIUserMinivothDeckItem() { loadOnce(m_deckItemList, m_deckItemLoaded); }

std::vector<IUserMinivothDeckItem*> IUserMiniVothData::getIUserMinivothDeckItemListAll() {
  loadCheckIUserMinivothDeckItem();
  return m_deckItemList.pointers();
}

void IUserMiniVothData::setIUserMinivothDeckItem(const IUserMinivothDeckItem& row) {
  loadCheckIUserMinivothDeckItem();
  m_deckItemList.put(row);
}

void IUserMiniVothData::loadCheckIUserMinivothCharacterBoardStone() {
  loadOnce(m_characterBoardStoneList, m_characterBoardStoneLoaded);
}

std::vector<IUserMinivothCharacterBoardStone*> IUserMiniVothData::getIUserMinivothCharacterBoardStoneListAll() {
  loadCheckIUserMinivothCharacterBoardStone();
  return m_characterBoardStoneList.pointers();
}

void IUserMiniVothData::setIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row) {
  loadCheckIUserMinivothCharacterBoardStone();
  m_characterBoardStoneList.put(row);
}

bool IUserMiniVothData::eraseIUserMinivothDeck(const IUserMinivothDeck& row) {
  // The set key leaves the mini character out; the erase key holds it too.
  for (const IUserMinivothDeck* stored : m_deckList.pointers()) {
    if (stored->deckNo != row.deckNo || stored->userId != row.userId ||
        stored->minivothCharacterId != row.minivothCharacterId) {
      continue;
    }
    return m_deckList.eraseIf([stored](const IUserMinivothDeck& entry) { return &entry == stored; }) > 0;
  }
  return false;
}

void IUserMiniVothData::loadAll() {
  loadCheckIUserMinivothDeck();
  loadCheckIUserMinivothInterior();
  loadCheckIUserMinivothItem();
  loadCheckIUserMinivothCharacter();
  loadCheckIUserMinivothMoney();
  loadCheckIUserMinivothDeckItem();
  loadCheckIUserMinivothCharacterBoard();
  loadCheckIUserMinivothCharacterBoardStone();
  loadCheckIUserMinivothCharacterVoice();
  loadCheckIUserMinivothGimmick();
}

void IUserMiniVothData::clearUserData() {
  m_deckList.clear();
  m_interiorList.clear();
  m_itemList.clear();
  m_characterList.clear();
  m_moneyList.clear();
  m_deckItemList.clear();
  m_characterBoardStoneList.clear();
  m_characterVoiceList.clear();
  m_gimmickList.clear();
  m_characterBoardList.clear();
}

}  // namespace Data
