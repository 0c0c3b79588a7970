// @file How the guild battle's scrolling screens fit the screen: the inner header and the scroll view.
#pragma once

class CCNode;
class CCScrollView;

namespace GvgScreenLayout {

// How much the scroll view's view gives up on a screen not taller than 1.7.
constexpr float kShortShrink = 64.0f;

// On a tall screen the header and the scroll view move up 32 points and the view gives up
// `tallShrink` more (moving up by as much); on other screens the view gives up 64 points and
// moves up by as much.
void fitScrollScreen(CCNode* innerHeader, CCScrollView* scrollView, float tallShrink);

}  // namespace GvgScreenLayout
