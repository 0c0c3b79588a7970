// @file The text field the member forms lay over a placeholder node of their layout.
#pragma once

#include "engine/ui/CCEditBox.h"

class CCLabelTTF;

namespace GuildTextField {

// A field of the placeholder's size, position and anchor, under the same parent at z-order -1:
// any input, "done" key, the blue text, the popup button priority, at most `maxLength`
// characters. With a `label`, the field takes its font and size. Null without a parent.
CCEditBox* overPlaceholder(CCNode* placeholder, const char* background, int maxLength, CCLabelTTF* label,
                           CCEditBoxDelegate* delegate);

}  // namespace GuildTextField
