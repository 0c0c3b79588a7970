// @file What the member list and the hand-over list share.
#include "Classes/ccb/scene/guild/GuildMemberListView.h"

#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisual.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/Util.h"

// Stacks pager, member rows and head from the bottom up, since y grows upwards, and puts them in a
// scroll view. attach has to come before build and setPages: the pager gets its owner once, when
// it is made, and build reads the scroll node's size. Every build discards the rows, container and
// scroll view but reuses the pager and head. The pager may outlive this object, so its delegate is
// cleared on destruction.
GuildMemberListView::~GuildMemberListView() {
  if (m_pager) m_pager->setDelegate(nullptr);
}

void GuildMemberListView::attach(CCNode* scrollNode, CCBPartsPagerDelegate* pagerOwner) {
  m_scrollNode.reset(scrollNode);
  m_pagerOwner = pagerOwner;
}

void GuildMemberListView::makePager() {
  if (m_pager) return;
  m_pager.reset(dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader())));
  if (m_pager) m_pager->setDelegate(m_pagerOwner);
}

void GuildMemberListView::clear() {
  // Pager and head leave the container without cleanup before it is removed with cleanup, which
  // would otherwise stop their actions and timers too. The retained pointers keep them alive for
  // the next build.
  if (m_pager) m_pager->removeFromParentAndCleanup(false);
  if (m_keyVisual) m_keyVisual->removeFromParentAndCleanup(false);
  if (m_container) m_container->removeFromParentAndCleanup(true);
  if (m_scrollView) m_scrollView->removeFromParentAndCleanup(true);
  m_container.reset();
  m_scrollView.reset();
}

void GuildMemberListView::build(size_t rows, const RowMaker& makeRow, const HeadMaker& makeHead) {
  clear();
  makePager();
  m_container.reset(CCNode::create());
  float y = 0;
  if (m_pager) {
    m_pager->setPosition(CCPoint(0, kPagerY));
    m_container->addChild(m_pager.get());
    // The pager itself starts at 10, so with a height of 40 it ends at 50 and the lowest row
    // starts at 60.
    y = m_pager->getContentSize().height + kPagerGap;
  }
  // Counts down with i - 1 as the index because an unsigned i could never fall below 0.
  for (size_t i = rows; i > 0; --i) {
    CCBPartsGuildMemberListCell* cell = makeRow(i - 1);
    // A row left out takes no space, so the others close up.
    if (!cell) continue;
    cell->setPosition(CCPoint(0, y));
    m_container->addChild(cell);
    y += cell->getContentSize().height + kRowGap;
  }
  if (!m_keyVisual) {
    m_keyVisual.reset(CCBPartsGuildMemberListKeyVisual::createFromCCB());
    // Runs once in this object's life; later changes to the head go through getKeyVisual.
    if (m_keyVisual && makeHead) makeHead(m_keyVisual.get());
  }
  if (m_keyVisual) {
    m_keyVisual->setPosition(CCPoint(0, y + kRowGap));
    m_container->addChild(m_keyVisual.get());
    y += kRowGap + m_keyVisual->getContentHeight();
  }
  m_container->setContentSize(CCSize(kWidth, y));
  const CCSize view = m_scrollNode ? m_scrollNode->getContentSize() : CCSize(kWidth, y);
  m_scrollView.reset(CCBPartsScrollTemplateView::create(view, m_container.get()));
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  m_scrollView->setBounceable(true);
  if (m_scrollNode) m_scrollNode->addChild(m_scrollView.get());
  GuildSceneLayout::showTop(m_scrollView.get());
}

void GuildMemberListView::setPages(int total, int storedPage) {
  makePager();
  if (!m_pager) return;
  m_pager->setMaxPage(GuildMemberRules::memberPageCount(total));
  m_pager->setPage(GuildMemberRules::memberCurrentPage(storedPage));
}
