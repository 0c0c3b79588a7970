// @file The scrolling reward text of the season rank panel.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonScrollView.h"

#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonScrollViewDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows a text node inside a scroll view and keeps a hand-made scroll bar in step with it.
// setContainer puts the text in, sizes the bar and places it; after that each scroll callback
// moves the bar. The first callback of a scroll reports false to the delegate and starts the
// per-frame update, which reports true once the text rests and then stops itself. m_scrolling
// marks the time between those two reports.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonScrollView";
}  // namespace

CCBPartsPvpSeasonScrollView::~CCBPartsPvpSeasonScrollView() = default;

CCBPartsPvpSeasonScrollView* CCBPartsPvpSeasonScrollView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonScrollView>(parent, reader);
}

CCBPartsPvpSeasonScrollView* CCBPartsPvpSeasonScrollView::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonScrollView*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonScrollViewBuilderLoader::loader()));
}

// The bar takes the same share of the view as the view takes of the content. A view of 100 and a
// content of 400 give 25; a content of 4000 would give 2.5, which is below kBarWidth, so the
// result is 0. The first test also keeps the division away from a zero content.
float CCBPartsPvpSeasonScrollView::barHeight(float view, float content) {
  if (content <= view || content <= 0) return 0;
  const float height = view * view / content;
  return height >= kBarWidth && height < view ? height : 0;
}

// With view 100, content 400 and height 25, the top of the text has offset -300 and gives 25 + 200
// × 100 ÷ 400 − 1 = 74; the bottom has offset 0 and gives −1.
float CCBPartsPvpSeasonScrollView::barY(float offsetY, float view, float content, float height) {
  return height + (-offsetY - view) * view / content - 1;
}

void CCBPartsPvpSeasonScrollView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsScrollTemplateView",
                                                         CCBPartsScrollTemplateViewBuilderLoader::loader());
}

bool CCBPartsPvpSeasonScrollView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "scrollBarNode_")) return bindMember(m_barNode, node, kSource);
  if (isMemberName(name, "scrollBar_")) return bindMember(m_bar, node, kSource);
  if (isMemberName(name, "rewardView_")) return bindMember(m_view, node, kSource);
  return false;
}

void CCBPartsPvpSeasonScrollView::onEnter() {
  CCNode::onEnter();
  if (m_view) m_view->setDelegate(this);
}

void CCBPartsPvpSeasonScrollView::onExit() {
  unscheduleUpdate();
  if (m_view) m_view->setDelegate(nullptr);
  CCNode::onExit();
}

void CCBPartsPvpSeasonScrollView::setContainer(CCNode* container) {
  if (!m_view || !container) return;
  m_view->setContainer(container);
  // The inset and offset are worked out from the container, so they follow setContainer.
  m_view->updateInset();
  m_view->setContentOffset(m_view->minContainerOffset());
  m_lastOffset = m_view->getContentOffset();
  setBarScale();
  placeBar();
  // Placing the text at its top is no scroll of the player's.
  unscheduleUpdate();
  m_scrolling = false;
}

void CCBPartsPvpSeasonScrollView::setBarScale() {
  if (!m_view || !m_view->getContainer()) return;
  const float view = m_view->getViewSize().height;
  const float content = m_view->getContainer()->getContentSize().height;
  const float height = barHeight(view, content);
  if (m_barNode) m_barNode->setVisible(content > view);
  if (m_bar && height > 0) m_bar->setPreferredSize(CCSize(kBarWidth, height));
}

void CCBPartsPvpSeasonScrollView::placeBar() {
  if (!m_view || !m_bar || !m_barNode || !m_barNode->isVisible() || !m_view->getContainer()) return;
  const float view = m_view->getViewSize().height;
  const float content = m_view->getContainer()->getContentSize().height;
  const float height = m_bar->getContentSize().height;
  const float y = barY(m_view->getContentOffset().y, view, content, height);
  // An offset pulled past either end gives a y out of range, and the bar then stays where it was.
  // In the example of barY, y + 1 runs from 0 to 75, which is view − height.
  if (y + 1 >= 0 && y + 1 <= view - height) m_bar->setPositionY(y);
}

void CCBPartsPvpSeasonScrollView::scrollViewDidScroll(CCScrollView* /*view*/) {
  if (!m_barNode || !m_barNode->isVisible()) return;
  placeBar();
  // Later callbacks of the same scroll only move the bar, so the delegate hears of the start once.
  if (m_scrolling) return;
  m_scrolling = true;
  if (m_delegate) m_delegate->rewardScrollViewCallback(false);
  scheduleUpdate();
}

// The text has come to rest once a frame passes without a drag or a move.
void CCBPartsPvpSeasonScrollView::update(float /*dt*/) {
  if (!m_view) return;
  const CCPoint offset = m_view->getContentOffset();
  // Both tests are needed: a finger may hold the text still, and a released text may still glide.
  const bool resting = !m_view->isDragging() && offset.equals(m_lastOffset);
  m_lastOffset = offset;
  if (!resting) return;
  unscheduleUpdate();
  m_scrolling = false;
  if (m_delegate) m_delegate->rewardScrollViewCallback(true);
}
