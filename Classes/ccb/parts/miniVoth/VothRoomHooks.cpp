// @file The mini-room lists' hooks into the room scene.
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"

#include <algorithm>
#include <utility>

#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "engine/base/LogGuard.h"

namespace {

// Holds one shared set of callbacks that set replaces as a whole, and forwards the lists' requests
// to them; an unset callback gives a null node or no refresh, and openPicker relies on that null
// to stop early.
constexpr float kPickerRowHeight = 48.0f;
constexpr float kPickerFontSize = 20.0f;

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

bool VothRoomHooks::openPicker(CCArray* titles, int index,
                               Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate* delegate) {
  using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
  CCNode* holder = pickerNode();
  if (!holder) return false;
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  // Returning here leaves the holder unchanged, because the picker is added to it only after the
  // list, offset and delegate are set.
  if (!picker) return engine::errorLineReturn(false, "VothRoomHooks: the scroll picker cannot be read");
  picker->createList(titles, kPickerRowHeight, kPickerFontSize);
  // A negative index, such as -1, opens the list at offset 0.
  picker->setContentIndexOffset(std::max(0, index));
  picker->delegate = delegate;
  holder->addChild(picker);
  return true;
}
