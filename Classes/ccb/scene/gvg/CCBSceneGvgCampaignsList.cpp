// @file The guild battle's record list (scene 16003).
#include "Classes/ccb/scene/gvg/CCBSceneGvgCampaignsList.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgCampaignsList.h"
#include "Classes/ccb/scene/gvg/GvgScreenLayout.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/scene/gvg/CCBSceneGvgCampaignsList";

}  // namespace

CCBSceneGvgCampaignsList::~CCBSceneGvgCampaignsList() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
}

CCBSceneGvgCampaignsList* CCBSceneGvgCampaignsList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgCampaignsList>(parent, reader);
}

void CCBSceneGvgCampaignsList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader(CCBPartsGvgCampaignsList::kLayout, CCBPartsGvgCampaignsListBuilderLoader::loader());
}

bool CCBSceneGvgCampaignsList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

CCBPartsGvgCampaignsList* CCBSceneGvgCampaignsList::getList() const {
  return m_scrollView ? dynamic_cast<CCBPartsGvgCampaignsList*>(m_scrollView->getContainer()) : nullptr;
}

void CCBSceneGvgCampaignsList::onEnter() {
  CCNode::onEnter();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  if (!m_scrollView) return;
  if (!m_laidOut) {
    m_laidOut = true;
    GvgScreenLayout::fitScrollScreen(m_innerHeader.get(), m_scrollView.get(), 0.0f);
    // A tall screen's list does not bounce.
    if (ScreenConst::isTallScreen()) m_scrollView->setBounceable(false);
  }
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBSceneGvgCampaignsList::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdEventTop, false);
}
