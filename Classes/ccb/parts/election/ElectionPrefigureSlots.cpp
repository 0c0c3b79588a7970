// @file The prediction panels' title and row slots.
#include "Classes/ccb/parts/election/ElectionPrefigureSlots.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/scene/CCLabelTTF.h"

namespace {

// The slot (from 0) that `name` names as "<prefix><n>_"; -1 otherwise.
int slotOf(const char* name, const char* prefix) {
  // Null is turned away before strcmp, which must not receive it; bindHolder and bind then treat
  // it like any name that matches no slot.
  if (!name) return -1;
  for (int slot = 0; slot < ElectionPrefigureSlots::kSlots; ++slot) {
    char expected[64];
    // Names count from 1 and slots from 0: with the prefix "ccbLabelRank", slot 0 expects
    // "ccbLabelRank1_". The whole string is compared, so "ccbLabelRank10_" or a name without the
    // closing underscore matches nothing.
    std::snprintf(expected, sizeof expected, "%s%d_", prefix, slot + 1);
    if (std::strcmp(name, expected) == 0) return slot;
  }
  return -1;
}

}  // namespace

ElectionPrefigureSlots::ElectionPrefigureSlots() = default;
ElectionPrefigureSlots::~ElectionPrefigureSlots() = default;

bool ElectionPrefigureSlots::bindHolder(Holders& holders, const char* name, const char* prefix, CCNode* node,
                                        const char* source) {
  const int slot = slotOf(name, prefix);
  // The range test has to stay on the left, because it keeps a -1 from slotOf away from the array
  // index.
  return slot >= 0 && Zorvik::CCB::Parts::bindMember(holders[slot], node, source);
}

bool ElectionPrefigureSlots::bind(const char* name, CCNode* node, const char* source) {
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbLabelTitle_")) {
    return Zorvik::CCB::Parts::bindMember(m_labelTitle, node, source);
  }
  if (bindHolder(m_slots, name, "ccbNodeSlot", node, source)) return true;
  const int slot = slotOf(name, "ccbLabelRank");
  return slot >= 0 && Zorvik::CCB::Parts::bindMember(m_rankLabels[slot], node, source);
}

void ElectionPrefigureSlots::show(const char* title, size_t rows) {
  if (m_labelTitle) m_labelTitle->setString(title);
  for (int slot = 0; slot < kSlots; ++slot) {
    // The cast makes the comparison unsigned on both sides. With rows 2, slots 0 and 1 show and
    // slot 2 hides; rows 0 hides every slot, and a value above kSlots shows them all.
    if (m_slots[slot]) m_slots[slot]->setVisible(static_cast<size_t>(slot) < rows);
  }
}

void ElectionPrefigureSlots::showRank(int slot, int ranking) {
  // A slot outside the array or a label that was not bound is ignored, so callers may pass a list
  // index without checking it.
  if (slot < 0 || slot >= kSlots || !m_rankLabels[slot]) return;
  char text[32];
  std::snprintf(text, sizeof text, kRankFormat, ranking);
  m_rankLabels[slot]->setString(text);
}
