// @file The drag check of a scrolling page's buttons.
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"

#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

// Answers from the scene's first child at the time of the call, so the page must stay at index 0.
// The moved flag outlasts the touch's end, so a button can still ask on release.
bool CCBScrollViewInterface::isRunningPageDragged() {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene || scene->getChildrenCount() == 0) return false;
  auto* page = dynamic_cast<CCBScrollViewInterface*>(scene->getChildren()->objectAtIndex(0));
  if (!page) return false;
  CCBPartsScrollTemplateView* view = page->getScrollTemplateView();
  return view && view->isMoved();
}
