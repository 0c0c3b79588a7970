// @file What the content views share: the loaders their layouts need, the raise of the inner
// header on tall screens and the test for a scene to go back to.
#pragma once

class CCNode;
class CCNodeLoaderLibrary;

namespace Zorvik {
namespace CCB {
namespace ContentView {

// Registers "CCBScenePartsFooter", "CCBScenePartsHeader" and "CCBPartsInnerHeader", in that order.
void registerSceneLoaders(CCNodeLoaderLibrary* library);
// Moves the node up by the tall-screen shift (nothing for null).
void raiseForTallScreen(CCNode* node);
// Whether a scene has been left (the previous id is neither 0 nor -1).
bool hasPreviousScene(int previousSceneId);

}  // namespace ContentView
}  // namespace CCB
}  // namespace Zorvik
