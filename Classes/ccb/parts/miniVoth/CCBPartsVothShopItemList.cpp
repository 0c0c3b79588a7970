// @file The mini shop and the character invitations.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"

#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemGimmickCharacterContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopBuyContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopCharaContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniCharaCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniItemCell.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "Classes/ccb/parts/miniVoth/VothShopListRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/network/ApiInformation.h"
#include "data/user/IUserMinivothMoney.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/CCBReader.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one of two shop lists in a paged table and carries a tap on an article through its popups
// to a purchase request. updateList picks the list, builds its entries, sorts them and reloads the
// table, whose rows are then filled from the current page. A tap stores the chosen article in
// members, and each popup's tag tells the button callbacks which step comes next. Items pass
// through a count popup and a question, invitations through a question alone. The shop work
// reports back through the Api methods, and a successful answer rebuilds the list.
const char* const kSource = "CCBPartsVothShopItemList";

// Detaches the row's child with this tag, if there is one. Both row fillers call it before adding,
// so that a reused row does not keep the other kind of content.
void removeTagged(CCNode* row, int tag) {
  if (CCNode* child = row->getChildByTag(tag)) child->removeFromParent();
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The my-page log keys of the two lists: when the player last saw them.
constexpr int kItemLogType = 10;
// These are log keys, not shop types: key 9 marks the character list here, while shop type 9 sells
// the items.
constexpr int kCharacterLogType = 9;

// Stores the current JST time under the list's key. The next build of the character list compares
// against this time, so it must be written after the entries are made.
void recordSeen(int logType) {
  OMyPageLogTime row;
  row.logType = logType;
  row.logDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(row);
}

// False when the list was never seen.
bool lastSeen(int logType, long* out) {
  // On false, *out is left untouched, so the caller has to test the result and not the time.
  const OMyPageLogTime* row = Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(logType);
  if (!row) return false;
  *out = row->logDatetime;
  return true;
}

// The row starts zeroed, so coins and medals read as 0 if the call fills nothing in. The amounts
// are fetched anew on each call, which is why labels and cells show the new balance after a
// purchase.
IUserMinivothMoney money() {
  IUserMinivothMoney row {};
  MiniVothUtil::getMinivothMoney(&row);
  return row;
}

// Puts the popup on the running scene, not under this list. The tag is what
// pressedPopupPositiveButton and pressedPopupNeutralButton switch on, so a popup that leads to a
// further step needs its own tag; 0 is used where no step follows. A null popup or a missing scene
// is logged and nothing opens.
void addToScene(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return engine::errorLine("CCBPartsVothShopItemList: the popup cannot be read");
  popup->setTag(tag);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return engine::errorLine("CCBPartsVothShopItemList: no running scene for the popup");
  scene->addChild(popup);
}

// The typed null means that no delegate hears the button, so closing the message starts no further
// step in this list.
void showMessage(const char* button, const char* text) {
  addToScene(PopupUtil::singleButtonPopup(button, text, PopupUtil::kSmallPopup,
                                          static_cast<CCBPartsPopupMasterDelegate*>(nullptr)),
             0);
}

}  // namespace

CCBPartsVothShopItemList* CCBPartsVothShopItemList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothShopItemList>(parent, reader);
}

CCBPartsVothShopItemList* CCBPartsVothShopItemList::createFromCCB() {
  return dynamic_cast<CCBPartsVothShopItemList*>(
      Util::loadCustomParts(kLayout, CCBPartsVothShopItemListBuilderLoader::loader()));
}

// The constructor and destructor are defined here because the header only forward-declares
// Work::ShopWork, and std::unique_ptr needs the complete type to destroy it.
CCBPartsVothShopItemList::CCBPartsVothShopItemList() : m_shopWork(std::make_unique<Work::ShopWork>()) {}

CCBPartsVothShopItemList::~CCBPartsVothShopItemList() {
  // The manager's delegate is cleared only while it is still this list, so that one set later by
  // another object is kept.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  if (!m_table) return;
  // The table is also held as a child of m_nodeTable and can outlive this destructor's body. Both
  // of its pointers back to the list are cleared so that it cannot call a destroyed object.
  m_table->setDataSource(nullptr);
  m_table->setDelegate(nullptr);
}

void CCBPartsVothShopItemList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Being the delegate is what brings completedAnimationSequenceNamed, and with it the list's
  // removal after "out".
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsVothShopItemList::playOutAnime() {
  // Without an animation manager no timeline runs, so no end is reported and the list stays under
  // its parent.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("out");
}

void CCBPartsVothShopItemList::completedAnimationSequenceNamed(const char* name) {
  // Leaving the parent may release the last reference and destroy this list, so no member may be
  // touched after this call.
  if (name && std::string(name) == "out") removeFromParent();
}

SEL_CCControlHandler CCBPartsVothShopItemList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors aimed at another object are left to it. The names carry the trailing colon, and one
  // that matches no branch resolves to null.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedSort:")) return cccontrol_selector(&CCBPartsVothShopItemList::pressedSort);
  if (isMemberName(name, "shopHelpClicked:")) return cccontrol_selector(&CCBPartsVothShopItemList::shopHelpClicked);
  if (isMemberName(name, "inviteHelpClicked:")) return cccontrol_selector(&CCBPartsVothShopItemList::inviteHelpClicked);
  return nullptr;
}

bool CCBPartsVothShopItemList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeTableView_")) return bindMember(m_nodeTable, node, kSource);
  if (isMemberName(name, "ccbNodeHeader_")) return bindMember(m_nodeHeader, node, kSource);
  if (isMemberName(name, "ccbNodeCondition_")) return bindMember(m_nodeCondition, node, kSource);
  if (isMemberName(name, "ccbLabelSort_")) return bindMember(m_labelSort, node, kSource);
  if (isMemberName(name, "ccbNodeNavi_")) return bindMember(m_nodeNavi, node, kSource);
  if (isMemberName(name, "ccbNodeMedal_")) return bindMember(m_nodeMedal, node, kSource);
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbLabelMedal_")) return bindMember(m_labelMedal, node, kSource);
  if (isMemberName(name, "ccbLabelNoChara_")) return bindMember(m_labelNoChara, node, kSource);
  if (isMemberName(name, "ccbCtlBtnShopHelp_")) return bindMember(m_btnShopHelp, node, kSource);
  if (isMemberName(name, "ccbCtlBtnTapGuard_")) return bindMember(m_btnTapGuard, node, kSource);
  if (isMemberName(name, "ccbCtlBtnsort_")) return bindMember(m_btnSort, node, kSource);
  return false;
}

// Tall screens give the table the extra height and lift the parts above it.
void CCBPartsVothShopItemList::onEnter() {
  CCNode::onEnter();
  // onEnter runs again whenever the node re-enters a scene. The check on m_table keeps the
  // tall-screen shifts below from being added a second time; without it the header would rise by
  // another 64 on each entry.
  if (m_table || !m_nodeTable) return;
  if (ScreenConst::isTallScreen()) {
    const CCSize size = m_nodeTable->getContentSize();
    m_nodeTable->setContentSize(CCSize(size.width, size.height + kTallScreenExtra));
    for (CCNode* node : { m_nodeHeader.get(), m_nodeMedal.get(), m_nodeNavi.get() }) {
      if (node) node->setPositionY(node->getPositionY() + kTallScreenExtra);
    }
    if (m_labelNoChara) m_labelNoChara->setPositionY(m_labelNoChara->getPositionY() - kTallScreenExtra / 2);
  }
  // The header's buttons and the tap guard answer just after the popups.
  for (CCControlButton* button : { m_btnShopHelp.get(), m_btnTapGuard.get(), m_btnSort.get() }) {
    if (button) button->setTouchPriority(Util::getPopupToucnPriority() + 1);
  }
  m_table.reset(CCTableView::create(this, m_nodeTable->getContentSize()));
  if (!m_table) return;
  m_table->setDelegate(this);
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setBounceable(false);
  m_table->setTouchEnabled(true);
  m_nodeTable->addChild(m_table.get());
  // updateList may have run before the table existed, when its layout and reload had no table to
  // act on. Repeating both here gives the new table its size and rows.
  layoutTable();
  m_table->reloadData();
}

void CCBPartsVothShopItemList::updateList(int type) {
  if (type != kListItem && type != kListCharacter) {
    return engine::errorLine(engine::formatLine("Assert failed: eListType=%dが規定外です", type));
  }
  // The type is stored first because sortTitle, sortList and listSize all read it. The bars are
  // shown or hidden before layoutTable, which measures only the visible ones, and the entries are
  // built before they are sorted and loaded into the table.
  m_listType = type;
  const bool items = type == kListItem;
  show(m_nodeNavi.get(), !items);
  show(m_nodeMedal.get(), !items);
  show(m_btnShopHelp.get(), items);
  if (m_labelTitle) m_labelTitle->setString(items ? kItemTitle : kCharacterTitle);
  if (m_labelSort) m_labelSort->setString(sortTitle().c_str());
  layoutTable();
  createArticleList(items ? VothShopListRules::kMiniShopType : VothShopListRules::kInvitationShopType);
  sortList();
  reloadTable();
  // Comes after createArticleList, which reads the previous time for the character list. Recorded
  // earlier, the entries would be compared with this very moment instead of the player's last
  // visit.
  recordSeen(items ? kItemLogType : kCharacterLogType);
  if (m_labelMedal) m_labelMedal->setString(engine::formatLine("%d枚", money().miniCharaMedal).c_str());
}

std::string CCBPartsVothShopItemList::sortTitle() const {
  // m_sortIndex counts from 0 as the picker does, while the sort types count from 1: index 0 is
  // type 1, and the last item index, 11, is type 12. sortList makes the same shift.
  const int type = m_sortIndex + 1;
  if (m_listType == kListItem) {
    return ScopedVothSort::getTileTextShopItemSort(static_cast<ScopedVothSort::eVothShopItemSortType>(type));
  }
  return ScopedVothSort::getTileTextShopCharacterSort(static_cast<ScopedVothSort::eVothShopCharaSortType>(type));
}

void CCBPartsVothShopItemList::sortList() {
  const int type = m_sortIndex + 1;
  if (m_listType == kListItem) {
    return ScopedVothSort::sortTVothShopItemInfo(m_items, static_cast<ScopedVothSort::eVothShopItemSortType>(type));
  }
  ScopedVothSort::sortTVothShopCharaInfo(m_characters, static_cast<ScopedVothSort::eVothShopCharaSortType>(type));
}

// The table starts at 320 x 335; a visible navigation and medal bar take their height from it.
void CCBPartsVothShopItemList::layoutTable() {
  // All positions are computed from fixed starting values, so repeated calls do not add up. For
  // example, a visible navigation of height 40 and a medal bar of 30 leave 335 - 40 - 30 = 265 for
  // the table, put the condition at -50 and the medal bar at 296. A tall screen adds 64 to each:
  // 329, 14 and 360.
  float height = kTableHeight;
  CCPoint condition(160, -10);
  CCPoint medal(160, 336);
  if (m_nodeNavi && m_nodeNavi->isVisible()) {
    const float naviHeight = m_nodeNavi->getContentSize().height;
    height -= naviHeight;
    condition.y -= naviHeight;
    medal.y -= naviHeight;
  }
  if (m_nodeMedal && m_nodeMedal->isVisible()) height -= m_nodeMedal->getContentSize().height;
  if (ScreenConst::isTallScreen()) {
    height += kTallScreenExtra;
    condition.y += kTallScreenExtra;
    medal.y += kTallScreenExtra;
  }
  if (m_nodeCondition) m_nodeCondition->setPosition(condition);
  if (m_nodeMedal) m_nodeMedal->setPosition(medal);
  if (m_table) m_table->setViewSize(CCSize(kTableWidth, height));
}

void CCBPartsVothShopItemList::reloadTable() {
  if (m_table) m_table->reloadData();
}

unsigned int CCBPartsVothShopItemList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(getRowCount());
}

bool CCBPartsVothShopItemList::isPagerRow(unsigned int idx) const {
  // The pager is the last row: with 11 rows it is index 10. An empty list has 0 rows, so no index
  // matches.
  return static_cast<int>(idx) + 1 == getRowCount();
}

CCSize CCBPartsVothShopItemList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  if (isPagerRow(idx)) return CCSize(kTableWidth, kPagerRowHeight);
  if (m_listType == kListItem) return CCSize(kTableWidth, CCBPartsVothShopMiniItemCell::kHeight);
  return CCSize(kTableWidth, CCBPartsVothShopMiniCharaCell::kHeight);
}

CCTableViewCell* CCBPartsVothShopItemList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // A dequeued row may come from an article, from the pager or from the other list type. The two
  // fill methods therefore clear what does not belong and set all data again.
  CCTableViewCell* row = table->dequeueCell();
  if (!row) row = CCTableViewCell::create();
  if (!row) return nullptr;
  if (isPagerRow(idx)) {
    fillPagerRow(row);
  } else {
    // The row number is relative to the page; articleIndexAt turns it into an index into the whole
    // sorted list.
    fillArticleRow(row, VothShopListRules::articleIndexAt(m_currentPage, static_cast<int>(idx)));
  }
  return row;
}

// A row keeps its cell under tag 10 while the kind fits; the pager row holds only the pager.
void CCBPartsVothShopItemList::fillArticleRow(CCTableViewCell* row, int index) {
  removeTagged(row, kPagerTag);
  CCNode* kept = row->getChildByTag(kCellTag);
  const int miniCoin = money().miniCoin;
  const int medals = money().miniCharaMedal;
  if (m_listType == kListItem) {
    // The cast gives null both for a row without a cell and for one still holding a character cell
    // from the other list. Either way the old child is removed first, so that tag 10 names a
    // single child, and a new cell is centred in the 320-wide row.
    auto* cell = dynamic_cast<CCBPartsVothShopMiniItemCell*>(kept);
    if (!cell) {
      removeTagged(row, kCellTag);
      cell = CCBPartsVothShopMiniItemCell::createFromCCB();
      if (!cell) return;
      cell->setPositionX((kTableWidth - CCBPartsVothShopMiniItemCell::kWidth) / 2);
      row->addChild(cell, 0, kCellTag);
    }
    cell->setDelegate(this);
    cell->setData(m_items[static_cast<size_t>(index)], miniCoin);
    return;
  }
  auto* cell = dynamic_cast<CCBPartsVothShopMiniCharaCell*>(kept);
  if (!cell) {
    removeTagged(row, kCellTag);
    cell = CCBPartsVothShopMiniCharaCell::createFromCCB();
    if (!cell) return;
    cell->setPositionX((kTableWidth - CCBPartsVothShopMiniCharaCell::kWidth) / 2);
    row->addChild(cell, 0, kCellTag);
  }
  // The delegate and data are set for kept cells too, since a reused cell still shows the article
  // of its former row.
  cell->setDelegate(this);
  cell->setData(m_characters[static_cast<size_t>(index)], medals);
}

void CCBPartsVothShopItemList::fillPagerRow(CCTableViewCell* row) {
  removeTagged(row, kCellTag);
  auto* pager = dynamic_cast<CCBPartsPager*>(row->getChildByTag(kPagerTag));
  if (!pager) {
    pager = dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader()));
    if (!pager) return engine::errorLine("CCBPartsVothShopItemList: the pager cannot be read");
    row->addChild(pager, 0, kPagerTag);
  }
  pager->setVisibleType(CCBPartsPager::kVisibleTypePageButton);
  // The page count can change with each rebuild, so a kept pager gets the maximum and the current
  // page again.
  pager->setMaxPage(m_pageCount);
  pager->setPage(m_currentPage);
  pager->setDelegate(this);
}

int CCBPartsVothShopItemList::listSize() const {
  return static_cast<int>(m_listType == kListItem ? m_items.size() : m_characters.size());
}

int CCBPartsVothShopItemList::getRowCount() const { return VothShopListRules::rowCount(listSize(), m_currentPage); }

void CCBPartsVothShopItemList::createArticleList(int shopType) {
  // Both lists are emptied, so that only the kind being built holds entries. listSize below goes
  // by m_listType, so shopType must be the one that belongs to the current list type, as
  // updateList ensures.
  m_items.clear();
  m_characters.clear();
  m_shopWork->initialize(shopType);
  const VothShopListRules::Source source = VothShopListRules::defaultSource(shopType);
  if (shopType == VothShopListRules::kMiniShopType) {
    m_items = VothShopListRules::itemEntriesOf(m_shopWork->getMShopArticleList(), source);
  } else {
    std::vector<int> owned;
    // Collects the ids of the characters the player already has; characterEntriesOf takes them
    // along with the last visit.
    for (const Data::TVothCharaInfo& chara : MiniVothUtil::getTVothCharaInfoList()) {
      owned.push_back(chara.mMinivothCharacter.characterId);
    }
    long seen = 0;
    const bool hasSeen = lastSeen(kCharacterLogType, &seen);
    m_characters = VothShopListRules::characterEntriesOf(m_shopWork->getMShopArticleList(), source, owned, hasSeen, seen);
  }
  show(m_labelNoChara.get(), shopType == VothShopListRules::kInvitationShopType && m_characters.empty());
  m_pageCount = VothShopListRules::pageCount(listSize());
  // A rebuild can shorten the list, so the stored page is brought back into the new page range
  // before the table asks for rows.
  m_currentPage = VothShopListRules::clampPage(m_currentPage, m_pageCount);
}

void CCBPartsVothShopItemList::pagerPageChanged(CCNode* /*pager*/, int page) {
  // A report of the page already shown is ignored and costs no reload.
  if (page == m_currentPage) return;
  m_currentPage = VothShopListRules::clampPage(page, m_pageCount);
  reloadTable();
}

void CCBPartsVothShopItemList::pickerClose(CCString* value, int index) {
  // Choosing the current order again changes nothing. Otherwise the entries are sorted in place
  // and the current page number is kept, so the same page shows different articles.
  if (index == m_sortIndex) return;
  m_sortIndex = index;
  if (m_labelSort && value) m_labelSort->setString(value->getCString());
  sortList();
  reloadTable();
}

// Only in the room scene; elsewhere the button does nothing.
void CCBPartsVothShopItemList::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const bool items = m_listType == kListItem;
  CCArray* titles = CCArray::create();
  const int count = items ? kItemSortCount : kCharacterSortCount;
  // The titles are added in type order, 1 to 12 for items or 1 to 11 for characters. The picker's
  // index is later used as type - 1, so adding them in another order would label the wrong sort.
  for (int type = 1; type <= count; ++type) {
    titles->addObject(CCString::create(
        items ? ScopedVothSort::getTileTextShopItemSort(static_cast<ScopedVothSort::eVothShopItemSortType>(type))
              : ScopedVothSort::getTileTextShopCharacterSort(static_cast<ScopedVothSort::eVothShopCharaSortType>(type))));
  }
  VothRoomHooks::openPicker(titles, m_sortIndex, this);
}

void CCBPartsVothShopItemList::shopHelpClicked(CCObject* /*sender*/, CCControlEvent /*event*/) { openHelp(kShopHelpKind); }

void CCBPartsVothShopItemList::inviteHelpClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  openHelp(kInviteHelpKind);
}

void CCBPartsVothShopItemList::openHelp(int kind) {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kind, 0);
  addToScene(PopupUtil::webviewPopup(kHelpTitle, url ? url : "", nullptr, nullptr), kHelpPopupTag);
}

void CCBPartsVothShopItemList::pressedBuyButton(int shopArticleId, int minivothItemId) {
  // While a request is out the tap is dropped before the ids are stored, so the purchase under way
  // keeps its article.
  if (m_requestRunning) return;
  m_shopArticleId = shopArticleId;
  m_itemId = minivothItemId;
  openCheck();
}

// "購入する", "キャンセル" and the item's characters, the last blue when it has any, else off.
void CCBPartsVothShopItemList::openCheck() {
  using Type = PopupMasterTypes::PopupButtonType;
  CCBPartsPopupMaster* popup =
      PopupUtil::tripleButtonPopup(kBuyButton, kCancelButton, kCharactersButton, "", PopupUtil::kSmallPopup, this);
  // The third button depends on m_itemId alone, which stays stored, so the popup can be rebuilt
  // when the player returns from the characters.
  MiniVothPopup::setCharactersButton(popup, Type::kNeutral, m_itemId, true);
  if (popup) {
    float oldHeight = 0;
    if (CCBPartsPopupItemBuyContainer* panel = createBuyPanel(&oldHeight)) {
      popup->setContainer(panel);
      // Placed after the popup has scrolled its content to the top, which moves the content.
      panel->setPosition(CCPoint(0, kBuyPanelHeight - oldHeight));
    }
  }
  addToScene(popup, kCheckPopupTag);
}

// The count panel of the chosen article, sized for the check popup, with the height its layout
// gave it in `oldHeight`; null without the article.
CCBPartsPopupItemBuyContainer* CCBPartsVothShopItemList::createBuyPanel(float* oldHeight) const {
  for (const Data::TVothShopItemInfo& entry : m_items) {
    const MShopArticle& article = entry.mShopArticle;
    if (article.shopArticleId != m_shopArticleId) continue;
    CCBPartsPopupItemBuyContainer* panel = CCBPartsPopupItemBuyContainer::createFromCCB();
    if (!panel) {
      engine::errorLine("CCBPartsVothShopItemList: the item-buy panel cannot be read");
      return nullptr;
    }
    const VothShopListRules::Source source = VothShopListRules::defaultSource(VothShopListRules::kMiniShopType);
    // The limit is worked out from the article and the number already bought, and is handed to the
    // panel with the player's coins and the price.
    const int limit = VothShopListRules::purchaseLimitOf(article, source.purchasedCount(article.shopArticleId));
    panel->setData(VothShopListRules::kMiniShopType, "", money().miniCoin, article.price, limit,
                   article.articleImagePath, article.description);
    *oldHeight = panel->getContentSize().height;
    // Resizing comes after the old height is read, because the caller needs the difference. A
    // layout height of 150 gives 183 - 150 = 33 as the panel's vertical position.
    panel->setContentSize(CCSize(kBuyPanelWidth, kBuyPanelHeight));
    return panel;
  }
  return nullptr;
}

void CCBPartsVothShopItemList::openCharacters() {
  addToScene(CCBPartsVothItemGimmickCharacterContainer::createPopup(m_itemId, this), kCharactersPopupTag);
}

void CCBPartsVothShopItemList::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // The two popups lead to each other: the third button of the check opens the characters, and the
  // same button there opens the check again for the same stored article.
  if (popup->getTag() == kCheckPopupTag) return openCharacters();
  if (popup->getTag() == kCharactersPopupTag) openCheck();
}

void CCBPartsVothShopItemList::openBuyQuestion() {
  // The article is looked up again by its id, since only the id was stored. Without a match no
  // question opens. Four pieces at a price of 30 give a total of 120.
  for (const Data::TVothShopItemInfo& entry : m_items) {
    if (entry.mShopArticle.shopArticleId != m_shopArticleId) continue;
    CCBPartsPopupMaster* popup =
        PopupUtil::doubleButtonPopup(kDecideButton, kCancelButton, "", PopupUtil::kSmallPopup, this);
    if (!popup) return engine::errorLine("CCBPartsVothShopItemList: the purchase question cannot be read");
    if (CCBPartsVothShopBuyContainer* content = CCBPartsVothShopBuyContainer::createFromCCB()) {
      content->setData(entry.mShopArticle.title, m_buyCount, m_buyCount * entry.mShopArticle.price);
      popup->setContainer(content);
    }
    return addToScene(popup, kBuyPopupTag);
  }
}

void CCBPartsVothShopItemList::pressedInviteButton(int shopArticleId, int minivothCharacterId) {
  if (m_requestRunning) return;
  MMinivothCharacter row {};
  const VothShopListRules::Source source = VothShopListRules::defaultSource(VothShopListRules::kInvitationShopType);
  // The character row is checked before any member is written, so an unknown id is logged and
  // leaves the earlier choice as it was.
  if (!source.characterRow(minivothCharacterId, &row)) {
    return engine::errorLine(engine::formatLine("Assert failed: 対応するキャラID%dがありません", minivothCharacterId));
  }
  m_shopArticleId = shopArticleId;
  // The row is copied because the result popup needs the name after the answer, without relying on
  // m_characters.
  m_character = row;
  int price = 0;
  // The price is looked up for display and stays 0 if no entry matches. The request itself carries
  // only the shop type, article id and count.
  for (const Data::TVothShopCharacterInfo& entry : m_characters) {
    if (entry.mShopArticle.shopArticleId == shopArticleId) price = entry.mShopArticle.price;
  }
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup(kYesButton, kCancelButton, "", PopupUtil::kSmallPopup, this);
  if (!popup) return engine::errorLine("CCBPartsVothShopItemList: the invitation question cannot be read");
  if (CCBPartsVothShopCharaContainer* content = CCBPartsVothShopCharaContainer::createFromCCB()) {
    content->setCheckData(row.name, row.characterId, price, money().miniCharaMedal);
    popup->setContainer(content);
  }
  addToScene(popup, kInvitePopupTag);
}

void CCBPartsVothShopItemList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kCheckPopupTag: {
      auto* panel = dynamic_cast<CCBPartsPopupItemBuyContainer*>(popup->getContainer());
      // The count is read from the popup's panel and stored for the question and the request. If
      // the panel could not be made, a single piece is bought.
      m_buyCount = panel ? panel->getNum() : 1;
      return openBuyQuestion();
    }
    case kBuyPopupTag: return sendPurchase(VothShopListRules::kMiniShopType, m_buyCount);
    case kInvitePopupTag: return sendPurchase(VothShopListRules::kInvitationShopType, 1);
    case kPresentPopupTag: return addToScene(PopupUtil::giftPopup(), 0);
    default: return;
  }
}

void CCBPartsVothShopItemList::sendPurchase(int shopType, int count) {
  // Set before the request goes out, so that an answer given from within ApiRequest would clear
  // the flag and not have it set again afterwards.
  m_requestRunning = true;
  m_shopWork->ApiRequest(static_cast<unsigned int>(shopType), static_cast<unsigned int>(m_shopArticleId),
                         static_cast<unsigned int>(count), this);
}

void CCBPartsVothShopItemList::ApiConnectResponse() {
  m_requestRunning = false;
  if (m_listType == kListItem) {
    // Read before updateList, which initializes the shop work again.
    if (m_shopWork->isPresentBox()) {
      addToScene(PopupUtil::doubleButtonPopup(kReceiveButton, kCloseButton, kBoughtToBoxText, PopupUtil::kSmallPopup, this),
                 kPresentPopupTag);
    } else {
      showMessage(kCloseButton, kBoughtText);
    }
  } else {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, "", PopupUtil::kSmallPopup,
                                                              static_cast<CCBPartsPopupMasterDelegate*>(nullptr));
    if (popup) {
      if (CCBPartsVothShopCharaContainer* content = CCBPartsVothShopCharaContainer::createFromCCB()) {
        content->setResultData(m_character.name, m_character.characterId);
        popup->setContainer(content);
      }
    }
    addToScene(popup, 0);
  }
  // The rebuilt list keeps where the player had scrolled to.
  const CCPoint offset = m_table ? m_table->getContentOffset() : CCPoint(0, 0);
  // Refreshes the entries, the medals and the page range, and reloads the table; the offset is put
  // back after that, without animation.
  updateList(m_listType);
  if (m_table) m_table->setContentOffset(offset, false);
  // Told last, when the list already shows the state after the purchase.
  if (m_delegate) m_delegate->buyShopItem();
}

// The server refused the purchase: nothing was bought, so the list takes taps again.
void CCBPartsVothShopItemList::ApiConnectResponseWithError(CCDictionary* answer) {
  m_requestRunning = false;
  // A missing answer, a missing key or a value of another type all end in null, and the general
  // connection text is shown instead. The list is not rebuilt.
  const auto* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  endWithError(message ? message->getCString() : kConnectionErrorText);
}

// The purchase may have been recorded: the flag stays set until the list is rebuilt.
void CCBPartsVothShopItemList::ApiConnectFailed() { endWithError(kConnectionErrorText); }

// Handled like a failed connection: the flag is not cleared here, and while it is set
// pressedBuyButton and pressedInviteButton return at once.
void CCBPartsVothShopItemList::ApiConnectRetryError() { endWithError(kConnectionErrorText); }

// The shop work hides the loading indicator it showed before the list hears.
void CCBPartsVothShopItemList::endWithError(const char* text) {
  showMessage(kCloseButton, text);
}
