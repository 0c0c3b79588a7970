// @file The timeline-driven window of dropped items and cards.
#include "Classes/ccb/parts/popup/window/CCBPartsPopupWindow.h"

#include <cstring>

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a popup window through its named timelines. Loading takes the reader's animation manager
// and makes the window its delegate; open and close then set the state and start a timeline, and
// the manager's completion callback carries on from there, to the idle timeline after opening or
// to onClosed after closing.
const char* const kSource = "Classes/ccb/parts/popup/window/CCBPartsPopupWIndow";
const ccColor3B kPressedGrey { 166, 166, 166 };

}  // namespace

CCBPartsPopupWindow::~CCBPartsPopupWindow() {
  // The manager can outlive the window if something else still holds it, and would then call a
  // destroyed delegate.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsPopupWindow* CCBPartsPopupWindow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupWindow>(parent, reader);
}

bool CCBPartsPopupWindow::init() { return CCNode::init(); }

void CCBPartsPopupWindow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsPopupWindow::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupWindow::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsPopupWindow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBase")) return bindMember(m_baseNode, node, kSource);
  if (isMemberName(name, "ccbSpritePopup")) return bindMember(m_popupSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteButton")) return bindMember(m_buttonSprite, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBPartsPopupWindow::open() {
  m_state = kStateOpening;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Open");
}

void CCBPartsPopupWindow::close() {
  m_state = kStateClosing;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Close");
}

void CCBPartsPopupWindow::setPressButton() {
  if (m_buttonSprite) m_buttonSprite->setColor(kPressedGrey);
  // The close waits for kPressButtonDelay so that the grey button can be seen before the closing
  // timeline starts.
  runAction(CCSequence::create(CCDelayTime::create(kPressButtonDelay),
                               CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupWindow::close)), nullptr));
}

void CCBPartsPopupWindow::setContainer(CCNode* node) {
  if (!m_scrollView || !node) return;
  m_scrollView->setContainer(node);
  const float viewHeight = m_scrollView->getViewSize().height;
  // The height is read once, here, so the node needs its final content size before it is passed
  // in.
  const float contentHeight = node->getContentSize().height;
  // Offsets count from the bottom, so this lines up the top edges: a view of 300 with content of
  // 500 gives -200, and content of 200 gives 100, leaving the gap below.
  m_scrollView->setContentOffset(CCPoint(0, viewHeight - contentHeight), false);
  // Content that fits the view exactly, or is shorter, does not scroll.
  m_scrollView->setTouchEnabled(viewHeight < contentHeight);
}

void CCBPartsPopupWindow::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  // Names other than these two, such as "Idle", pass through without effect.
  if (std::strcmp(name, "Open") == 0) {
    m_state = kStateIdle;
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Idle");
    return;
  }
  // The state stays kStateClosing here, and no member is touched after the callback returns.
  if (std::strcmp(name, "Close") == 0 && onClosed) onClosed();
}
