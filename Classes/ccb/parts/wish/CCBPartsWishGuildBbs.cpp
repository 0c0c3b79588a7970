// @file The circle's message board inside the wish circle menu.
#include "Classes/ccb/parts/wish/CCBPartsWishGuildBbs.h"

#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBar.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBS.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the circle's board and keeps it in step with the server. The first entry places the list
// and the bar and asks for the first page; pulls, posts and confirmed deletions send further
// requests through GuildWork. Their answers come back as delegate calls that rebuild the table.
// m_request remembers what was asked, because the first page and an older page arrive in the same
// callback. For an older page, the rows and scroll position are saved before the request and
// joined with the answer.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishGuildBbs";
constexpr int kBarRaisedZOrder = 100;
}  // namespace

CCBPartsWishGuildBbs* CCBPartsWishGuildBbs::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishGuildBbs>(parent, reader);
}

CCBPartsWishGuildBbs* CCBPartsWishGuildBbs::createFromCCB() {
  return dynamic_cast<CCBPartsWishGuildBbs*>(Util::loadCustomParts(kLayout, CCBPartsWishGuildBbsBuilderLoader::loader()));
}

// Created here, so the other methods use m_work without a null check.
CCBPartsWishGuildBbs::CCBPartsWishGuildBbs() : m_work(std::make_unique<Work::GuildWork>()) {}

CCBPartsWishGuildBbs::~CCBPartsWishGuildBbs() {
  // The list and the bar are reference-counted and may outlive this node, so their pointers back
  // to it are cleared.
  m_work->setDelegate(nullptr);
  if (m_list) {
    m_list->setDelegate(nullptr);
    m_list->setCellDelegate(nullptr);
  }
  if (m_bar) m_bar->setDelegate(nullptr);
}

void CCBPartsWishGuildBbs::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  // The reader looks up loaders by class name, so both must be registered before it reaches the
  // nested parts.
  library->registerCCNodeLoader("CCBPartsListCommunityTopicBBS", CCBPartsListCommunityTopicBBSBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCommunityMessageBar", CCBPartsCommunityMessageBarBuilderLoader::loader());
}

bool CCBPartsWishGuildBbs::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTableViewContainer_")) return bindMember(m_list, node, kSource);
  if (isMemberName(name, "ccbPartsMessageBar_")) return bindMember(m_bar, node, kSource);
  return false;
}

void CCBPartsWishGuildBbs::onEnter() {
  CCNode::onEnter();
  // Set on each entry, ahead of the once-only part below.
  m_work->setDelegate(this);
  if (m_entered) return;
  // The bar's shift is relative and would add up on every entry; the first page is also not
  // requested again on a return.
  m_entered = true;
  const bool tall = ScreenConst::isTallScreen();
  if (tall && m_bar) m_bar->setPositionY(m_bar->getPositionY() - ScreenConst::kTallScreenShift);
  // Must be read before the request at the end of this method, which sends it.
  m_guildId = Work::GuildWork::getMyGuildIdByDb();
  if (m_list) {
    // On a tall screen the list starts 32 points lower (12 instead of 44) and is 64 points taller
    // (456 instead of 392).
    m_list->setPosition(CCPoint(0, tall ? kListYTall : kListY));
    m_list->setContentSize(CCSize(kListWidth, tall ? kListHeightTall : kListHeight));
    m_list->setDelegate(this);
    m_list->setCellDelegate(this);
    m_list->createTableView();
  }
  if (m_bar) {
    m_bar->setDelegate(this);
    // Above the list: raised past it, then settled just under the menu's own front nodes.
    m_bar->setZOrder(kBarRaisedZOrder);
    m_bar->setZOrder(kBarZOrder);
  }
  ApiRequestResGet();
}

void CCBPartsWishGuildBbs::setActive(bool active) {
  // Before createTableView has run there is no table, and the call has no effect.
  if (m_list && m_list->getTableView()) m_list->getTableView()->setTouchEnabled(active);
}

void CCBPartsWishGuildBbs::ApiRequestResGet() {
  // Set before the call, so that the answer finds the right kind however soon it comes.
  m_request = kRequestFirst;
  m_work->ApiRequestGuildBbsGet(m_guildId, 0);
}

void CCBPartsWishGuildBbs::ApiRequestResMoreLoad(int offset) {
  m_request = kRequestMore;
  m_work->ApiRequestGuildBbsGet(m_guildId, offset);
}

void CCBPartsWishGuildBbs::ApiRequestCreateRes(const std::string& text) {
  m_request = kRequestChange;
  m_work->ApiRequestGuildBbsCreate(m_guildId, 1, text, 0);
}

void CCBPartsWishGuildBbs::ApiRequestDeleteRes(const std::string& responseId) {
  m_request = kRequestChange;
  m_work->ApiRequestGuildBbsDelete(m_guildId, responseId);
}

void CCBPartsWishGuildBbs::updateRequest() {
  if (m_list) m_list->stopScrollBounuce();
  ApiRequestResGet();
}

void CCBPartsWishGuildBbs::moreLoadRequest(CCArray* rows, float offset) {
  // The rows are copied into an array of our own, which holds them until the answer arrives.
  m_keptRows.reset(CCArray::create());
  if (rows) m_keptRows->addObjectsFromArray(rows);
  m_keptOffset = offset;
  if (m_list) {
    m_list->stopScrollBounuce();
    if (m_list->getTableView()) m_savedOffsetY = m_list->getTableView()->getContentOffset().y;
  }
  // The number of rows already held is the offset of the next page: with 20 rows the request
  // starts at 20.
  ApiRequestResMoreLoad(rows ? static_cast<int>(rows->count()) : 0);
}

void CCBPartsWishGuildBbs::sendBtnClicked(std::string text) { ApiRequestCreateRes(text); }

void CCBPartsWishGuildBbs::deleteBtnClicked(std::string responseId) {
  // The popup's callback brings only the popup, so the id has to wait here for the answer to the
  // question.
  m_pendingDelete = responseId;
  WishPartsSupport::addToRunningScene(
      PopupUtil::doubleButtonPopup("はい", "いいえ", "本当に削除しますか？", PopupUtil::kSmallPopup, this), kTagDeletePopup);
}

void CCBPartsWishGuildBbs::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // The error popup shares this delegate; its tag, 31 instead of 30, keeps it from deleting
  // anything.
  if (!popup || popup->getTag() != kTagDeletePopup || m_pendingDelete.empty()) return;
  const std::string id = m_pendingDelete;
  // Cleared before the request goes out, so a second press finds an empty id and sends nothing.
  m_pendingDelete.clear();
  ApiRequestDeleteRes(id);
}

void CCBPartsWishGuildBbs::getGuildBbsResponseGet(Work::ApiGuildBbs board) {
  const eRequest request = m_request;
  m_request = kRequestNone;
  CCArray* rows = CCBPartsListCommunityTopicBBS::rowsOf(board);
  // Without kept rows the answer is treated as a first page and replaces the table.
  if (request == kRequestMore && m_keptRows) return moreLoadCreateTable(rows);
  if (m_bar) m_bar->clearMessage();
  createTable(rows);
}

void CCBPartsWishGuildBbs::getGuildBbsResponseCreate(Work::ApiGuildBbs board) {
  m_request = kRequestNone;
  if (m_bar) m_bar->clearMessage();
  reloadTable(CCBPartsListCommunityTopicBBS::rowsOf(board));
}

void CCBPartsWishGuildBbs::getGuildBbsResponseDelete(Work::ApiGuildBbs board) {
  m_request = kRequestNone;
  // Unlike the answer to a post, this one leaves the message bar alone, so text being typed
  // survives a deletion.
  reloadTable(CCBPartsListCommunityTopicBBS::rowsOf(board));
}

void CCBPartsWishGuildBbs::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  // Rows kept for a failed page load may remain, but the next first-page answer ignores them
  // because its request kind differs.
  m_request = kRequestNone;
  WishPartsSupport::addToRunningScene(
      PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, this), kTagErrorPopup);
}

void CCBPartsWishGuildBbs::createTable(CCArray* rows) {
  if (!m_list) return;
  m_list->setNextPageLoad(false, 0);
  m_list->setTableList(rows);
  m_list->reloadTableView();
  m_list->setOffsetMin();
}

void CCBPartsWishGuildBbs::moreLoadCreateTable(CCArray* rows) {
  CCArray* all = CCArray::create();
  all->addObjectsFromArray(m_keptRows.get());
  all->addObjectsFromArray(rows);
  // The joined array now holds the rows itself, so the kept copy can go, even when there is no
  // list.
  m_keptRows.reset();
  if (!m_list) return;
  m_list->setNextPageLoad(true, m_keptOffset);
  m_list->setTableList(all);
  m_list->reloadTableView();
  // The table's offset is measured from the bottom and the older rows are added there, so the
  // offset drops by their height to keep the same rows in view: saved at 20 with 240 points added,
  // it becomes -220.
  const float added = heightOf(rows);
  if (added > 0) {
    m_list->setOffset(m_savedOffsetY - added);
  } else {
    m_list->setOffsetMax();
  }
}

void CCBPartsWishGuildBbs::reloadTable(CCArray* rows) {
  createTable(rows);
  // Marked after createTable, so the flag is set on a list that already holds the changed rows.
  if (m_list) m_list->setReloadedAfterChange(true);
}

float CCBPartsWishGuildBbs::heightOf(CCArray* rows) const {
  float sum = 0;
  for (unsigned i = 0; rows && i < rows->count(); ++i) {
    auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(i));
    // A row without a "cellHeight" string counts as 0; "120" and "96.5" add up to 216.5, and a
    // null array gives 0.
    auto* height = row ? dynamic_cast<CCString*>(row->objectForKey("cellHeight")) : nullptr;
    if (height) sum += height->floatValue();
  }
  return sum;
}
