// @file The unopened gifts of the gift box, page by page.
#include "Classes/ccb/parts/container/CCBPartsContainerGiftPopup.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/CCBPartsCellGiftTop.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/list/CCBPartsListTemplateTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/StringData.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftTop;

namespace {

// Shows the unopened gifts as table rows and fetches further pages on demand. The owner supplies
// the first rows and the total. Touching the extra row at the end sends a request through the gift
// work object, and its answer replaces rows and total before applyAnswer resizes and reloads the
// table. The table is built on entering the scene, once the layout has bound the scroll node. A
// subclass changes what is fetched and shown through requestPage, noRowText, applyAnswer and
// keepsPosition.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerGiftPopup";
const char* const kClose = "閉じる";
const char* const kNoItems = "受け取り可能なアイテムがありません。";
constexpr int kNetworkErrorText = 85;

void showPopup(CCBPartsPopupMaster* popup) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}

}  // namespace

CCBPartsContainerGiftPopup* CCBPartsContainerGiftPopup::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerGiftPopup>(parent, reader);
}

CCBPartsContainerGiftPopup* CCBPartsContainerGiftPopup::createFromCCB() {
  return dynamic_cast<CCBPartsContainerGiftPopup*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerGiftPopupBuilderLoader::loader()));
}

CCBPartsContainerGiftPopup::CCBPartsContainerGiftPopup() : m_giftWork(std::make_unique<Work::GiftWork>()) {
  // The array exists from the start because the table callbacks call count() on it without a null
  // check.
  m_giftDictionaries.reset(CCArray::create());
}

// The table may outlive this object if something else retains it, so both links back are cut here.
// The scroll node member is released only after this body, so a table that is still its child is
// alive at this point.
CCBPartsContainerGiftPopup::~CCBPartsContainerGiftPopup() {
  if (!m_tableView) return;
  m_tableView->setDataSource(nullptr);
  m_tableView->setDelegate(nullptr);
}

bool CCBPartsContainerGiftPopup::init() { return CCNode::init(); }

void CCBPartsContainerGiftPopup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThreeTabs", CCBPartsThreeTabsBuilderLoader::loader());
}

bool CCBPartsContainerGiftPopup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbScrollNode_")) {
    return Zorvik::CCB::Parts::bindMember(m_scrollNode, node, kSource);
  }
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbLabelNoRow_")) {
    return Zorvik::CCB::Parts::bindMember(m_labelNoRow, node, kSource);
  }
  return false;
}

void CCBPartsContainerGiftPopup::onEnter() {
  CCNode::onEnter();
  // A node can enter a scene more than once; the check keeps the first table and its position.
  // Lower priority values get touches first, so the +1 puts the table behind the popup's
  // foreground controls.
  if (!m_tableView) createTable(Util::getPopupForegroundToucnPriority() + 1);
}

void CCBPartsContainerGiftPopup::createTable(int touchPriority) {
  if (!m_scrollNode || m_tableView) return;
  m_tableView = CCBPartsListTemplateTableView::create(this, m_scrollNode->getContentSize());
  if (!m_tableView) return;
  m_tableView->setDelegate(this);
  m_tableView->setAnchorPoint(ccp(0, 0));
  m_tableView->setPosition(ccp(0, 0));
  // Puts index 0 at the top, which places the "more" row, the last index, below the gifts.
  m_tableView->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_tableView->setTouchPriority(touchPriority);
  // The scroll node's reference keeps the table alive; m_tableView itself is a plain pointer.
  m_scrollNode->addChild(m_tableView);
  m_tableView->reloadData();
}

CCTableView* CCBPartsContainerGiftPopup::getTableView() const { return m_tableView; }

// The array is copied but its dictionaries are shared. With its own array, the row count cannot
// change between reloads when the source list does. Null gives an empty list, never a null array.
void CCBPartsContainerGiftPopup::setGiftDictionaries(CCArray* dictionaries) {
  CCArray* copy = CCArray::create();
  if (dictionaries) copy->addObjectsFromArray(dictionaries);
  m_giftDictionaries.reset(copy);
}

// ---- the table ----

unsigned int CCBPartsContainerGiftPopup::numberOfCellsInTableView(CCTableView* /*table*/) {
  const unsigned int count = m_giftDictionaries->count();
  if (count == 0) return 0;
  // One extra cell stands for the "more" row while gifts remain: 20 loaded of 45 gives 21 cells,
  // 45 of 45 gives 45. An empty list has no such row, whatever the total says.
  return static_cast<int>(count) < m_totalCount ? count + 1 : count;
}

CCSize CCBPartsContainerGiftPopup::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // With 20 gifts, indexes 0 to 19 get the gift height and index 20 the "more" height.
  return CCSize(kRowWidth, idx < m_giftDictionaries->count() ? kGiftRowHeight : kMoreRowHeight);
}

CCTableViewCell* CCBPartsContainerGiftPopup::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  if (idx >= m_giftDictionaries->count()) return moreRow(table);
  return giftRow(table, idx);
}

CCTableViewCell* CCBPartsContainerGiftPopup::moreRow(CCTableView* table) {
  CCTableViewCell* row = table->dequeueCell();
  // Gift rows and the "more" row share one reuse pool, so the child's tag tells which kind was
  // dequeued. A row of the other kind is emptied and refilled below.
  if (row && row->getChildByTag(kMoreCellTag)) return row;
  if (!row) row = CCTableViewCell::create();
  row->removeAllChildrenWithCleanup(true);
  if (CCNode* more = Util::loadParts("CCBPartsCellMoreLoad")) {
    more->setTag(kMoreCellTag);
    row->addChild(more);
  }
  return row;
}

CCTableViewCell* CCBPartsContainerGiftPopup::giftRow(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table->dequeueCell();
  if (!row) row = CCTableViewCell::create();
  auto* cell = dynamic_cast<CCBPartsCellGiftTop*>(row->getChildByTag(kGiftCellTag));
  if (!cell) {
    row->removeAllChildrenWithCleanup(true);
    cell = CCBPartsCellGiftTop::createFromCCB();
    // The table still gets a valid, empty row when the cell's layout cannot be loaded.
    if (!cell) return row;
    cell->setTag(kGiftCellTag);
    row->addChild(cell);
  }
  // Set on every pass, since a reused cell still holds the data of the gift it showed before.
  cell->setData(dynamic_cast<CCDictionary*>(m_giftDictionaries->objectAtIndex(idx)));
  cell->setOwnerPopup(m_ownerPopup);
  return row;
}

void CCBPartsContainerGiftPopup::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  // Only an index past the last gift is the "more" row; touches on gifts end here.
  if (!cell || cell->getIdx() < m_giftDictionaries->count() || !m_ownerPopup) return;
  if (!m_giftWork) {
    CCLog("Assert failed: assert");
    return;
  }
  // Must be set before the request goes out, so that the answer continues the list instead of
  // replacing it.
  m_giftWork->setApiResultContinueFlg(true);
  requestPage(loadedCount());
  // Stays up until one of the three answer callbacks hides it.
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

unsigned CCBPartsContainerGiftPopup::loadedCount() const {
  // The service's own list once it has fetched a page, the popup's rows before.
  const int own = m_giftWork ? m_giftWork->getGiftNum() : 0;
  // For example, 20 rows handed in and nothing fetched gives 20; once the work object holds 40
  // gifts it gives 40.
  return static_cast<unsigned>(own > 0 ? own : static_cast<int>(m_giftDictionaries->count()));
}

void CCBPartsContainerGiftPopup::requestPage(unsigned offset) { m_giftWork->ApiRequestUnreceivedAll(offset, this); }

void CCBPartsContainerGiftPopup::reloadTable() {
  if (!m_tableView) return;
  if (!keepsPosition() || numberOfCellsInTableView(m_tableView) == 0) {
    m_tableView->reloadData();
    return;
  }
  // Size and offset must be read before the reload changes them.
  const CCSize before = m_tableView->getContentSize();
  const CCPoint offset = m_tableView->getContentOffset();
  m_tableView->reloadData();
  const float growth = m_tableView->getContentSize().height - before.height;
  // The offset is measured from the bottom of the content, so rows added below push the seen ones
  // up unless it is lowered by the growth. Going from 20 to 40 gifts, each time with a "more" row,
  // grows the height from 2264 to 4464, so an offset of 0 becomes -2200 and the same rows stay in
  // view.
  if (growth > 0) m_tableView->setContentOffset(ccp(offset.x, offset.y - growth), false);
}

void CCBPartsContainerGiftPopup::sizeTable(float height) {
  if (!m_tableView || !m_scrollNode) return;
  m_tableView->setViewSize(CCSize(m_scrollNode->getContentSize().width, height));
}

// ---- answers ----

const char* CCBPartsContainerGiftPopup::noRowText() const { return kNoItems; }

void CCBPartsContainerGiftPopup::applyAnswer() {
  Data::GameDataManager::sharedManager()->setGiftListGameData({ Network::ApiRequestGenerator::kGiftTabAll, 0 });
  // The height is set first, so the reload and the restored offset work with the final view size.
  sizeTable(kTableHeight);
  reloadTable();
}

void CCBPartsContainerGiftPopup::ApiConnectResponse() {
  // Hidden before the check below, so that an early return cannot leave the indicator up.
  SceneManager::getInstance()->hideLoadingIndicator();
  if (!m_giftWork) {
    CCLog("Assert failed: assert");
    return;
  }
  // Rows and total must both be replaced before applyAnswer, because the reload derives the cell
  // count from the two together.
  setGiftDictionaries(m_giftWork->getIUserGiftArray());
  m_totalCount = m_giftWork->getUnreceiveCount();
  if (m_labelNoRow) {
    if (m_totalCount == 0) m_labelNoRow->setString(noRowText());
    m_labelNoRow->setVisible(m_totalCount == 0);
  }
  applyAnswer();
}

void CCBPartsContainerGiftPopup::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  if (!m_giftWork) CCLog("Assert failed: assert");
  // Without an answer or a message the popup still opens, with empty text. Rows and total stay as
  // they were.
  const CCString* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  showPopup(PopupUtil::singleButtonPopup(kClose, message ? message->getCString() : "", PopupUtil::kSmallPopup, nullptr));
}

void CCBPartsContainerGiftPopup::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  if (!m_giftWork) CCLog("Assert failed: assert");
  showPopup(PopupUtil::singleButtonPopup(kClose, getStringDataForNetworkAPI(kNetworkErrorText),
                                         PopupUtil::kLargeHeaderPopup, nullptr));
}
