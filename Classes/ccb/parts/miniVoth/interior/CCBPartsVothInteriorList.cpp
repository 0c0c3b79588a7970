// @file The interior shop and the owned interiors.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorList.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBase.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorBuyContainer.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCommonContainer.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorOther.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSelectDetail.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/user/IUserMinivothMoney.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Passed to every bindMember call of the list.
const char* const kSource = "CCBPartsVothInteriorList";

// Accepts null, so a node the layout does not bind is simply left out when the modes switch.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void playSe() { SoundManager::sharedSoundManager()->playSe(CCBPartsVothInteriorList::kSe, false); }

// Returns a local copy of the record shared with other scenes. Changes to it count only once
// storeHandOver writes it back, and starting from the full record keeps the fields a caller does
// not touch.
Data::MinivothGameData handOver() {
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  return record;
}

void storeHandOver(const Data::MinivothGameData& record) {
  Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
}

// Puts the popup on the running scene rather than under the list. The tag has to be set, since the
// popup button callbacks act only on kBuyPopupTag.
void addToScene(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  popup->setTag(tag);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return engine::errorLine("CCBPartsVothInteriorList: no running scene for the popup");
  scene->addChild(popup);
}

// The struct starts zeroed, so the balance reads as 0 if nothing is filled in.
int miniCoins() {
  IUserMinivothMoney money {};
  MiniVothUtil::getMinivothMoney(&money);
  return money.miniCoin;
}

// The preview layout of a position type: its name format, how it is read and where it sits.
struct PreviewForm {
  // Takes the interior id, so each interior has a layout of its own.
  const char* format;
  // True reads the layout as CCBPartsVothInteriorOther in shop mode, false as
  // CCBPartsInteriorBase.
  bool asOther;
  bool centred;  // moved left by half its width instead of a fixed point
  // Leaves the preview where its layout puts it; position is then not used.
  bool atDefaultPoint;
  // Used only when both centred and atDefaultPoint are false.
  CCPoint position;
  float scale;
};

// Picks the preview form from the master row's position type. Type 5 with id 12 reads
// "CCBPartsVothInteriorFloor12" at half size. Types without a case, 3 among them, take the default
// form, which is centred at full size like type 2.
PreviewForm previewFormOf(int positionType) {
  switch (positionType) {
    case 1: return { "CCBPartsVothInteriorLandscape%d", true, false, false, CCPoint(0, -50), 0.45f };
    case 2: return { "CCBPartsVothInteriorWall%d", false, true, false, CCPoint(0, 0), 1.0f };
    case 4: return { "CCBPartsVothInteriorInnerWall%d", true, false, false, CCPoint(0, -50), 0.5f };
    case 5: return { "CCBPartsVothInteriorFloor%d", true, false, true, CCPoint(0, 0), 0.5f };
    case 6: return { "CCBPartsVothInteriorOuterWall%d", true, false, false, CCPoint(0, 50), 0.45f };
    case 7: return { "CCBPartsVothInteriorTree%d", true, false, false, CCPoint(0, -50), 0.5f };
    // Any type added to the master data without a case here is looked for under this plain name.
    default: return { "CCBPartsVothInterior%d", false, true, false, CCPoint(0, 0), 1.0f };
  }
}

}  // namespace

CCBPartsVothInteriorList* CCBPartsVothInteriorList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorList>(parent, reader);
}

CCBPartsVothInteriorList* CCBPartsVothInteriorList::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorList*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorListBuilderLoader::loader()));
}

// The big cell and the detail panel are sub-files of the list's layout.
void CCBPartsVothInteriorList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The reader finds a custom class by its registered name, so both loaders have to be in the
  // library before it meets those sub-files. Without a reader or library nothing is registered.
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsVothInteriorCell::kLayout, CCBPartsVothInteriorCellBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsVothInteriorSelectDetail::kLayout,
                                CCBPartsVothInteriorSelectDetailBuilderLoader::loader());
}

CCBPartsVothInteriorList::CCBPartsVothInteriorList()
    : m_shopWork(std::make_unique<Work::ShopWork>()), m_downloadWork(std::make_unique<Work::MiniVothDownloadWork>()) {
  // The download work reports to the list for the list's whole life. The shop work gets its
  // receiver with each request instead.
  m_downloadWork->setDelegate(this);
}

// Takes this list out of every object that calls back to it. The child parts are reference counted
// and may live on after the list, and would otherwise call a destroyed delegate.
CCBPartsVothInteriorList::~CCBPartsVothInteriorList() {
  m_downloadWork->setDelegate(nullptr);
  if (m_selectDetail) m_selectDetail->setDelegate(nullptr);
  if (m_categoryList) m_categoryList->setDelegate(nullptr);
  if (m_cellList) m_cellList->setDelegate(nullptr);
}

bool CCBPartsVothInteriorList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeHeader_")) return bindMember(m_nodeHeader, node, kSource);
  if (isMemberName(name, "ccbLabelHeaderTitle_")) return bindMember(m_labelHeaderTitle, node, kSource);
  if (isMemberName(name, "ccbNodeCategoryList_")) return bindMember(m_nodeCategoryList, node, kSource);
  if (isMemberName(name, "ccbNodeInteriorList_")) return bindMember(m_nodeInteriorList, node, kSource);
  if (isMemberName(name, "ccbNodeInteriorDetail_")) return bindMember(m_nodeInteriorDetail, node, kSource);
  if (isMemberName(name, "ccbNodeInterior_")) return bindMember(m_nodeInterior, node, kSource);
  if (isMemberName(name, "ccbPartsCell_")) return bindMember(m_bigCell, node, kSource);
  if (isMemberName(name, "ccbPartsSelectDetail_")) return bindMember(m_selectDetail, node, kSource);
  if (isMemberName(name, "ccbLabelValue_")) return bindMember(m_labelValue, node, kSource);
  return false;
}

// Runs each time the node enters a scene, so what may happen only once is guarded by a flag.
void CCBPartsVothInteriorList::onEnter() {
  CCNode::onEnter();
  // The shift is added to the current position. Without the flag, each new entry would move the
  // list by another kTallScreenShift.
  if (!m_tallScreenDone) {
    m_tallScreenDone = true;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    // The width is tested first to keep the division from running on zero.
    if (window.width > 0 && window.height / window.width > kTallScreenRatio) {
      setPositionY(getPosition().y + kTallScreenShift);
    }
  }
  // The detail panel is bound by the layout, so it does not exist yet in the constructor.
  if (m_selectDetail) m_selectDetail->setDelegate(this);
  scheduleUpdate();
}

// The page number is followed by polling the table's offset each frame. Not forcing it leaves the
// label alone while the page is unchanged.
void CCBPartsVothInteriorList::update(float /*delta*/) { updateScrollNo(false); }

// Falls back to 0 while there is no category list.
int CCBPartsVothInteriorList::currentCategory() const {
  return m_categoryList ? m_categoryList->getSelectedId() : 0;
}

// List and detail share the screen: the cell list is visible exactly when the preview and the
// detail panel are not. Only visibility changes, so the cell list keeps its scroll position behind
// the detail.
void CCBPartsVothInteriorList::setDetailMode(bool detail) {
  m_detailMode = detail;
  show(m_nodeInteriorList.get(), !detail);
  show(m_nodeInterior.get(), detail);
  show(m_nodeInteriorDetail.get(), detail);
}

// Re-initializes the shop work and rebuilds the entries from it. The article log comes from the
// shared record and is kept, because clearShopNew changes it and stores it again.
void CCBPartsVothInteriorList::buildShopEntries() {
  m_shopWork->initialize(kShopType);
  m_articleLog = handOver().interiorShopArticleLogList;
  m_shopEntries = VothInteriorRules::shopEntries(*m_shopWork, m_articleLog);
}

// Rebuilds the whole part for the shop or the owned interiors. The data comes first, since the
// categories are derived from it, and the cell list comes last, since it is filtered by the
// selected category. Category and selection say what to preselect; 0 as selection starts at the
// first cell.
void CCBPartsVothInteriorList::setList(int kind, int category, int selection) {
  if (m_nodeCategoryList) m_nodeCategoryList->removeAllChildren();
  m_categoryList.reset();
  if (m_nodeInterior) m_nodeInterior->removeAllChildren();
  // Set before the cells are built, as updateInteriorList and the later selection read it to
  // choose between the shop and the owned data.
  m_kind = kind;
  std::vector<int> categories;
  if (kind == CCBPartsVothInteriorCell::kTypeShop) {
    if (m_labelHeaderTitle) m_labelHeaderTitle->setString(kShopTitle);
    buildShopEntries();
    categories = MiniVothUtil::getMinivothInteriorCategoryTypeList(&m_shopEntries);
  } else {
    if (m_labelHeaderTitle) m_labelHeaderTitle->setString(kHaveTitle);
    m_haveKinds = VothInteriorRules::ownedKinds();
    // The categories are taken from the kinds really owned, as they are taken from the entries on
    // sale in the shop.
    categories = MiniVothUtil::getMinivothInteriorCategoryTypeList(&m_haveKinds);
  }
  m_categoryList.reset(CCBPartsVothInteriorCategoryList::create());
  if (m_categoryList) {
    m_categoryList->setDelegate(this);
    if (m_nodeCategoryList) m_nodeCategoryList->addChild(m_categoryList.get());
    // The selected category has to be set before updateInteriorList below, which asks for it
    // through currentCategory.
    m_categoryList->setCategoryList(categories, category);
  }
  setDetailMode(false);
  updateInteriorList(selection);
}

// Replaces the cell list with one for the current kind and category, scrolled to the selected
// interior if it is in there. It works on the data already held and fetches nothing.
void CCBPartsVothInteriorList::updateInteriorList(int selection) {
  if (m_cellList) {
    // The old list is cut off first, so that it cannot report to this part while it is being
    // replaced.
    m_cellList->setDelegate(nullptr);
    m_cellList->removeFromParent();
  }
  m_cellList.reset(CCBPartsVothInteriorCellList::create());
  if (!m_cellList) return;
  m_cellList->setDelegate(this);
  if (m_nodeInteriorList) m_nodeInteriorList->addChild(m_cellList.get());
  int count = 0;
  int offset = 0;
  if (m_kind == CCBPartsVothInteriorCell::kTypeShop) {
    const std::vector<Data::TVothShopInteriorInfo> shown =
        MiniVothUtil::getMinivothShopInteriorList(&m_shopEntries, currentCategory());
    const auto found = std::find_if(shown.begin(), shown.end(), [selection](const Data::TVothShopInteriorInfo& entry) {
      return entry.mMinivothInterior.minivothInteriorId == selection;
    });
    // The offset is an index into the filtered list, not the full one. With ids 7, 9 and 12 shown,
    // selection 12 gives 2; a selection of 0 or one from another category leaves it at 0.
    if (selection != 0 && found != shown.end()) offset = static_cast<int>(found - shown.begin());
    count = static_cast<int>(shown.size());
    m_cellList->setShopInteriorList(shown, offset);
  } else {
    const std::vector<Data::TVothInteriorInfo> shown =
        MiniVothUtil::getMinivothHaveInteriorList(&m_haveKinds, currentCategory());
    const auto found = std::find_if(shown.begin(), shown.end(), [selection](const Data::TVothInteriorInfo& kind) {
      return kind.mMinivothInterior.minivothInteriorId == selection;
    });
    if (selection != 0 && found != shown.end()) offset = static_cast<int>(found - shown.begin());
    count = static_cast<int>(shown.size());
    m_cellList->setHaveInteriorList(shown, offset);
  }
  // Counted from the filtered list, so it has to be set before the page text is written.
  m_pageCount = VothInteriorRules::pageCount(count);
  // Forced because the page count may differ while the page stays the same: going from 3 pages to
  // 5 on the first page still needs a new text.
  updateScrollNo(true);
}

// Works out the page from the table's horizontal offset and rewrites the label when the page
// changed or force is set.
void CCBPartsVothInteriorList::updateScrollNo(bool force) {
  if (!m_cellList) return;
  const float offset = m_cellList->getTableViewOffset().x;
  const bool scrolls = m_cellList->getTableView() && m_cellList->getTableView()->isTouchEnabled();
  // The offset falls as the table moves on, so its minimum is the end. With a minimum of -400, an
  // offset of -400 or an overshoot to -410 counts as the end and -390 does not. A table that
  // cannot be scrolled is never at its end.
  const bool atEnd = scrolls && offset <= m_cellList->getTableViewMinOffset().x;
  const int page = VothInteriorRules::pageOf(offset, m_cellList->getCellWidth(), atEnd, m_pageCount);
  if (page == m_currentPage && !force) return;
  m_currentPage = page;
  if (m_labelValue) m_labelValue->setString(VothInteriorRules::pageText(page, m_pageCount).c_str());
}

// Returns from the detail to the cells, since an open detail may belong to the category just left.
// The new list starts at its first cell.
void CCBPartsVothInteriorList::changeCategory() {
  setDetailMode(false);
  updateInteriorList(0);
}

// Drops the preview and shows the cells again. The cell list was only hidden, so it is not
// rebuilt.
void CCBPartsVothInteriorList::backSelectInterior() {
  if (m_nodeInterior) m_nodeInterior->removeAllChildren();
  setDetailMode(false);
}

// Opens an interior's detail straight from its id. The big cell is filled and then treated as if
// it had been pressed. The search covers all categories, and an id that is not found is logged and
// leaves the view as it is. setList has to have run for the same kind, because it fills the data
// searched here.
void CCBPartsVothInteriorList::setInteriorCellMode(int minivothInteriorId) {
  if (!m_bigCell) return engine::errorLine("CCBPartsVothInteriorList: the layout has no big cell");
  if (m_kind == CCBPartsVothInteriorCell::kTypeShop) {
    const auto found = std::find_if(m_shopEntries.begin(), m_shopEntries.end(), [&](const auto& entry) {
      return entry.mMinivothInterior.minivothInteriorId == minivothInteriorId;
    });
    if (found == m_shopEntries.end()) {
      return engine::errorLine(engine::formatLine("interior %d is not in the shop", minivothInteriorId));
    }
    m_bigCell->setShopInteriorData(*found);
  } else {
    const auto found = std::find_if(m_haveKinds.begin(), m_haveKinds.end(), [&](const auto& kind) {
      return kind.mMinivothInterior.minivothInteriorId == minivothInteriorId;
    });
    if (found == m_haveKinds.end()) {
      return engine::errorLine(engine::formatLine("interior %d is not owned", minivothInteriorId));
    }
    m_bigCell->setHaveInteriorData(*found);
  }
  // With the resource check on, as the interior may not have been downloaded yet.
  selectInteriorCell(m_bigCell.get(), true);
}

// Handles a chosen cell: fetch the resource if it is needed, clear the new mark, open the detail.
// When a fetch starts, the method ends early and callbackResourceDownload runs it again with
// checkResource false.
void CCBPartsVothInteriorList::selectInteriorCell(CCBPartsVothInteriorCell* cell, bool checkResource) {
  if (!cell) return;
  // Kept for the second run after the download.
  m_lastCell.reset(cell);
  if (checkResource && requestResource(cell->getInteriorId())) return;
  if (cell->getType() == CCBPartsVothInteriorCell::kTypeShop) {
    // A copy, because the chosen cell can be the big cell itself, which openShopDetail fills again
    // while the entry is still in use.
    const Data::TVothShopInteriorInfo entry = cell->getShopEntry();
    if (entry.isNew) {
      cell->setNew(false);
      clearShopNew(entry.mShopArticle.shopArticleId);
    }
    openShopDetail(entry);
  } else {
    const Data::TVothInteriorInfo kind = cell->getHaveKind();
    if (kind.isNew) {
      cell->setNew(false);
      clearHaveNew(kind);
    }
    openHaveDetail(kind);
  }
}

// True when the interior's resource is being fetched first.
bool CCBPartsVothInteriorList::requestResource(int minivothInteriorId) {
  // A recorded version means the resource has been downloaded, so the selection can go on at once.
  if (Data::OtherDataManager::sharedManager()->getOResouceData()->getODLVothInteriorVer(minivothInteriorId)) {
    return false;
  }
  // The indicator stays up until one of the two download callbacks takes it down.
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  const int roomVersion = handOver().roomGet.roomResourceVersion;
  if (!m_downloadWork->ApiRequestResourceEtc({ minivothInteriorId }, {}, {}, roomVersion)) {
    SceneManager::getInstance()->hideLoadingIndicator();
    engine::errorLine(engine::formatLine("the resource request of interior %d was not sent", minivothInteriorId));
    // Also true when nothing was sent, so the caller does not open a detail whose layout is not
    // there. The indicator has to be hidden here, as no callback will follow.
    return true;
  }
  return true;
}

void CCBPartsVothInteriorList::callbackResourceDownload(int /*downloadType*/) {
  SceneManager::getInstance()->hideLoadingIndicator();
  // Passing false skips the version check, so an interior that still has no recorded version
  // cannot start one request after another.
  if (m_lastCell) selectInteriorCell(m_lastCell.get(), false);
}

// A failed download leaves the scene through the error path, so the pending selection is not taken
// up again.
void CCBPartsVothInteriorList::callbackApiError(int /*code*/, std::string message) {
  SceneManager::getInstance()->hideLoadingIndicator();
  SceneManager::getInstance()->changeSceneForError(message, kErrorSceneId);
}

// Clears the mark in each place that holds it: the entries, the visible cells, the log in the
// shared record and the stored log. Missing one would bring the mark back when the list is next
// built from it.
void CCBPartsVothInteriorList::clearShopNew(int shopArticleId) {
  for (Data::TVothShopInteriorInfo& entry : m_shopEntries) {
    if (entry.mShopArticle.shopArticleId == shopArticleId) entry.isNew = false;
  }
  if (m_cellList) m_cellList->setShopInteriorNewFlg(shopArticleId, false);
  // Stands in for an article without a log entry. If the log has one, that row is copied over it
  // and its other values are kept.
  OShopArticleLog row { shopArticleId, 0, 0 };
  for (OShopArticleLog& logged : m_articleLog) {
    if (logged.articleId != shopArticleId) continue;
    logged.isNew = 0;
    row = logged;
  }
  Data::GameDataManager::sharedManager()->setMinivothInteriorShopArticleLogList(m_articleLog);
  if (!Data::OtherDataManager::sharedManager()->getOShopArticleLogData()->setOShopArticleLog(&row)) {
    engine::errorLine(engine::formatLine("the shown mark of article %d was not stored", shopArticleId));
  }
}

// Owned interiors have no row each: what is stored is the kind's latest acquisition time under a
// single log type.
void CCBPartsVothInteriorList::clearHaveNew(const Data::TVothInteriorInfo& kind) {
  const int id = kind.mMinivothInterior.minivothInteriorId;
  for (Data::TVothInteriorInfo& owned : m_haveKinds) {
    if (owned.mMinivothInterior.minivothInteriorId == id) owned.isNew = false;
  }
  if (m_cellList) m_cellList->setHaveInteriorNewFlg(id, false);
  Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(
      OMyPageLogTime { VothInteriorRules::kOwnedNewLogType, kind.latestGetTime });
}

// Fills the big cell and the panel and notes the article and interior ids, which the try and buy
// buttons use later. The preview is built last, so if its layout is missing, setBtnForError comes
// after the panel has been filled.
void CCBPartsVothInteriorList::openShopDetail(const Data::TVothShopInteriorInfo& entry) {
  setDetailMode(true);
  if (m_bigCell) m_bigCell->setShopInteriorData(entry);
  if (m_selectDetail) m_selectDetail->setShopInteriorData(entry);
  m_shopArticleId = entry.mShopArticle.shopArticleId;
  m_interiorId = entry.mMinivothInterior.minivothInteriorId;
  setInteriorCcbi(m_interiorId, entry.mMinivothInterior.interiorPositionType);
}

// The owned counterpart. It sets no article id, since setting an owned interior needs only
// m_interiorId.
void CCBPartsVothInteriorList::openHaveDetail(const Data::TVothInteriorInfo& kind) {
  setDetailMode(true);
  if (m_bigCell) m_bigCell->setHaveInteriorData(kind);
  if (m_selectDetail) m_selectDetail->setListInteriorData(kind);
  m_interiorId = kind.mMinivothInterior.minivothInteriorId;
  setInteriorCcbi(m_interiorId, kind.mMinivothInterior.interiorPositionType);
}

// Replaces the preview with the interior's own layout, in the form its position type asks for.
void CCBPartsVothInteriorList::setInteriorCcbi(int minivothInteriorId, int positionType) {
  if (!m_nodeInterior) return;
  m_nodeInterior->removeAllChildren();
  const PreviewForm form = previewFormOf(positionType);
  const std::string name = engine::formatLine(form.format, minivothInteriorId);
  CCNode* preview = nullptr;
  if (form.asOther) {
    CCBPartsVothInteriorOther* other = CCBPartsVothInteriorOther::createFromCCB(name.c_str());
    if (other) other->setShopMode();
    preview = other;
  } else {
    preview = CCBPartsInteriorBase::createFromCCB(name.c_str());
  }
  if (!preview) {
    // Without a layout there is nothing to preview. The panel is switched to its error state and
    // the node stays empty.
    engine::assertFailed(engine::formatLine(kMissingLayoutFormat, name.c_str()));
    if (m_selectDetail) m_selectDetail->setBtnForError();
    return;
  }
  if (form.centred) {
    // Half the width to the left: a preview 200 wide goes to x = -100. The width is taken before
    // scaling, which fits because the centred forms have scale 1.
    preview->setPosition(CCPoint(-preview->getContentSize().width / 2, 0));
  } else if (!form.atDefaultPoint) {
    preview->setPosition(form.position);
  }
  preview->setScale(form.scale);
  m_nodeInterior->addChild(preview);
}

// Sends a button of the detail panel to its action, each with the sound. An unknown tag does
// nothing and stays silent.
void CCBPartsVothInteriorList::pressSelectDetailButton(int tag) {
  switch (tag) {
    case CCBPartsVothInteriorSelectDetail::kTagBack:
      playSe();
      return backSelectInterior();
    case CCBPartsVothInteriorSelectDetail::kTagTry:
      playSe();
      return tryShopInterior();
    case CCBPartsVothInteriorSelectDetail::kTagBuy:
      playSe();
      return createBuyCheckPopup(m_shopArticleId, false);
    case CCBPartsVothInteriorSelectDetail::kTagSet:
      playSe();
      return setStoredInterior();
    default:
      return;
  }
}

// Puts the article on trial in the room. The record must be stored before the delegate is told, so
// that whoever takes over finds the trial data in it.
void CCBPartsVothInteriorList::tryShopInterior() {
  Data::MinivothGameData record = handOver();
  record.trialShopArticleId = m_shopArticleId;
  record.trialInteriorId = m_interiorId;
  record.trialCategory = currentCategory();
  record.trialFlg = true;
  storeHandOver(record);
  if (m_delegate) m_delegate->selectShopInteriorSetting();
}

// Hands a copy of the chosen interior that is not in the room to the room scene. Several copies
// may be owned, so the first one with positionX 0, which counts as stored, is taken.
void CCBPartsVothInteriorList::setStoredInterior() {
  const auto kind = std::find_if(m_haveKinds.begin(), m_haveKinds.end(), [this](const Data::TVothInteriorInfo& owned) {
    return owned.mMinivothInterior.minivothInteriorId == m_interiorId;
  });
  if (kind == m_haveKinds.end()) return engine::errorLine(engine::formatLine("interior %d is not owned", m_interiorId));
  const auto& copies = kind->iUserMinivothInteriorList;
  const auto stored =
      std::find_if(copies.begin(), copies.end(), [](const IUserMinivothInterior& copy) { return copy.positionX == 0; });
  if (stored == copies.end()) {
    // Nothing will be placed, so the panel gets its touches back for another choice.
    if (m_selectDetail) m_selectDetail->setAllTouchEnable(true);
    return engine::errorLine(engine::formatLine("interior %d has no stored copy", m_interiorId));
  }
  Data::MinivothGameData record = handOver();
  record.placeInteriorId = m_interiorId;
  record.placeUserInteriorId = stored->userMinivothInteriorId;
  record.placeCategory = currentCategory();
  // The flag and ids are stored before selectAddInterior, in the same order as for a trial.
  record.placeFlg = true;
  storeHandOver(record);
  if (m_delegate) m_delegate->selectAddInterior();
}

// Opens the purchase question for an article. The article id and afterTrial are kept because the
// popup's answer arrives later and carries only the popup: buyConfirmed and buyCancelled read them
// then.
void CCBPartsVothInteriorList::createBuyCheckPopup(int shopArticleId, bool afterTrial) {
  m_shopArticleId = shopArticleId;
  m_popupAfterTrial = afterTrial;
  MShopArticle article {};
  for (const Data::TVothShopInteriorInfo& entry : m_shopEntries) {
    if (entry.mShopArticle.shopArticleId != shopArticleId) continue;
    article = entry.mShopArticle;
    // The interior id follows the article, since buyCancelled needs both to put the trial back.
    m_interiorId = entry.mMinivothInterior.minivothInteriorId;
  }
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonTitlePopup(kBuyButton, kCancelButton, "",
                                                                 PopupUtil::kLargeHeaderPopup, article.title, this);
  if (!popup) return engine::errorLine("CCBPartsVothInteriorList: the purchase popup cannot be read");
  if (CCBPartsVothInteriorBuyContainer* content = CCBPartsVothInteriorBuyContainer::createFromCCB()) {
    content->setData(shopArticleId);
    popup->setContainer(content);
  }
  addToScene(popup, kBuyPopupTag);
}

// Reacts only to the purchase popup, recognised by its tag.
void CCBPartsVothInteriorList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kBuyPopupTag) buyConfirmed();
}

void CCBPartsVothInteriorList::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kBuyPopupTag) buyCancelled();
}

// Checks the coins again on the device and sends the request for one piece. A price of 500 passes
// with exactly 500 coins and fails with 499.
void CCBPartsVothInteriorList::buyConfirmed() {
  const auto entry = std::find_if(m_shopEntries.begin(), m_shopEntries.end(), [this](const auto& shown) {
    return shown.mShopArticle.shopArticleId == m_shopArticleId;
  });
  const int price = entry == m_shopEntries.end() ? 0 : entry->mShopArticle.price;
  // The end test comes first in the condition, so the price is never compared for an article that
  // is not among the entries.
  if (entry == m_shopEntries.end() || miniCoins() < price) {
    showResult(kShortCoinTop, kShortCoinBottom, 0);
    if (m_delegate) m_delegate->cancelInterior();
    return;
  }
  // Set before sending, as the answer handlers ignore everything while it is false.
  m_purchasePending = true;
  m_shopWork->ApiRequest(kShopType, static_cast<unsigned int>(m_shopArticleId), 1, this);
}

// Without a trial, the detail stays open and the panel only gets its touches back. After a trial,
// the article goes on trial again and the delegate is told to cancel first and then to return to
// the shop interior setting.
void CCBPartsVothInteriorList::buyCancelled() {
  // Read before the member is reset, as both branches depend on it.
  const bool afterTrial = m_popupAfterTrial;
  if (!afterTrial && m_selectDetail) m_selectDetail->setAllTouchEnable(true);
  m_popupAfterTrial = false;
  if (!afterTrial) return;
  // The tried interior stays in the room.
  Data::MinivothGameData record = handOver();
  record.trialShopArticleId = m_shopArticleId;
  record.trialInteriorId = m_interiorId;
  record.trialFlg = true;
  // Stored ahead of the delegate calls, which may already read it.
  storeHandOver(record);
  if (!m_delegate) return;
  m_delegate->cancelInterior();
  m_delegate->selectShopInteriorSetting();
}

// Shows two lines of text with a close button. No delegate is passed, so closing it calls nothing
// back in this list.
void CCBPartsVothInteriorList::showResult(const std::string& top, const std::string& bottom, int tag) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, "", PopupUtil::kSmallPopup,
                                                            static_cast<CCBPartsPopupMasterDelegate*>(nullptr));
  if (!popup) return engine::errorLine("CCBPartsVothInteriorList: the result popup cannot be read");
  if (auto* content = CCBPartsVothInteriorCommonContainer::createWithTexts(top.c_str(), bottom.c_str())) {
    popup->setContainer(content);
  }
  addToScene(popup, tag);
}

// The plain form for a single text, used for purchase errors.
void CCBPartsVothInteriorList::showMessage(const std::string& text) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, text.c_str(), PopupUtil::kSmallPopup,
                                                            static_cast<CCBPartsPopupMasterDelegate*>(nullptr));
  addToScene(popup, 0);
}

// Ends a successful purchase: result popup, fresh shop list, then the delegate. Clearing the
// pending flag first makes a second answer to the same purchase have no effect.
void CCBPartsVothInteriorList::ApiConnectResponse() {
  if (!m_purchasePending) return;
  m_purchasePending = false;
  // Read before setList, which initializes the shop work again.
  const bool toPresentBox = m_shopWork->isPresentBox();
  const bool afterTrial = m_popupAfterTrial;
  m_popupAfterTrial = false;
  showResult(kBoughtText, VothInteriorRules::purchaseResultText(toPresentBox, afterTrial), kResultPopupTag);
  setList(CCBPartsVothInteriorCell::kTypeShop, 0, 0);
  // True tells the delegate that the interior went directly to the player and not to the present
  // box.
  if (m_delegate) m_delegate->buyShopInterior(!toPresentBox);
}

// Common end of the three failure callbacks. Only the first one for a purchase shows a message,
// because it clears the pending flag. The shop list is not rebuilt, as nothing was bought.
void CCBPartsVothInteriorList::endPurchaseWithError(const std::string& text) {
  if (!m_purchasePending) return;
  m_purchasePending = false;
  m_popupAfterTrial = false;
  showMessage(text);
  if (m_delegate) m_delegate->cancelInterior();
}

void CCBPartsVothInteriorList::ApiConnectResponseWithError(CCDictionary* answer) {
  // A missing answer, a missing key and a value that is not a string all end up as null, and the
  // general connection text is shown instead.
  const auto* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  endPurchaseWithError(message ? message->getCString() : kConnectionErrorText);
}

void CCBPartsVothInteriorList::ApiConnectFailed() { endPurchaseWithError(kConnectionErrorText); }

void CCBPartsVothInteriorList::ApiConnectRetryError() { endPurchaseWithError(kConnectionErrorText); }
