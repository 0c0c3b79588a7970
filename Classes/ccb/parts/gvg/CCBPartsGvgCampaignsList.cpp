// @file The guild-battle record list's content.
#include "Classes/ccb/parts/gvg/CCBPartsGvgCampaignsList.h"

#include <utility>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgCampaignsList.h"
#include "Classes/ccb/parts/gvg/GvgRecordPages.h"
#include "Classes/core/ScreenConst.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Loads the finished matches and shows them page by page in a small set of reused rows. Entering
// sends the request; the answer comes back through the work object's delegate, is stored, sets up
// the pager, builds the rows once and fills them. Turning a page refills the same rows from the
// stored list without a new request. An error answer leaves the scene instead.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgCampaignsList";
}

CCBPartsGvgCampaignsList* CCBPartsGvgCampaignsList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgCampaignsList>(parent, reader);
}

CCBPartsGvgCampaignsList::CCBPartsGvgCampaignsList() : m_work(std::make_unique<Work::GvgWork>()) {}

CCBPartsGvgCampaignsList::~CCBPartsGvgCampaignsList() {
  // Both hold this part as their delegate, and the pager may be retained elsewhere and outlive it;
  // clearing the pointers keeps them from calling a destroyed object.
  m_work->setDelegate(nullptr);
  if (m_pager) m_pager->setDelegate(nullptr);
}

void CCBPartsGvgCampaignsList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The layout contains a pager of a custom class, which the reader can build only if a loader is
  // registered under that class name before it gets to the node.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPager", CCBPartsPagerBuilderLoader::loader());
}

bool CCBPartsGvgCampaignsList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGvgCampaignsListCellNode_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbPartsPager_")) return bindMember(m_pager, node, kSource);
  return false;
}

void CCBPartsGvgCampaignsList::onEnter() {
  CCNode::onEnter();
  // Set before the request, so that the answer finds its receiver. This runs on every entry, so
  // coming back asks for the list again.
  m_work->setDelegate(this);
  m_work->ApiRequestHistoryList();
  if (m_pager) m_pager->setVisible(false);
}

void CCBPartsGvgCampaignsList::callbackGvgHistoryList(Work::APIGvgHistoryListParam param) {
  m_rows = std::move(param.gvgResultHistoryList);
  if (m_rows.empty()) {
    // The notice belongs to the scene's layout, the scroll view's parent.
    CCNode* scroll = getParent();
    // The scroll view or its parent may be missing, for instance while the part is detached; then
    // no notice is shown. The return below skips the pager and the rows.
    CCNode* sceneRoot = scroll ? scroll->getParent() : nullptr;
    CCNode* notice = sceneRoot ? sceneRoot->getChildByTag(GvgRecordPages::kEmptyNoticeTag) : nullptr;
    if (notice) notice->setVisible(true);
    return;
  }
  // The order matters: updatePager sets the page that updateCellList reads, and until makeRows has
  // run getRow finds no rows to fill.
  updatePager(m_rows.size(), 1);
  makeRows();
  updateCellList();
}

void CCBPartsGvgCampaignsList::updatePager(size_t count, int page) {
  // Set ahead of the pager check, so the rows can be filled even in a layout without a pager.
  m_currentPage = GvgRecordPages::startPage(page);
  if (!m_pager) return;
  m_pager->setMaxPage(GvgRecordPages::pageCount(count));
  m_pager->setPage(m_currentPage);
  m_pager->setVisible(true);
  m_pager->setDelegate(this);
}

void CCBPartsGvgCampaignsList::makeRows() {
  // Entering again brings another answer; without the flag it would add a second set of rows and
  // shift the pager and children once more. If the row node is missing, the flag stays unset and
  // nothing is laid out.
  if (m_rowsMade || !m_cellNode) return;
  m_rowsMade = true;
  auto* scroll = dynamic_cast<CCScrollView*>(getParent());
  // Outside a scroll view the part's own height stands in.
  m_scrollHeight = scroll ? scroll->getViewSize().height : getContentSize().height;
  GvgRecordPages::RowsInput input;
  std::vector<CCBPartsCellGvgCampaignsList*> made;
  for (int tag : GvgRecordPages::creationTags()) {
    CCBPartsCellGvgCampaignsList* row = CCBPartsCellGvgCampaignsList::createFromCCB();
    if (!row) continue;
    row->setTag(tag);
    row->setVisible(false);
    // Heights and rows are collected together, so rowPositions[i] belongs to made[i] even when a
    // row could not be created and was skipped.
    input.rowHeights.push_back(row->getContentSize().height);
    made.push_back(row);
  }
  input.pagerHeight = m_pager ? m_pager->getContentSize().height : 0.0f;
  input.scrollHeight = m_scrollHeight;
  input.tallScreen = ScreenConst::isTallScreen();
  const GvgRecordPages::RowsGeometry geometry = GvgRecordPages::layoutRows(input);
  for (size_t i = 0; i < made.size(); ++i) {
    made[i]->setPosition(geometry.rowPositions[i]);
    m_cellNode->addChild(made[i]);
  }
  // Comes before the shift below, which moves the pager as well if it is a direct child.
  if (m_pager) m_pager->setPositionY(m_pager->getPositionY() - m_pager->getContentSize().height / 2);
  setContentSize(CCSize(getContentSize().width, m_scrollHeight));
  CCArray* children = getChildren();
  // Moves the direct children by the shift computed for the new height. The child array can be
  // null, hence the test in the loop condition.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    if (child) child->setPositionY(child->getPositionY() + geometry.childShift);
  }
}

CCBPartsCellGvgCampaignsList* CCBPartsGvgCampaignsList::getRow(int index) const {
  if (!m_cellNode) return nullptr;
  return dynamic_cast<CCBPartsCellGvgCampaignsList*>(m_cellNode->getChildByTag(GvgRecordPages::kFirstRowTag + index));
}

void CCBPartsGvgCampaignsList::updateCellList() {
  for (int row = 0; row < GvgRecordPages::kRowsPerPage; ++row) {
    CCBPartsCellGvgCampaignsList* cell = getRow(row);
    if (!cell) continue;
    // A negative index means this row has no match on the page. With four matches and three rows a
    // page, page 2 fills one row and hides the other two, which may still hold data from page 1.
    const int index = GvgRecordPages::entryIndex(m_currentPage, row, m_rows.size());
    cell->setVisible(index >= 0);
    if (index >= 0) cell->setData(m_rows[static_cast<size_t>(index)]);
  }
}

void CCBPartsGvgCampaignsList::pagerPageChanged(CCNode* /*pager*/, int page) {
  // The pager reports the new page but is told here to display it; m_currentPage must change
  // before the rows are refilled.
  if (m_pager) m_pager->setPage(page);
  m_currentPage = page;
  updateCellList();
}

void CCBPartsGvgCampaignsList::callbackGvgError(int /*resultCode*/, std::string message) {
  // The result code is not used; the message goes to the error scene change, with event top as the
  // scene id.
  SceneManager::getInstance()->changeSceneForError(message, kSceneIdEventTop, kErrorTitle);
}
