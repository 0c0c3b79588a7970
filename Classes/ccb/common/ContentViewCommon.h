// @file What the content views share: the loaders their layouts need, the tall-screen shift and
// the test for a scene to go back to.
#pragma once

class CCNode;
class CCNodeLoaderLibrary;

namespace Zorvik {
namespace CCB {
namespace ContentView {

// How far a tall screen moves the inner header up (points); the body grows by twice as much.
constexpr float kTallScreenShift = 32.0f;

// Registers "CCBScenePartsFooter", "CCBScenePartsHeader" and "CCBPartsInnerHeader", in that order.
void registerSceneLoaders(CCNodeLoaderLibrary* library);
// Whether the GL view's frame is a tall screen (height / width above 1.7).
bool isTallScreen();
// Moves the node up by the tall-screen shift (nothing for null).
void raiseForTallScreen(CCNode* node);
// Whether a scene has been left (the previous id is neither 0 nor -1).
bool hasPreviousScene(int previousSceneId);

}  // namespace ContentView
}  // namespace CCB
}  // namespace Zorvik
