// @file The choice drum of the member search and the wait settings: the texts in a scroll
// picker shown in the screen's picker node.
#pragma once

#include <string>
#include <vector>

class CCNode;
namespace Zorvik::CCB::Parts::Scroll {
class CCBPartsScrollPicker;
class CCBPartsScrollPickerDelegate;
}  // namespace Zorvik::CCB::Parts::Scroll

namespace GuildMemberPicker {

// Replaces what `holder` shows with a picker of the texts (rows 48 high, 20-point text, the
// first row offered); null when it cannot be read.
Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* open(
    CCNode* holder, const std::vector<std::string>& texts,
    Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate* owner);
// Forgets the owner of the picker `holder` shows, for an owner that goes away.
void detach(CCNode* holder);

}  // namespace GuildMemberPicker
