// @file The content of the chronology popup.
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupContainer.h"

#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/Work/StoryWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupEventStoryTicketUseContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainerVer2.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupCell.h"
#include "Classes/ccb/parts/storyChronological/StoryChronologicalRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/MyUserData.h"
#include "data/work/ShopDataWork.h"
#include "data/work/StoryDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCTableViewCell.h"

namespace {

// Shows an entry's stories in a table and leads the player from a tap to the novel scene. Rows are
// filled before the container enters the scene, and onEnter then builds the table over them. A tap
// or button press ends in selectIndex, which plays an open story, explains a closed one, or starts
// the ticket flow. That flow is a chain of popups and requests: the popup's tag and m_requestState
// tell the callbacks which step has ended, while m_pendingNovelId and the shop fields carry the
// choice from step to step.
constexpr float kContentWidth = 270;
constexpr float kContentHeight = 300;
constexpr int kItemCategories = 102;

// Looks among the direct children of the running scene. Gives null if there is no scene, no child
// with the tag, or a child of another type.
CCBPartsPopupMaster* runningPopupTagged(int tag) {
  CCNode* running = CCDirector::sharedDirector()->getRunningScene();
  if (!running) return nullptr;
  return dynamic_cast<CCBPartsPopupMaster*>(running->getChildByTag(tag));
}

}  // namespace

// The table can be held elsewhere and outlive this object, so its raw pointers back to the
// container are cleared here.
CCBPartsStoryChronologicalPopupContainer::~CCBPartsStoryChronologicalPopupContainer() {
  if (m_tableView) {
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
  }
}

CCBPartsStoryChronologicalPopupContainer* CCBPartsStoryChronologicalPopupContainer::create(CCNode* parent,
                                                                                         CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsStoryChronologicalPopupContainer>(parent, reader);
}

// Goes through the same path as the layout version, with neither parent nor reader.
CCBPartsStoryChronologicalPopupContainer* CCBPartsStoryChronologicalPopupContainer::create() {
  return create(nullptr, nullptr);
}

// The size must be set here because onEnter uses it as the table's visible area.
bool CCBPartsStoryChronologicalPopupContainer::init() {
  if (!CCLayer::init()) return false;
  setContentSize(CCSize(kContentWidth, kContentHeight));
  return true;
}

void CCBPartsStoryChronologicalPopupContainer::onEnter() {
  CCLayer::onEnter();
  // Work objects are made anew on every entry, so ticket counts are read again when the container
  // comes back to a scene.
  m_itemWork = std::make_unique<Work::ItemWork>();
  m_itemWork->initialize(kItemCategories, true);
  m_shopWork = std::make_unique<Work::ShopWork>();
  // onEnter can run more than once; without this check a second table would be added over the
  // first.
  if (m_tableView) return;
  CCTableView* table = CCTableView::create(this, getContentSize());
  table->setDirection(kCCScrollViewDirectionVertical);
  // The table view fills from the bottom up by default, which would put row 0 last.
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setDelegate(this);
  table->setAnchorPoint(CCPoint(0, 0));
  table->setPosition(CCPoint(0, 0));
  table->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  addChild(table);
  m_tableView.reset(table);
  // Lays the rows out again now that direction and fill order are set.
  table->reloadData();
}

// Does not reload a table, hence the need to call it before onEnter. An entry whose storyType is
// neither 1 nor 2 leaves the list empty.
void CCBPartsStoryChronologicalPopupContainer::setDataInfoFromMainStory(const MChronologicalStory& entry) {
  m_rows.clear();
  m_entry = entry;
  Work::StoryWork stories;
  if (entry.storyType == 1) m_rows = stories.createChronologicalDataInfoFromMainStory(entry);
  if (entry.storyType == 2) m_rows = stories.createChronologicalDataInfoFromOtherEvent(entry);
}

void CCBPartsStoryChronologicalPopupContainer::setDataInfoFromEventStory(const Work::APIEventStoryGetParam& answer,
                                                                        int chronologicalId) {
  m_rows.clear();
  // Also fills m_entry, whose chronologicalId and value are needed later to start the novel and to
  // use a ticket. An unknown id leaves the popup without rows.
  if (!Data::StoryDataWork().getMChronologicalStory(chronologicalId, &m_entry)) return;
  Work::StoryWork stories;
  // Each event type has its own row builder; a type not listed here leaves the list empty.
  switch (answer.eventType) {
    case 4: m_rows = stories.createChronologicalDataInfoFromEventProduce(answer); break;
    case 5: m_rows = stories.createChronologicalDataInfoFromEventRaid(answer); break;
    case 7: m_rows = stories.createChronologicalDataInfoFromEventGvg(answer); break;
    case 9: m_rows = stories.createChronologicalDataInfoFromEventDicegame(answer); break;
    case 10: m_rows = stories.createChronologicalDataInfoFromEventWish(answer); break;
    default: break;
  }
}

CCSize CCBPartsStoryChronologicalPopupContainer::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // Must agree with tableCellAtIndex on what counts as a banner row: 101 high with a banner image,
  // 66 without. An index past the end gets the plain size.
  if (idx < m_rows.size() && !m_rows[idx].bannerImage.empty()) return CCSize(kRowWidth, kBannerHeight);
  return CCSize(kRowWidth, kRowHeight);
}

// Reuses a scrolled-out cell when there is one, but builds its content afresh.
CCTableViewCell* CCBPartsStoryChronologicalPopupContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (cell) {
    // Banner and story part carry the same tag, so this removes whichever the cell showed before.
    // Without it the old row would show through the new one.
    cell->removeChildByTag(kRowTag, true);
  } else {
    cell = CCTableViewCell::create();
  }
  if (idx >= m_rows.size()) return cell;
  const Work::ChronologicalDataInfo& row = m_rows[idx];
  if (!row.bannerImage.empty()) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(row.bannerImage, true);
    // The width test also guards the division below. If the texture is missing, the row stays
    // blank but keeps its banner height.
    if (texture && texture->getContentSize().width > 0) {
      CCSprite* banner = CCSprite::createWithTexture(texture);
      // Scales evenly to the row width: an image 540 wide gets 270 / 540 = 0.5, so a height of 202
      // becomes 101.
      banner->setScale(kRowWidth / texture->getContentSize().width);
      banner->setPosition(CCPoint(kRowWidth / 2, kBannerHeight / 2));
      banner->setTag(kRowTag);
      cell->addChild(banner);
    }
    return cell;
  }
  // A new part per call matters, because setDataInfo shifts the title from where it stands and
  // would shift it again on a reused part.
  CCBPartsStoryChronologicalPopupCell* part = CCBPartsStoryChronologicalPopupCell::createFromCCB();
  if (!part) return cell;
  part->setDelegate(this);
  part->setDataInfo(row);
  part->setTag(kRowTag);
  cell->addChild(part);
  return cell;
}

unsigned int CCBPartsStoryChronologicalPopupContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rows.size());
}

void CCBPartsStoryChronologicalPopupContainer::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  if (!cell) return;
  const unsigned int idx = cell->getIdx();
  // Banner rows and rows of two stories (their buttons choose) take no tap.
  if (idx >= m_rows.size() || m_rows[idx].novelSets.size() != 1) return;
  // The row has exactly one story here, so its index is 0.
  selectIndex(static_cast<int>(idx), 0);
}

void CCBPartsStoryChronologicalPopupContainer::chronologicalPopupCellDelegatePressedStoryButton(CCObject* cell,
                                                                                               int index) {
  auto* part = dynamic_cast<CCNode*>(cell);
  // Relies on tableCellAtIndex adding the part directly to the table cell. With another node in
  // between, the cast would fail and the press would be lost. The row number is asked of the cell
  // at press time because cells are reused.
  auto* tableCell = part ? dynamic_cast<CCTableViewCell*>(part->getParent()) : nullptr;
  if (!tableCell) return;
  selectIndex(static_cast<int>(tableCell->getIdx()), index);
}

// Common end of row taps and button presses. Both indices are checked first, as the story index
// comes from a button's tag.
void CCBPartsStoryChronologicalPopupContainer::selectIndex(int row, int storyIndex) {
  if (row < 0 || static_cast<size_t>(row) >= m_rows.size()) return;
  const Work::ChronologicalDataInfo& info = m_rows[static_cast<size_t>(row)];
  if (storyIndex < 0 || static_cast<size_t>(storyIndex) >= info.novelSets.size()) return;
  const Work::ChronologicalNovelSet& story = info.novelSets[static_cast<size_t>(storyIndex)];
  // An open story needs no ticket, so it goes straight to the play question.
  if (story.isOpen) {
    novelValidationPopup(story.novelId);
    return;
  }
  // Stories tied to main quests or missions open by progress, so a ticket is not offered and the
  // text names what to do.
  if (info.infoType == Work::kChronologicalInfoQuestStory) {
    novelNotActivePopup(kQuestNotYet);
    return;
  }
  if (info.infoType == Work::kChronologicalInfoMainMission) {
    novelNotActivePopup(kMissionNotYet);
    return;
  }
  // The comparison relies on the event kinds lying together in the enum from
  // kChronologicalInfoProduce to kChronologicalInfoWish. A closed story of a kind outside that
  // range does nothing.
  if (info.infoType < Work::kChronologicalInfoProduce || info.infoType > Work::kChronologicalInfoWish) return;
  // Kept because the player's answer arrives later, in endRemovePopupAnimation, which knows just
  // the popup and the button.
  m_pendingNovelId = story.novelId;
  IUserConsumeItem held;
  // One ticket is enough. A missing record, a count of 0 or a missing item work all lead to the
  // purchase popup instead.
  const bool holds = m_itemWork &&
                     m_itemWork->getIUserConsumeItem(&held, static_cast<unsigned>(Data::MyUserData::getMyUserId()),
                                                     kTicketItemId) &&
                     held.count >= 1;
  if (holds) {
    ticketUseValidation();
  } else {
    ticketBuy();
  }
}

void CCBPartsStoryChronologicalPopupContainer::addPopup(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  // The tag is how endRemovePopupAnimation recognises the popup, so it must be one of the kTag
  // values handled there.
  popup->setTag(tag);
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}

void CCBPartsStoryChronologicalPopupContainer::novelNotActivePopup(const char* text) {
  // Passes no delegate, since closing this notice has no next step.
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, nullptr);
  if (popup && CCDirector::sharedDirector()->getRunningScene()) CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
}

void CCBPartsStoryChronologicalPopupContainer::novelValidationPopup(int novelId) {
  m_pendingNovelId = novelId;
  addPopup(PopupUtil::doubleButtonPopup("はい", "いいえ", kPlayText, PopupUtil::kSmallPopup, this), kTagPlay);
}

void CCBPartsStoryChronologicalPopupContainer::ticketUseValidation() {
  if (!m_itemWork) return;
  IUserConsumeItem held;
  MConsumeItem item;
  // Reads count and item again for the panel. If the ticket, its count or its master row is
  // missing, no popup opens.
  if (!m_itemWork->getIUserConsumeItem(&held, static_cast<unsigned>(Data::MyUserData::getMyUserId()), kTicketItemId) ||
      held.count <= 0 || !m_itemWork->getMConsumeItem(&item, kTicketItemId)) {
    return;
  }
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("使用する", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  using Zorvik::CCB::Parts::Popup::CCBPartsPopupEventStoryTicketUseContainer;
  // The panel is optional: if it cannot be loaded, the question still appears with its two
  // buttons.
  if (CCBPartsPopupEventStoryTicketUseContainer* panel = CCBPartsPopupEventStoryTicketUseContainer::createFromCCB()) {
    panel->setImageSprite(item.imagePath);
    panel->setHaveCount(held.count);
    panel->setNecessaryCount(1);
    popup->setContainer(panel);
  }
  addPopup(popup, kTagTicketUse);
}

// Offers the first ticket article of the shop scene and remembers it for the confirmation and the
// request.
void CCBPartsStoryChronologicalPopupContainer::ticketBuy() {
  Data::ShopDataWork shops;
  MShopArticle article;
  MShopSceneArticle chosen;
  bool found = false;
  for (const MShopSceneArticle& row : shops.getMShopSceneArticleListWith(StoryChronologicalRules::kTicketShopSceneType)) {
    // Stops at the first row whose article exists. If rows name articles 11, 12 and 13 and 11 is
    // not found, 12 is offered and 13 is not looked at.
    if (shops.getMShopArticle(&article, row.shopArticleId)) {
      chosen = row;
      found = true;
      break;
    }
  }
  if (!found) return;
  auto* panel = dynamic_cast<CCBPartsPopupItemBuyContainerVer2*>(Util::loadCustomParts(
      "CCBPartsPopupItemBuyContainerVer2", CCBPartsPopupItemBuyContainerVer2BuilderLoader::loader()));
  m_shopType = chosen.shopType;
  m_shopArticleId = chosen.shopArticleId;
  // Turns the mark "¥n" in the title into a space, so "Story¥nTicket" becomes "Story Ticket" and
  // fits a one-line header.
  const std::string title = PopupUtil::Replace(article.title, "¥n", " ");
  // Starts as true so that a panel that failed to load leads to the popup with just a close
  // button, never to a purchase without a chosen count.
  bool isShort = true;
  if (panel) {
    panel->setDataInfo(m_shopType, article, StoryChronologicalRules::purchasePanelText(m_shopType));
    isShort = panel->isShort();
  }
  // Holds a reference of its own, because the count is read from the panel after the popup has
  // been removed.
  m_buyContainer.reset(panel);
  CCBPartsPopupMaster* popup = isShort
      ? PopupUtil::singleButtonTitlePopup("閉じる", title.c_str(), "", PopupUtil::kLargeHeaderPopup, this)
      : PopupUtil::doubleButtonTitlePopup(StoryChronologicalRules::purchaseButtonLabel(m_shopType), "キャンセル", "",
                                          PopupUtil::kLargeHeaderPopup, title.c_str(), this);
  if (!popup) return;
  if (panel) popup->setContainer(panel);
  // The tag must match the popup built above: with kTagCannotBuy, closing just drops the pending
  // novel.
  addPopup(popup, isShort ? kTagCannotBuy : kTagTicketBuy);
}

void CCBPartsStoryChronologicalPopupContainer::ticketBuyValidation(const std::string& itemName) {
  // The count goes into the text, so m_buyCount has to be set before this call.
  const std::string text = StoryChronologicalRules::purchaseConfirmText(m_shopType, itemName, m_buyCount);
  addPopup(PopupUtil::YesNoButtonPopup("決定", "キャンセル", text.c_str(), PopupUtil::kSmallPopup, this), kTagBuyConfirm);
}

void CCBPartsStoryChronologicalPopupContainer::ticketBuyCompUseValidation() {
  addPopup(PopupUtil::doubleButtonPopup("再生する", "閉じる", kBoughtText, PopupUtil::kSmallPopup, this),
           kTagPlayAfterBuy);
}

// Forgets the novel and the shop choice together, so a cancelled purchase leaves nothing for a
// later step to pick up.
void CCBPartsStoryChronologicalPopupContainer::clearPurchase() {
  m_pendingNovelId = 0;
  m_shopType = 0;
  m_shopArticleId = 0;
  m_buyCount = 0;
}

// Runs when a popup opened with this object as delegate has gone, and takes the next step for its
// tag. An answer other than kPositive counts as a refusal.
void CCBPartsStoryChronologicalPopupContainer::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                                      PopupMasterTypes::PopupButtonType type) {
  if (!popup) return;
  const bool positive = type == PopupMasterTypes::kPositive;
  switch (popup->getTag()) {
    case kTagPlay:
      if (!positive) {
        m_pendingNovelId = 0;
        return;
      }
      // The novel is set up before the chronology popup is told to close.
      novelStart(m_pendingNovelId, m_entry.chronologicalId);
      closeChronologyPopup();
      return;
    case kTagTicketUse:
      if (positive) {
        sendTicketUse();
      } else {
        m_pendingNovelId = 0;
      }
      return;
    case kTagTicketBuy:
      if (!positive) {
        clearPurchase();
        return;
      }
      // The popup is gone but m_buyContainer still holds its panel, so the chosen count and item
      // name can be read now.
      if (auto* panel = dynamic_cast<CCBPartsPopupItemBuyContainerVer2*>(m_buyContainer.get())) {
        m_buyCount = panel->getSelectNum();
        ticketBuyValidation(panel->getItemName());
      }
      return;
    case kTagBuyConfirm:
      if (!positive) {
        clearPurchase();
        return;
      }
      // Set before the request goes out, because ApiConnectResponse has nothing else to tell which
      // request was answered.
      m_requestState = kRequestTicketBuy;
      if (m_shopWork) {
        m_shopWork->ApiRequest(static_cast<unsigned>(m_shopType), static_cast<unsigned>(m_shopArticleId),
                               static_cast<unsigned>(m_buyCount), this);
      }
      return;
    // The player has just bought tickets, so yes goes directly to using one without asking again.
    case kTagPlayAfterBuy:
      if (positive) {
        sendTicketUse();
      } else {
        clearPurchase();
      }
      return;
    case kTagCannotBuy:
      m_pendingNovelId = 0;
      return;
    default:
      return;
  }
}

// Shared by the ticket question and the question after a purchase; both leave the novel to open in
// m_pendingNovelId.
void CCBPartsStoryChronologicalPopupContainer::sendTicketUse() {
  if (!m_itemWork) return;
  m_requestState = kRequestTicketUse;
  // One ticket is used per story, whatever number was bought. The item is named before the request
  // that uses it.
  m_itemWork->setUsedItemId(kTicketItemId, 1);
  // The entry's value is text and is turned into a number here: "123" gives 123, and text without
  // leading digits gives 0.
  m_itemWork->ApiRequestItemUseNovel(static_cast<unsigned>(std::atoi(m_entry.value)),
                                     static_cast<unsigned>(m_pendingNovelId), this);
}

void CCBPartsStoryChronologicalPopupContainer::ApiConnectResponse() {
  // Copied and reset first, so a further answer without a new request finds kRequestNone and does
  // nothing.
  const int state = m_requestState;
  m_requestState = kRequestNone;
  if (state == kRequestTicketUse) {
    // Opens the story in m_rows before novelStart collects its ids from those same rows.
    novelUseTicketComp(m_pendingNovelId);
    novelStart(m_pendingNovelId, m_entry.chronologicalId);
    closeChronologyPopup();
    return;
  }
  if (state == kRequestTicketBuy) {
    // A fresh item work reads the new ticket count.
    m_itemWork = std::make_unique<Work::ItemWork>();
    m_itemWork->initialize(kItemCategories, true);
    // m_pendingNovelId is still set at this point, so the story the ticket was bought for can be
    // played next.
    ticketBuyCompUseValidation();
  }
}

void CCBPartsStoryChronologicalPopupContainer::ApiConnectResponseWithError(CCDictionary* answer) {
  m_requestState = kRequestNone;
  // A missing answer, a missing entry, an entry that is not a string and an empty string all fall
  // back to kBuyFailed.
  const CCString* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  const char* text = message && message->length() > 0 ? message->getCString() : kBuyFailed;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, nullptr);
  if (popup && CCDirector::sharedDirector()->getRunningScene()) CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
}

void CCBPartsStoryChronologicalPopupContainer::ApiConnectFailed() {
  // Ends the request without touching m_rows, so the story stays closed on screen.
  m_requestState = kRequestNone;
  novelNotActivePopup(kConnectFailed);
}

// Handled like a failed connection, with the same message and reset.
void CCBPartsStoryChronologicalPopupContainer::ApiConnectRetryError() { ApiConnectFailed(); }

void CCBPartsStoryChronologicalPopupContainer::novelUseTicketComp(int novelId) {
  StoryChronologicalRules::openNovel(m_rows, novelId);
  // Visible rows took their closed images when they were built, so they must be built again to
  // show the story as open.
  if (m_tableView) m_tableView->reloadData();
}

std::vector<unsigned int> CCBPartsStoryChronologicalPopupContainer::novelList(int novelId) const {
  return StoryChronologicalRules::novelList(m_rows, novelId);
}

void CCBPartsStoryChronologicalPopupContainer::novelStart(int novelId, int chronologicalId) {
  const std::vector<unsigned int> ids = novelList(novelId);
  // Without ids there is nothing to play: the scene stays, and the last-read entry is not changed.
  if (ids.empty()) return;
  Work::StoryWork().setLastReadingChronologicalId(chronologicalId);
  // The ids must be in the shared manager before the scene change, which itself passes along no
  // novel.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelIdList(ids, kSceneIdChronology, kSceneIdChronology);
  SceneManager::getInstance()->changeScene(kSceneIdNovel, true);
}

void CCBPartsStoryChronologicalPopupContainer::closeChronologyPopup() {
  // Finds the popup by tag, so whoever opens it must put it on the running scene with
  // kTagChronologyPopup. Otherwise nothing happens.
  if (CCBPartsPopupMaster* popup = runningPopupTagged(kTagChronologyPopup)) popup->removePopup(PopupMasterTypes::kPositive);
}
