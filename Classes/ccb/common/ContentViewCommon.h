// @file What the content views share: the loaders their layouts need, the raise of the inner
// header on tall screens and the way back to the scene left last.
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
// Changes, through the scene manager (so its intercept step runs), to the scene left last, or
// home when none has been left yet.
void changeToPreviousScene();

}  // namespace ContentView
}  // namespace CCB
}  // namespace Zorvik
