// @file Fitting a list page to what it holds: its height shrinks from the top and its nodes follow.
#pragma once

class CCNode;

namespace Zorvik {
namespace CCB {
namespace Parts {

// Takes `offset` points off the part's content height and moves each of its children down by as
// much (a negative offset grows the part and lifts its children).
void shrinkFromTop(CCNode* part, float offset);

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
