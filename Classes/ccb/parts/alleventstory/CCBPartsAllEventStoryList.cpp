// @file The main-story list of an event's archive view.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryList.h"

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCell.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryListDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a vertical list of story cells between a header and a footer and sizes itself to fit.
// setData makes the cells, measures them, then places everything from the bottom up, with y
// growing upwards. The list is each cell's delegate and passes presses on through the virtual tell
// methods, so a derived list can redirect them without touching the layout code.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryList";

// A part missing from the layout counts as zero height, so the sums below need no null checks.
float heightOf(CCNode* node) { return node ? node->getContentSize().height : 0; }

}  // namespace

CCBPartsAllEventStoryList::~CCBPartsAllEventStoryList() = default;

CCBPartsAllEventStoryList* CCBPartsAllEventStoryList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryList>(parent, reader);
}

CCBPartsAllEventStoryList* CCBPartsAllEventStoryList::createFromCCB() {
  return dynamic_cast<CCBPartsAllEventStoryList*>(
      Util::loadCustomParts("CCBPartsAllEventStoryList", CCBPartsAllEventStoryListBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryList::init() { return CCNode::init(); }

void CCBPartsAllEventStoryList::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsAllEventStoryList::bindListMember(const char* name, CCNode* node) {
  if (isMemberName(name, "ccbSpriteHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbNodeCell_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbInnerBackGround_")) return bindMember(m_background, node, kSource);
  // The footer's name comes from a virtual call, which lets a derived list bind a differently
  // named node.
  if (isMemberName(name, footerName())) return bindMember(m_footer, node, kSource);
  return false;
}

bool CCBPartsAllEventStoryList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  return bindListMember(name, node);
}

void CCBPartsAllEventStoryList::setData(const std::vector<TAllEventStoryCellData>& rows) {
  if (!m_cellNode) return;
  m_cellNode->removeAllChildren();
  // The notice is a child of the list itself, not of m_cellNode, so the removal above does not
  // reach it.
  if (m_emptyLabel) {
    m_emptyLabel->removeFromParent();
    m_emptyLabel.reset(nullptr);
  }
  std::vector<CCBPartsAllEventStoryCell*> cells;
  float cellsHeight = 0;
  for (const TAllEventStoryCellData& row : rows) {
    CCBPartsAllEventStoryCell* cell = CCBPartsAllEventStoryCell::createFromCCB();
    if (!cell) continue;
    cell->setData(row);
    cell->setDelegate(this);
    // Gaps are counted only between cells that were really created; a row whose cell fails to load
    // leaves no hole.
    if (!cells.empty()) cellsHeight += kCellGap;
    cellsHeight += heightOf(cell);
    cells.push_back(cell);
  }
  const bool empty = cells.empty();
  if (m_header) m_header->setVisible(!empty);
  if (m_background) m_background->setVisible(!empty);
  if (m_footer) m_footer->setVisible(!empty);
  if (empty) {
    CCLabelTTF* label = CCLabelTTF::create(kEmptyText, "Helvetica-Bold", 12);
    label->setHorizontalAlignment(kCCTextAlignmentCenter);
    // An empty list is not resized: the notice is centred in whatever height the list has at this
    // moment, at x 160.
    label->setPosition(CCPoint(kWidth / 2, getContentSize().height / 2));
    addChild(label);
    m_emptyLabel.reset(label);
    return;
  }
  const float footer = heightOf(m_footer.get());
  const float header = heightOf(m_header.get());
  // Cells are placed downwards from the total height, so the first row is on top. Two cells of
  // height 60 give 60 + 3 + 60 = 123; the first lands at y 63 and the second at 0.
  float top = cellsHeight;
  for (CCBPartsAllEventStoryCell* cell : cells) {
    // With the anchor at the lower left corner, the position below is the cell's bottom edge.
    cell->setAnchorPoint(CCPoint(0, 0));
    top -= heightOf(cell);
    cell->setPosition(CCPoint(0, top));
    top -= kCellGap;
    m_cellNode->addChild(cell);
  }
  m_cellNode->setContentSize(CCSize(kWidth, cellsHeight));
  m_cellNode->setPosition(CCPoint(0, footer));
  // A nine-slice sprite is stretched through its preferred size, which keeps its corners
  // undistorted; another kind of node just gets the content size.
  if (auto* stretched = dynamic_cast<CCScale9Sprite*>(m_background.get())) {
    stretched->setPreferredSize(CCSize(kWidth, cellsHeight));
  } else if (m_background) {
    m_background->setContentSize(CCSize(kWidth, cellsHeight));
  }
  if (m_background) m_background->setPosition(CCPoint(0, footer));
  if (m_footer) m_footer->setPosition(CCPoint(0, 0));
  if (m_header) m_header->setPosition(CCPoint(0, footer + cellsHeight));
  // The height follows the rows, so read it only after setData: footer 10, cells 123 and header 20
  // make 153.
  setContentSize(CCSize(kWidth, footer + cellsHeight + header));
}

void CCBPartsAllEventStoryList::pressedNovel(int novelId) { tellNovel(novelId); }

void CCBPartsAllEventStoryList::pressedRelease(int novelId) { tellRelease(novelId); }

void CCBPartsAllEventStoryList::tellNovel(int novelId) {
  if (m_delegate) m_delegate->pressedNovel(novelId);
}

void CCBPartsAllEventStoryList::tellRelease(int novelId) {
  if (m_delegate) m_delegate->pressedRelease(novelId);
}
