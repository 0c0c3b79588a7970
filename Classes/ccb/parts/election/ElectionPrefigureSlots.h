// @file What the check and the result panel of the prediction share: the title and three row slots, each with its place label.
#pragma once

#include <array>
#include <cstddef>

#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCNode;

// Binds "ccbLabelTitle_", "ccbNodeSlot<n>_" and "ccbLabelRank<n>_" (n from 1 to 3), and the
// panel's own numbered holders through bindHolder.
class ElectionPrefigureSlots {
 public:
  static constexpr const char* kRankFormat = "%d位";
  static constexpr int kSlots = ElectionPrefigureRules::kShownRows;
  using Holders = std::array<engine::RetainPtr<CCNode>, kSlots>;

  ElectionPrefigureSlots();
  ~ElectionPrefigureSlots();
  ElectionPrefigureSlots(const ElectionPrefigureSlots&) = delete;
  ElectionPrefigureSlots& operator=(const ElectionPrefigureSlots&) = delete;

  // True when the name is one of the shared members (bound, with the class check).
  bool bind(const char* name, CCNode* node, const char* source);
  // Binds "<prefix><n>_" into the holders.
  static bool bindHolder(Holders& holders, const char* name, const char* prefix, CCNode* node, const char* source);
  // Shows the title and the first `rows` slots; hides the others.
  void show(const char* title, size_t rows);
  void showRank(int slot, int ranking);

  CCLabelTTF* title() const { return m_labelTitle.get(); }
  CCNode* slot(int index) const { return m_slots[index].get(); }
  CCLabelTTF* rankLabel(int index) const { return m_rankLabels[index].get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  Holders m_slots;
  std::array<engine::RetainPtr<CCLabelTTF>, kSlots> m_rankLabels;
};
