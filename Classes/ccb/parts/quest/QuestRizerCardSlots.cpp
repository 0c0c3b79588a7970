// @file The four reward-card slots of a chapter.
#include "Classes/ccb/parts/quest/QuestRizerCardSlots.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCSprite.h"

namespace {

// Keeps four card slots in step with their layout nodes. Binding by name fills the retained arrays
// and copies raw pointers into the slot records; set and fill then store each slot's state and
// switch its nodes' visibility. Nodes bound after set keep their layout visibility until set runs
// again, so binding comes first.
constexpr const char* kBadIndex = "不正なカードインデックス";

// The slot of "<prefix>1" to "<prefix>4"; -1 for another name.
int slotOf(const char* name, const char* prefix) {
  if (!name) return -1;
  const std::string text(name);
  const std::string start(prefix);
  // Exactly one character may follow the prefix: "ccbLock3" gives slot 2, while "ccbLock5" and
  // "ccbLock12" give -1. This also keeps "ccbCardTop1" from matching "ccbCard".
  if (text.size() != start.size() + 1 || text.compare(0, start.size(), start) != 0) return -1;
  const char digit = text.back();
  return digit >= '1' && digit <= '4' ? digit - '1' : -1;
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

QuestRizerCardSlots::QuestRizerCardSlots() = default;
QuestRizerCardSlots::~QuestRizerCardSlots() = default;

bool QuestRizerCardSlots::bindMember(const char* name, CCNode* node, const char* source) {
  using Zorvik::CCB::Parts::bindMember;
  int slot = slotOf(name, "ccbQuestion");
  if (slot >= 0) {
    bindMember(m_questions[slot], node, source);
    // The record's pointer is not owning; it stays valid because the retained array holds the same
    // node, so both must be updated together.
    m_slots[slot].question = m_questions[slot].get();
    // True means the name is known, even if the node had the wrong class.
    return true;
  }
  if ((slot = slotOf(name, "ccbLock")) >= 0) {
    bindMember(m_locks[slot], node, source);
    m_slots[slot].lock = m_locks[slot].get();
    return true;
  }
  if ((slot = slotOf(name, "ccbCardTop")) >= 0) return bindMember(m_cardTops[slot], node, source);
  if ((slot = slotOf(name, "ccbCard")) >= 0) {
    bindMember(m_cards[slot], node, source);
    m_slots[slot].card = m_cards[slot].get();
    return true;
  }
  return false;
}

void QuestRizerCardSlots::set(int slot, int cardId, bool obtained, bool notYetDroppable) {
  if (slot < 0 || slot >= kSlotCount) return engine::assertFailed(kBadIndex);
  Slot& entry = m_slots[static_cast<size_t>(slot)];
  entry.obtained = obtained;
  entry.notYetDroppable = notYetDroppable;
  entry.cardId = cardId;
  // A negative id leaves the thumbnail's previous card in place, so such a slot should be passed
  // as not obtained to keep it hidden.
  if (entry.card && cardId >= 0) entry.card->createCardWithCardIdToDetailCardData(cardId, 0, 0, 0);
  show(entry.card, obtained);
  // The card and lock tests are independent: a slot both obtained and not yet droppable shows
  // both, without the question mark.
  show(entry.question, !obtained && !notYetDroppable);
  show(entry.lock, notYetDroppable);
}

void QuestRizerCardSlots::fill(const Work::tagChaperInfo& info) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Work::tagChaperInfo::CardInfo& card = info.cards[static_cast<size_t>(slot)];
    if (card.present) {
      set(slot, card.cardId, card.obtained, card.notYetDroppable);
    } else {
      set(slot, -1, false, true);
    }
  }
}

QuestRizerCardSlots::Slot QuestRizerCardSlots::get(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return engine::assertFailedReturn(Slot(), kBadIndex);
  return m_slots[static_cast<size_t>(slot)];
}

CCNode* QuestRizerCardSlots::cardTop(int slot) const {
  // Unlike get, an index out of range is answered with null and not logged.
  return slot >= 0 && slot < kSlotCount ? m_cardTops[static_cast<size_t>(slot)].get() : nullptr;
}
