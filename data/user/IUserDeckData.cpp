// @file Table set of the player's PvP decks and the cards placed in them.
#include "data/user/IUserDeckData.h"

#include <cstring>

#include "data/master/RowFiller.h"

namespace Data {

namespace {

// Keeps the player's decks and deck cards in two cached tables and derives each deck's two card id
// lists from the cards. Cards must be cached before decks are loaded, because the lists are filled
// only at that moment; later card edits leave them as they were. The season status comes from one
// callback shared by all instances.
IUserDeckData::SeasonStatusSource s_seasonStatusSource = nullptr;

constexpr int kSeasonFormation = 3;

}  // namespace

void IUserDeckData::setPvpSeasonStatusSource(SeasonStatusSource source) { s_seasonStatusSource = source; }

// Without a registered source the status is 0, which hides season cards in
// getIUserDeckCardListAllEx.
int IUserDeckData::pvpSeasonStatus() { return s_seasonStatusSource ? s_seasonStatusSource() : 0; }

void IUserDeckData::loadUserData() {
  if (m_loaded) return;
  clearUserData();
  loadIUserDeckCard();
  loadIUserDeck();
  m_loaded = true;
}

void IUserDeckData::clearUserData() {
  clearIUserDeckCard();
  clearIUserDeck();
  m_loaded = false;
}

void IUserDeckData::loadIUserDeckCard() {
  m_iUserDeckCard.load();
  m_deckCardLoaded = true;
}

void IUserDeckData::loadCheckIUserDeckCard() {
  // A flag rather than an emptiness test, so a player with no deck cards doesn't cause a new read
  // on each call.
  if (!m_deckCardLoaded) loadIUserDeckCard();
}

std::vector<IUserDeckCard*> IUserDeckData::getIUserDeckCardListAll() {
  loadCheckIUserDeckCard();
  return m_iUserDeckCard.pointers();
}

void IUserDeckData::clearIUserDeckCard() {
  m_iUserDeckCard.clear();
  m_deckCardLoaded = false;
}

std::vector<IUserDeckCard*> IUserDeckData::getIUserDeckCardListAllEx() {
  std::vector<IUserDeckCard*> cards = getIUserDeckCardListAll();
  // With status 0, cards of formations 1, 2 and 3 come back as 1 and 2; with any other status all
  // three are returned.
  if (pvpSeasonStatus() != 0) return cards;
  std::vector<IUserDeckCard*> shown;
  for (IUserDeckCard* card : cards) {
    if (card->formationType != kSeasonFormation) shown.push_back(card);
  }
  return shown;
}

void IUserDeckData::loadIUserDeck() {
  const size_t before = m_iUserDeck.size();
  m_iUserDeck.load();
  const std::vector<IUserDeck*> decks = m_iUserDeck.pointers();
  // Only rows added by this load are filled, since filling appends and would double the ids of
  // earlier decks: with 2 decks before and 5 after, indexes 2 to 4 are filled.
  for (size_t i = before; i < decks.size(); ++i) fillCardIdLists(*decks[i]);
}

void IUserDeckData::loadCheckIUserDeck() {
  if (m_iUserDeck.empty()) loadIUserDeck();
}

std::vector<IUserDeck*> IUserDeckData::getIUserDeckListAll() {
  loadCheckIUserDeck();
  return m_iUserDeck.pointers();
}

void IUserDeckData::fillCardIdLists(IUserDeck& deck) const {
  // Every cached deck card counts here, the season formation included.
  for (const IUserDeckCard* card : m_iUserDeckCard.pointers()) {
    if (card->deckNo != deck.deckNo) continue;
    // Cards of formations 1, 2, 1 with ids 10, 20, 11 give main 10, 11 and sub 20; formation 3
    // enters neither list.
    if (card->formationType == 1) deck.mainUserCardIds.push_back(card->userCardId);
    if (card->formationType == 2) deck.subUserCardIds.push_back(card->userCardId);
  }
}

bool IUserDeckData::setIUserDeckCard(const IUserDeckCard& row) {
  loadCheckIUserDeckCard();
  IUserDeckCard* stored = m_iUserDeckCard.findKey(row);
  // Updates only; a new key is refused here and goes through addIUserDeckCard, which in turn
  // refuses a known one.
  if (!stored) return false;
  *stored = row;
  return true;
}

bool IUserDeckData::setIUserDeck(const IUserDeck& deck) {
  IUserDeck* stored = m_iUserDeck.findKey(deck);
  if (!stored) return false;
  // Copies the whole row, so the caller's card id lists replace the stored ones too.
  copyUserDeck(stored, &deck);
  return true;
}

bool IUserDeckData::addIUserDeckCard(const IUserDeckCard& row) {
  loadCheckIUserDeckCard();
  if (m_iUserDeckCard.findKey(row)) return false;
  m_iUserDeckCard.put(row);
  return true;
}

bool IUserDeckData::addIUserDeckCard(int userId, int deckNo, int dispNo, int lineNo, int formationType,
                                     const char* userCardId) {
  IUserDeckCard row;
  row.userId = userId;
  row.deckNo = deckNo;
  row.dispNo = dispNo;
  row.lineNo = lineNo;
  row.formationType = formationType;
  RowFiller::copyText(row.userCardId, sizeof row.userCardId, userCardId ? userCardId : "");
  return addIUserDeckCard(row);
}

bool IUserDeckData::deleteIUserDeckCard(const IUserDeckCard& row) {
  loadCheckIUserDeckCard();
  return m_iUserDeckCard.erase(row);
}

void IUserDeckData::deleteIUserDeckCard(int deckNo) {
  loadCheckIUserDeckCard();
  m_iUserDeckCard.eraseIf([deckNo](const IUserDeckCard& card) { return card.deckNo == deckNo; });
}

void IUserDeckData::setActive(int deckNo) {
  // A number that matches no cached deck leaves every deck inactive.
  for (IUserDeck* deck : m_iUserDeck.pointers()) deck->activeFlg = deck->deckNo == deckNo ? 1 : 0;
}

void IUserDeckData::setDeckName(int deckNo, const char* name) {
  for (IUserDeck* deck : m_iUserDeck.pointers()) {
    if (deck->deckNo != deckNo) continue;
    // strncpy adds no terminator when the name reaches the limit, so the zeroed buffer supplies
    // it. A null name leaves the deck's name empty.
    std::memset(deck->name, 0, sizeof deck->name);
    if (name) std::strncpy(deck->name, name, kMaxDeckNameBytes);
    return;
  }
}

void IUserDeckData::copyUserDeck(IUserDeck* destination, const IUserDeck* source) {
  if (!destination || !source || destination == source) return;
  *destination = *source;
}

}  // namespace Data
