// @file The base of the guild battle's scrolling screens.
#include "Classes/ccb/scene/gvg/GvgScrollScene.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/scene/gvg/GvgScreenLayout.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Gives a scrolling screen its header, its one-time fit to the screen and its way back. The layout
// binds the two nodes first; a derived screen then calls enterScrollScreen and supplies backScene.
const char* const kSource = "Classes/ccb/scene/gvg/GvgScrollScene";
}

GvgScrollScene::~GvgScrollScene() {
  // The header may be retained elsewhere and outlive this scene. It is cleared only while it still
  // points here, so another delegate is left in place.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
}

bool GvgScrollScene::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void GvgScrollScene::enterScrollScreen(const char* title, float tallShrink) {
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(title);
  }
  // The fit adds to the current positions, so a repeated entry would push both nodes further up
  // without this flag.
  if (m_laidOut) return;
  m_laidOut = true;
  GvgScreenLayout::fitScrollScreen(m_innerHeader.get(), m_scrollView.get(), tallShrink);
}

void GvgScrollScene::scrollToTop() {
  if (m_scrollView) m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void GvgScrollScene::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(backScene(), false);
}
