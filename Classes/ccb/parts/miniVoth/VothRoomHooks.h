// @file What the mini-room lists ask of the room scene: its picker node and the refresh of a deck's walker.
#pragma once

#include <functional>

class CCArray;
class CCNode;

namespace Zorvik::CCB::Parts::Scroll {
class CCBPartsScrollPickerDelegate;
}  // namespace Zorvik::CCB::Parts::Scroll

// The room scene fills the hooks while it is on screen and clears them when it leaves;
// outside that scene the lists' picker buttons do nothing and no walker is refreshed.
class VothRoomHooks {
 public:
  struct Hooks {
    std::function<CCNode*()> pickerNode;
    std::function<void(int deckNo)> updateVothData;
  };
  static void set(Hooks hooks);
  static void clear() { set(Hooks {}); }
  // Null when no room scene is showing.
  static CCNode* pickerNode();
  static void updateVothData(int deckNo);
  // A scroll picker of the titles (rows 48 high, font 20) in the picker node, scrolled to
  // `index` and reporting to `delegate`; false (nothing shown) outside the room scene.
  static bool openPicker(CCArray* titles, int index, Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate* delegate);
};
