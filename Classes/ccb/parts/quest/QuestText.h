// @file Small text helpers of the quest parts: printf-style texts and placing a label after another.
#pragma once

#include <string>

class CCLabelTTF;
class CCNode;

namespace QuestText {

// printf into a string (at most 255 bytes).
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// Sets the label's text; nothing for a null label.
void setText(CCLabelTTF* label, const std::string& text);
// Moves `label` so that it starts `gap` points right of where `before` ends.
void placeAfter(CCNode* label, CCNode* before, float gap);

}  // namespace QuestText
