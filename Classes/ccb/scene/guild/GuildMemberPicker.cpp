// @file The choice drum of the member search and the wait settings.
#include "Classes/ccb/scene/guild/GuildMemberPicker.h"

#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"

using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace GuildMemberPicker {

namespace {
// Keeps one picker at a time in a holder node and finds it again by this tag, so callers need not
// store it. An owner that goes away first calls detach, or the picker would keep pointing at it.
constexpr int kPickerTag = 0;
}  // namespace

CCBPartsScrollPicker* open(CCNode* holder, const std::vector<std::string>& texts,
                           Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate* owner) {
  if (!holder) return nullptr;
  // Done before the picker is loaded, so a failed load leaves the holder empty.
  holder->removeAllChildrenWithCleanup(true);
  CCArray* array = CCArray::create();
  for (const std::string& text : texts) array->addObject(CCString::create(text));
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return nullptr;
  picker->createList(array, 48, 20);
  picker->delegate = owner;
  picker->setContentIndexOffset(0);
  holder->addChild(picker, 0, kPickerTag);
  return picker;
}

void detach(CCNode* holder) {
  if (!holder) return;
  // The cast also yields null when the holder has no such child.
  if (auto* picker = dynamic_cast<CCBPartsScrollPicker*>(holder->getChildByTag(kPickerTag))) picker->delegate = nullptr;
}

}  // namespace GuildMemberPicker
