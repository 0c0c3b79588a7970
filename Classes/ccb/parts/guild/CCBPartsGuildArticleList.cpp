// @file The base of the guild's paged article lists.
#include "Classes/ccb/parts/guild/CCBPartsGuildArticleList.h"

#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "data/master/common/MMessage.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Stacks one page of guild articles as cells down a list node and makes the part taller by the
// stacked height. The subclass supplies the cells, the gap, the list node's name and the reaction
// to a page choice, while this base binds the nodes, fills the navigation text and listens to the
// pager. layoutCells keeps the stacked height and the last cell's height, because the next call
// needs both to undo this one before it stacks again.
constexpr const char* kSource = "CCBPartsGuildArticleList.cpp";
constexpr float kListWidth = 320;
}  // namespace

CCBPartsGuildArticleList::~CCBPartsGuildArticleList() {
  // The pager can outlive the part if something else retains it, so it must not keep a pointer to
  // it.
  if (m_pager) m_pager->setDelegate(nullptr);
}

void CCBPartsGuildArticleList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPager", CCBPartsPagerBuilderLoader::loader());
}

void CCBPartsGuildArticleList::onEnter() {
  CCNode::onEnter();
  MMessage navi;
  if (m_labelCharaNavi && Data::CommonDataWork::getMMessage(naviMessageKey(), &navi)) {
    m_labelCharaNavi->setString(navi.message);
  }
  if (m_pager) m_pager->setDelegate(this);
}

bool CCBPartsGuildArticleList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCharaNavi_")) return bindMember(m_labelCharaNavi, node, kSource);
  if (isMemberName(name, "ccbCharaNaviNode_")) return bindMember(m_charaNaviNode, node, kSource);
  if (isMemberName(name, "ccbFooterPager_")) return bindMember(m_pager, node, kSource);
  if (isMemberName(name, listNodeName())) return bindMember(m_listNode, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildArticleList::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

void CCBPartsGuildArticleList::setPagerParam(int page, int pages) {
  if (!m_pager) return;
  // Set here as well as in onEnter, so the pager reports even when it gets its pages before the
  // part enters the scene.
  m_pager->setDelegate(this);
  m_pager->setMaxPage(pages);
  m_pager->setPage(page);
}

void CCBPartsGuildArticleList::pagerPageChanged(CCNode* /*pager*/, int page) { pageChosen(page); }

void CCBPartsGuildArticleList::moveWithGrowth(float dy) {
  if (m_charaNaviNode) m_charaNaviNode->setPositionY(m_charaNaviNode->getPositionY() + dy);
}

void CCBPartsGuildArticleList::grow(float dy) {
  setContentSize(CCSize(getContentSize().width, getContentSize().height + dy));
  // An override of moveWithGrowth has to call the base version, or the navigation node stays
  // behind while the part grows.
  moveWithGrowth(dy);
}

void CCBPartsGuildArticleList::layoutCells(const std::vector<MShopArticle>& articles) {
  if (!m_listNode) return;
  // The first layout has nothing to undo. Later ones reverse the exact shift and growth stored
  // last time, so repeated page changes do not add up.
  if (m_laidOut) {
    m_listNode->removeAllChildrenWithCleanup(true);
    m_listNode->setContentSize(CCSize(kListWidth, 0));
    m_listNode->setPositionY(m_listNode->getPositionY() + m_offset + m_lastCellHeight);
    grow(-m_offset);
    m_offset = 0;
    m_lastCellHeight = 0;
  }
  m_laidOut = true;
  float y = 0;
  for (size_t i = 0; i < articles.size(); ++i) {
    CCNode* cell = makeCell(articles[i], static_cast<int>(i));
    // A skipped article takes no room, as y moves only after a cell is added, but the next cells
    // keep their own index on the page.
    if (!cell) continue;
    m_listNode->addChild(cell);
    cell->setPosition(ccp(0, y));
    m_lastCellHeight = cell->getContentSize().height;
    y -= m_lastCellHeight + cellGap();
  }
  // Two cells 100 high with a gap of 5 leave y at -210: the part grows by 210 and the list node
  // moves by 210 + 100 = 310. An empty page gives 0 for both.
  m_offset = -y;
  grow(m_offset);
  m_listNode->setContentSize(CCSize(kListWidth, m_offset));
  // The first cell stands at the list node's origin; the rest hang below it.
  m_listNode->setPositionY(m_listNode->getPositionY() - m_offset - m_lastCellHeight);
}

void CCBPartsGuildArticleList::scrollToTop() {
  for (CCNode* up = getParent(); up; up = up->getParent()) {
    auto* scroll = dynamic_cast<CCScrollView*>(up);
    if (!scroll) continue;
    CCNode* content = scroll->getContainer();
    const float height = content ? content->getContentSize().height : 0;
    // A view 400 high over content 1000 high gets the offset -600, which lines up the two top
    // edges. The height is read at this moment, so the container must have its new size before the
    // call.
    scroll->setContentOffset(ccp(0, scroll->getViewSize().height - height), false);
    return;
  }
}
