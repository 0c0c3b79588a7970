// @file The guild battle's record list (scene 16003).
#include "Classes/ccb/scene/gvg/CCBSceneGvgCampaignsList.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgCampaignsList.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

// Sets up a scrolling screen whose content is the list part held as the scroll view's container.
// onLoadCCB registers the loaders the layout needs, and onEnter applies the title and scroll
// settings and goes to the top.
CCBSceneGvgCampaignsList* CCBSceneGvgCampaignsList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgCampaignsList>(parent, reader);
}

void CCBSceneGvgCampaignsList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader(CCBPartsGvgCampaignsList::kLayout, CCBPartsGvgCampaignsListBuilderLoader::loader());
}

// Null when the scroll view is not bound or its container is of another type, so callers have to
// check the result.
CCBPartsGvgCampaignsList* CCBSceneGvgCampaignsList::getList() const {
  return m_scrollView ? dynamic_cast<CCBPartsGvgCampaignsList*>(m_scrollView->getContainer()) : nullptr;
}

void CCBSceneGvgCampaignsList::onEnter() {
  CCNode::onEnter();
  enterScrollScreen(kTitle, 0.0f);
  // A tall screen's list does not bounce.
  if (m_scrollView && ScreenConst::isTallScreen()) m_scrollView->setBounceable(false);
  // Comes last, after the screen and its bounce setting are in place.
  scrollToTop();
}
