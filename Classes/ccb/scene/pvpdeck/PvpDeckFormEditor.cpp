// @file The party screen's five decks and its deck saves.
#include "Classes/ccb/scene/pvpdeck/PvpDeckFormEditor.h"

#include "Classes/core/Util.h"
#include "data/work/DeckDataWork.h"

// Holds working copies of all the decks and saves one change at a time. Each operation calls
// begin, which snapshots the decks and local rows, then edits the copy and the local table and
// sends a request. The three answer callbacks meet in finish, which keeps the change or rolls both
// back and then tells the listener.
PvpDeckFormEditor::PvpDeckFormEditor() {
  for (int deckNo = 1; deckNo <= Work::PvpDeckWork::kDeckCount; ++deckNo) {
    m_decks.push_back(Work::PvpDeckWork::getDeckFromNumber(deckNo));
  }
}

PvpDeckFormEditor::~PvpDeckFormEditor() { m_listener = nullptr; }

// Deck numbers start at 1: deck 3 is element 2, and 0 or a number past the last deck gives null.
const Work::PvpDeck* PvpDeckFormEditor::getDeck(int deckNo) const {
  return deckNo >= 1 && deckNo <= static_cast<int>(m_decks.size()) ? &m_decks[static_cast<size_t>(deckNo - 1)] : nullptr;
}

// The decks as they were before the latest operation; null for every number until a first
// operation has begun.
const Work::PvpDeck* PvpDeckFormEditor::getBackupDeck(int deckNo) const {
  return deckNo >= 1 && deckNo <= static_cast<int>(m_backup.size()) ? &m_backup[static_cast<size_t>(deckNo - 1)] : nullptr;
}

Work::PvpDeck* PvpDeckFormEditor::deckOf(int deckNo) {
  return deckNo >= 1 && deckNo <= static_cast<int>(m_decks.size()) ? &m_decks[static_cast<size_t>(deckNo - 1)] : nullptr;
}

// Refuses a second operation while one awaits its answer, since a new snapshot would overwrite the
// one needed for rollback. Must run before anything is edited.
bool PvpDeckFormEditor::begin(int deckNo) {
  if (m_kind != kRequestNone || !deckOf(deckNo)) return false;
  m_backup = m_decks;
  m_rows = Work::PvpDeckLocalRows::take();
  return true;
}

bool PvpDeckFormEditor::rename(int deckNo, const std::string& name) {
  if (!begin(deckNo)) return false;
  // The name limit counts characters but substr counts bytes, so the limit is converted first to
  // avoid cutting inside a multibyte character.
  const int bytes = Util::wlentobyte(name.c_str(), static_cast<int>(kNameCharacters));
  deckOf(deckNo)->name = name.substr(0, static_cast<size_t>(bytes));
  Work::PvpDeckWork::setDeckName(deckNo, deckOf(deckNo)->name.c_str());
  send(kRequestRename);
  return true;
}

bool PvpDeckFormEditor::clear(int deckNo) {
  if (!begin(deckNo)) return false;
  Work::PvpDeck* deck = deckOf(deckNo);
  deck->allCards.clear();
  deck->frontCards.clear();
  deck->backCards.clear();
  deck->cost = 0;
  deck->baseOffense = deck->baseDefense = deck->offense = deck->defense = 0;
  Work::PvpDeckWork::removeDeck(deckNo);
  Work::PvpDeckWork::updateDeck(deck, true);
  // Removing the deck cards leaves the deck's own card lists as they were; refill them.
  Data::DeckDataWork().resetDeck(deckNo);
  send(kRequestClear);
  return true;
}

bool PvpDeckFormEditor::setActive(int deckNo) {
  if (!begin(deckNo)) return false;
  // Sets the flag on every deck, so exactly one ends up active.
  for (Work::PvpDeck& deck : m_decks) deck.active = deck.deckNo == deckNo;
  Work::PvpDeckWork::setActive(deckNo);
  send(kRequestSetActive);
  return true;
}

bool PvpDeckFormEditor::autoForm(int deckNo, int kind) {
  // Kind 0 is turned down before begin, so no snapshot is taken and nothing is sent.
  if (kind == 0 || !begin(deckNo)) return false;
  Work::PvpDeck* deck = deckOf(deckNo);
  if (kind == ZelvothCommon::kSortCompositionKeep) {
    Work::PvpDeckWork::sortDeckForCooperationSkill(deck);
  } else {
    Work::PvpDeckWork::sortDeck(static_cast<ZelvothCommon::eDECK_AUTO_SORT_COMPOSITION_TYPE>(kind), deck);
  }
  Work::PvpDeckWork::updateDeck(deck, true);
  send(kRequestAutoForm);
  return true;
}

void PvpDeckFormEditor::send(RequestKind kind) {
  // Set before the request goes out, so finish knows the kind however soon the answer comes.
  m_kind = kind;
  m_work.ApiRequest(this);
}

void PvpDeckFormEditor::onApiCallback() { finish(true); }

void PvpDeckFormEditor::onErrorApiCallback(CCDictionary* /*answer*/) { finish(false); }

void PvpDeckFormEditor::onApiConnectFailed() { finish(false); }

void PvpDeckFormEditor::finish(bool saved) {
  const int kind = m_kind;
  if (!saved) {
    // The server kept the decks it had: the screen and the local table go back to them.
    m_decks = m_backup;
    m_rows.restore();
  }
  // Cleared before the listener runs, so the listener may start another operation; the kind was
  // copied beforehand for this reason.
  m_kind = kRequestNone;
  if (m_listener) m_listener(kind, saved);
}
