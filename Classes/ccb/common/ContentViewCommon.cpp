// @file What the content views share.
#include "Classes/ccb/common/ContentViewCommon.h"

#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

namespace Zorvik {
namespace CCB {
namespace ContentView {

// Holds the steps that the content views and layout-only scenes would otherwise repeat: filling a
// reader's loader library, shifting a node and choosing the scene to go back to. The functions
// keep no state of their own; they act on the library, node or scene manager they reach, and do
// nothing when it is null.
void registerSceneLoaders(CCNodeLoaderLibrary* library) {
  if (!library) return;
  // The strings are the keys under which the loaders are looked up, so they must match the class
  // names written in the layouts.
  library->registerCCNodeLoader("CCBScenePartsFooter", Parts::CCBScenePartsFooterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBScenePartsHeader", Parts::CCBScenePartsHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsInnerHeader", CCBPartsInnerHeaderBuilderLoader::loader());
}

void raiseForTallScreen(CCNode* node) {
  // The shift is added to the current position without testing the screen, so callers check
  // isTallScreen first.
  if (node) node->setPositionY(node->getPositionY() + ScreenConst::kTallScreenShift);
}

bool hasPreviousScene(int previousSceneId) {
  return previousSceneId != 0 && previousSceneId != SceneConst::kSceneIdNone;
}

void changeToPreviousScene() {
  SceneManager* manager = SceneManager::getInstance();
  if (!manager) return;
  const int previous = manager->getPreviousSceneId();
  // A previous id of 12 leads back to scene 12, while 0 or kSceneIdNone leads to kSceneIdMypage,
  // so the press still has a destination.
  manager->changeScene(hasPreviousScene(previous) ? previous : SceneConst::kSceneIdMypage, false);
}

}  // namespace ContentView
}  // namespace CCB
}  // namespace Zorvik
