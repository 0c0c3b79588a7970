// @file The lines of the raid-point popups: numbers written as "%d" and labels chained with no
// gap in a line that is centred in its part.
#pragma once

#include <initializer_list>

class CCLabelTTF;
class CCNode;

namespace RaidPointLines {

void setNumber(CCLabelTTF* label, int value);
// Each label placed right after the one before it, no gap; then the line centred in the part.
// Missing labels are skipped; without a line node nothing is centred.
void chain(CCNode* part, CCNode* line, std::initializer_list<CCNode*> labels);

}  // namespace RaidPointLines
