// @file What the mini-room lists ask of the room scene: its picker node and the refresh of a deck's walker.
#pragma once

#include <functional>

class CCNode;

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
};
