// @file The guild battle's match result (scene 16002).
#include "Classes/ccb/scene/gvg/CCBSceneGvgResult.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgResult.h"
#include "Classes/ccb/scene/gvg/GvgScreenLayout.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/scene/gvg/CCBSceneGvgResult";

}  // namespace

CCBSceneGvgResult::~CCBSceneGvgResult() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
}

CCBSceneGvgResult* CCBSceneGvgResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgResult>(parent, reader);
}

void CCBSceneGvgResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader(CCBPartsGvgResult::kLayout, CCBPartsGvgResultBuilderLoader::loader());
}

bool CCBSceneGvgResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

CCBPartsGvgResult* CCBSceneGvgResult::getResult() const {
  return m_scrollView ? dynamic_cast<CCBPartsGvgResult*>(m_scrollView->getContainer()) : nullptr;
}

void CCBSceneGvgResult::onEnter() {
  CCNode::onEnter();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  if (!m_scrollView) return;
  if (!m_laidOut) {
    m_laidOut = true;
    GvgScreenLayout::fitScrollScreen(m_innerHeader.get(), m_scrollView.get(), 0.0f);
  }
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBSceneGvgResult::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdRecordList, false);
}
