// @file The facilities of another guild's page.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCell.h"

#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCellDelegate.h"
#include "Classes/ccb/parts/guild/GuildListLayout.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;
using GuildListLayout::heightOf;

namespace {
// Shows one page of another guild's facilities between stretched backgrounds, with a pager below.
// Both new articles and a page choice lead to layout(), which rebuilds the cells from the stored
// articles and then places the backgrounds, info node and pager from top to bottom. It leaves the
// full height and the list shift in members. The delegate hears of page changes and info presses.
constexpr const char* kSource = "CCBPartsGuildEquipmentListCell.cpp";
constexpr float kRowGap = 5;
constexpr float kEmptyExtra = 30;
constexpr float kInfoGap = 5;
constexpr float kAroundList = 40;
constexpr float kShiftBase = 10;
}  // namespace

CCBPartsGuildEquipmentListCell* CCBPartsGuildEquipmentListCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildEquipmentListCell>(parent, reader);
}

CCBPartsGuildEquipmentListCell* CCBPartsGuildEquipmentListCell::createFromCCB() {
  auto* cell = dynamic_cast<CCBPartsGuildEquipmentListCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildEquipmentListCellBuilderLoader::loader()));
  if (cell) cell->setTag(kTag);
  return cell;
}

CCBPartsGuildEquipmentListCell::~CCBPartsGuildEquipmentListCell() {
  // Cuts the link back to this part, since the pager may still be retained by others.
  if (m_pager) m_pager->setDelegate(nullptr);
}

void CCBPartsGuildEquipmentListCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout contains a pager node of its own, so its loader is needed even though that node is
  // hidden later.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPager", CCBPartsPagerBuilderLoader::loader());
}

bool CCBPartsGuildEquipmentListCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBgMiddle_")) return bindMember(m_bgMiddle, node, kSource);
  if (isMemberName(name, "ccbBgBottom_")) return bindMember(m_bgBottom, node, kSource);
  if (isMemberName(name, "ccbPager_")) return bindMember(m_pagerMember, node, kSource);
  if (isMemberName(name, "ccbListNode_")) return bindMember(m_listNode, node, kSource);
  if (isMemberName(name, "ccbNodeInfo_")) return bindMember(m_nodeInfo, node, kSource);
  if (isMemberName(name, "ccbButtonInfo_")) return bindMember(m_buttonInfo, node, kSource);
  if (isMemberName(name, "ccbLabelHaveNot_")) return bindMember(m_labelHaveNot, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildEquipmentListCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                              const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildEquipmentListCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedInfoButton:")) {
    return cccontrol_selector(&CCBPartsGuildEquipmentListCell::pressedInfoButton);
  }
  return nullptr;
}

void CCBPartsGuildEquipmentListCell::onEnter() {
  CCNode::onEnter();
  // The loaded pager takes the layout's place.
  if (m_pagerMember) m_pagerMember->setVisible(false);
}

void CCBPartsGuildEquipmentListCell::setEquipmentData(const std::vector<MShopArticle>& articles) {
  // The current page is kept, and layout() lowers it if the new list has fewer pages. The delegate
  // is not called on this path, so the caller has to pick up the new height itself.
  m_articles = articles;
  layout();
}

void CCBPartsGuildEquipmentListCell::pagerPageChanged(CCNode* /*pager*/, int page) {
  // The delegate hears of the page before the cells change and gets equipmentLaidOut once the
  // heights are new. During the first call m_currentPage still holds the old page.
  if (m_delegate) m_delegate->equipmentPageChanged(page);
  m_currentPage = page;
  layout();
  if (m_delegate) m_delegate->equipmentLaidOut();
}

void CCBPartsGuildEquipmentListCell::pressedInfoButton(CCObject* sender, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedEquipmentInfoButton(sender);
}

void CCBPartsGuildEquipmentListCell::layout() {
  // The pager is spared because this may run inside its own page callback, and it is reused below.
  GuildListLayout::removeChildrenExcept(m_listNode.get(), m_pager.get());
  const int pages = GuildTopRules::listPageCount(m_articles.size());
  // If the list shrinks to 2 pages while page 3 is open, page 2 is shown.
  if (m_currentPage > pages) m_currentPage = pages;
  const auto range = GuildTopRules::pageRange(m_articles.size(), m_currentPage);
  float stacked = 0;
  float cellHeight = 0;
  int shown = 0;
  for (size_t i = range.first; i < range.second; ++i, ++shown) {
    CCBPartsGuildEquipmentCell* cell = CCBPartsGuildEquipmentCell::createFromCCB(m_articles[i], shown);
    if (!cell || !m_listNode) continue;
    cellHeight = cell->getCellHeight();
    // With cells 100 high the rows stand at -5, -110 and -215. The formula uses the current cell's
    // height for the rows above it, so it relies on cells of equal height.
    cell->setPosition(ccp(0, -(kRowGap * static_cast<float>(shown) + kRowGap) - static_cast<float>(shown) * cellHeight));
    m_listNode->addChild(cell);
    stacked += cellHeight + kRowGap;
  }
  // Three cells of 100 give 3 * 105 = 315; an empty page gets 30, so the middle background keeps
  // some height.
  const float middleHeight = shown > 0 ? stacked : stacked + kEmptyExtra;
  GuildListLayout::stackUnder(m_bgMiddle.get(), middleHeight, m_bgBottom.get());
  // Read after stackUnder has been given the bottom background, as the info node and the pager are
  // both placed from this value.
  const float bottomY = m_bgBottom ? m_bgBottom->getPositionY() : 0;
  if (m_nodeInfo) m_nodeInfo->setPositionY(bottomY - kInfoGap);

  CCBPartsPager* pager = GuildListLayout::pagerIn(m_pager, m_listNode.get(), 0, kPagerTag, this);
  float pagerHeight = 0;
  if (pager) {
    pager->setMaxPage(pages);
    pager->setPage(m_currentPage);
    pagerHeight = heightOf(pager);
    // Under the bottom background, in the list node's space.
    const float listY = m_listNode ? m_listNode->getPositionY() : 0;
    // With the bottom at -300 and 20 high, a pager 40 high and the list node at -10, the result is
    // -350. Subtracting listY turns the part's coordinate into the list node's.
    pager->setPosition(ccp(0, bottomY - heightOf(m_bgBottom.get()) - pagerHeight - listY));
  }
  // Three cells of 100, a bottom of 20 and a pager of 40 make 315 + 40 + 20 + 40 = 415.
  m_fullHeight = middleHeight + kAroundList + heightOf(m_bgBottom.get()) + pagerHeight;
  // The same page shifts by 10 + 40 + 2 * 105 = 260. The first row adds nothing, so one cell gives
  // 50, and an empty page gives 0.
  m_listShift = shown > 0 ? kShiftBase + pagerHeight + static_cast<float>(shown - 1) * (cellHeight + kRowGap) : 0;
  // Depends on the whole list and not on the cells of the current page.
  if (m_labelHaveNot) m_labelHaveNot->setVisible(m_articles.empty());
}
