// @file The guild battle's match result (scene 16002).
#include "Classes/ccb/scene/gvg/CCBSceneGvgResult.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgResult.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

// Builds the result screen on the shared scroll scene: the loaders are registered for the layout,
// the scroll view's container is the result part, and entering sets the title and scrolls to the
// top.
CCBSceneGvgResult* CCBSceneGvgResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgResult>(parent, reader);
}

void CCBSceneGvgResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // The result part is registered under its own layout name, beside the common scene loaders.
  library->registerCCNodeLoader(CCBPartsGvgResult::kLayout, CCBPartsGvgResultBuilderLoader::loader());
}

CCBPartsGvgResult* CCBSceneGvgResult::getResult() const {
  // Null both without a scroll view and when its container is some other node.
  return m_scrollView ? dynamic_cast<CCBPartsGvgResult*>(m_scrollView->getContainer()) : nullptr;
}

void CCBSceneGvgResult::onEnter() {
  CCNode::onEnter();
  enterScrollScreen(kTitle, 0.0f);
  scrollToTop();
}
