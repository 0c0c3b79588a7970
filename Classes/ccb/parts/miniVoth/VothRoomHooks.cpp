// @file The mini-room lists' hooks into the room scene.
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"

#include <utility>

namespace {

VothRoomHooks::Hooks& current() {
  static VothRoomHooks::Hooks hooks;
  return hooks;
}

}  // namespace

void VothRoomHooks::set(Hooks hooks) { current() = std::move(hooks); }

CCNode* VothRoomHooks::pickerNode() { return current().pickerNode ? current().pickerNode() : nullptr; }

void VothRoomHooks::updateVothData(int deckNo) {
  if (current().updateVothData) current().updateVothData(deckNo);
}
