// @file The four reward-card slots of a chapter: each slot's card, question mark and lock from the layout, and what it shows.
#pragma once

#include <array>

#include "Classes/Work/tagChaperInfo.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCardThumbnail;
class CCNode;
class CCSprite;

class QuestRizerCardSlots {
 public:
  static constexpr int kSlotCount = 4;
  QuestRizerCardSlots();
  ~QuestRizerCardSlots();

  // One slot as shown; fresh slots are empty, not obtained and not yet droppable.
  struct Slot {
    bool obtained { false };
    bool notYetDroppable { true };
    int cardId { 0 };
    CCBPartsCardThumbnail* card { nullptr };
    CCSprite* question { nullptr };
    CCSprite* lock { nullptr };
  };

  // Binds "ccbCardTop1"-"ccbCardTop4", "ccbCard1"-"ccbCard4", "ccbQuestion1"-"ccbQuestion4" and
  // "ccbLock1"-"ccbLock4"; false for any other name (a node of the wrong class is logged
  // against `source`).
  bool bindMember(const char* name, CCNode* node, const char* source);

  // A card id of 0 or more shows that card on the slot's thumbnail; the thumbnail is shown when
  // obtained, the question mark when neither obtained nor locked, the lock when not yet
  // droppable. A slot outside 0 to 3 is logged and nothing changes.
  void set(int slot, int cardId, bool obtained, bool notYetDroppable);
  // Each card entry of the summary, an absent one as (-1, not obtained, not yet droppable).
  void fill(const Work::tagChaperInfo& info);
  // The slot of index 0 to 3; a larger index is logged and answers an empty slot.
  Slot get(int slot) const;
  CCNode* cardTop(int slot) const;

 private:
  std::array<Slot, kSlotCount> m_slots {};
  std::array<engine::RetainPtr<CCBPartsCardThumbnail>, kSlotCount> m_cards;
  std::array<engine::RetainPtr<CCSprite>, kSlotCount> m_questions;
  std::array<engine::RetainPtr<CCSprite>, kSlotCount> m_locks;
  std::array<engine::RetainPtr<CCNode>, kSlotCount> m_cardTops;
};
