// @file The ten-slot material strip of the strengthening screens.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceContent.h"

#include <algorithm>

#include "Classes/Work/CardWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceContentDelegate.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceItem.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/KizunaUtil.h"
#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills ten slots either with chosen cards or with one page of an item list, and passes button
// presses and tile taps on to the screen. Both fill paths clear all slots first, write the new
// content and then place the base mark in the first free slot. The content type decides whether
// the mark and the page arrows are updated, so it should be set before a list. The page number,
// the kept item list and the status type are shared by these steps.
const char* const kSource = "Classes/ccb/parts/enhance/CCBPartsEnhanceContent";
// The position in this table is the slot index, and the binding loop reads kSlotCount entries, so
// the table must keep that length and order.
const char* const kSlotNames[] = {
  "ccbPartsEnhanceItem01_", "ccbPartsEnhanceItem02_", "ccbPartsEnhanceItem03_", "ccbPartsEnhanceItem04_",
  "ccbPartsEnhanceItem05_", "ccbPartsEnhanceItem06_", "ccbPartsEnhanceItem07_", "ccbPartsEnhanceItem08_",
  "ccbPartsEnhanceItem09_", "ccbPartsEnhanceItem10_",
};

// Accepts null, because a layout need not bind each node.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// The bound members release themselves.
CCBPartsEnhanceContent::~CCBPartsEnhanceContent() = default;

CCBPartsEnhanceContent* CCBPartsEnhanceContent::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEnhanceContent>(parent, reader);
}

bool CCBPartsEnhanceContent::init() { return CCNode::init(); }

// A layout can only build a custom node whose class name has a loader in the library. The tile's
// loader is registered here as well because each slot contains one.
void CCBPartsEnhanceContent::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsEnhanceItem", CCBPartsEnhanceItemBuilderLoader::loader());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// The strip's buttons are controls, not menu items, so there is nothing to resolve here.
SEL_MenuHandler CCBPartsEnhanceContent::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// The names carry the trailing colon used in the layout, and without it they would not match. A
// target other than this strip gets null.
SEL_CCControlHandler CCBPartsEnhanceContent::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "contentBtnClicked:")) return cccontrol_selector(&CCBPartsEnhanceContent::contentBtnClicked);
  if (isMemberName(name, "contentBtnCenterClicked:")) {
    return cccontrol_selector(&CCBPartsEnhanceContent::contentBtnCenterClicked);
  }
  if (isMemberName(name, "contentBtnRightClicked:")) {
    return cccontrol_selector(&CCBPartsEnhanceContent::contentBtnRightClicked);
  }
  if (isMemberName(name, "pressedArrow:")) return cccontrol_selector(&CCBPartsEnhanceContent::pressedArrow);
  return nullptr;
}

// The result tells the caller whether the name was taken. Slots are matched by table position:
// "ccbPartsEnhanceItem03_" is found at i = 2 and bound to m_items[2].
bool CCBPartsEnhanceContent::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kSlotCount; ++i) {
    if (isMemberName(name, kSlotNames[i])) return bindMember(m_items[i], node, kSource);
  }
  if (isMemberName(name, "ccbButtonContent_")) return bindMember(m_buttonContent, node, kSource);
  if (isMemberName(name, "ccbButtonCenter_")) return bindMember(m_buttonCenter, node, kSource);
  if (isMemberName(name, "ccbButtonRight_")) return bindMember(m_buttonRight, node, kSource);
  if (isMemberName(name, "ccbButtonL_")) return bindMember(m_buttonL, node, kSource);
  if (isMemberName(name, "ccbButtonR_")) return bindMember(m_buttonR, node, kSource);
  if (isMemberName(name, "ccbNodeArrowL_")) return bindMember(m_nodeArrowL, node, kSource);
  if (isMemberName(name, "ccbNodeArrowR_")) return bindMember(m_nodeArrowR, node, kSource);
  if (isMemberName(name, "ccbNodeButtonGroup_")) return bindMember(m_nodeButtonGroup, node, kSource);
  if (isMemberName(name, "ccbLayerColorMask_")) return bindMember(m_layerColorMask, node, kSource);
  return false;
}

// Stores the type and adjusts what depends on it, but does not refill the slots. The slots must
// already be bound when the present type is set, since the background is applied here and an
// unbound slot is skipped.
void CCBPartsEnhanceContent::setEnhanceContentType(EEnhanceContentType type) {
  m_type = type;
  switch (type) {
    case kEnhanceContentTypeCard: show(m_nodeButtonGroup.get(), true); break;
    case kEnhanceContentTypeItem: show(m_nodeButtonGroup.get(), false); break;
    case kEnhanceContentTypePresent:
      show(m_nodeButtonGroup.get(), false);
      for (auto& item : m_items) {
        if (item) item->setBgSprite(kPresentItemBackground);
      }
      break;
    // The None type leaves the button group as it was.
    default: break;
  }
}

// Slot i belongs to id i and gaps are not closed up. With the ids "a", "" and "c", slots 0 and 2
// are filled if both cards are found, and slot 1 stays free for the base mark.
void CCBPartsEnhanceContent::setSelectedCardList(const std::vector<std::string>& userCardIds) {
  clearThmbnailList();
  const std::string partner = Work::MyUserWork::getPartnerUserCardId();
  Data::CardDataWork cards;
  // Caps the loop at the slot count: of 12 ids, the last two are dropped silently.
  const size_t shown = std::min(userCardIds.size(), static_cast<size_t>(kSlotCount));
  for (size_t i = 0; i < shown; ++i) {
    CCBPartsEnhanceItem* slot = m_items[i].get();
    const std::string& id = userCardIds[i];
    IUserCard card;
    // The checks run from left to right, so the card lookup is made only for a bound slot and a
    // non-empty id. A skipped slot stays as the clearing left it, with its tile hidden.
    if (!slot || id.empty() || !cards.getIUserCard(&card, id.c_str())) continue;
    slot->setThumbnailVisible(true);
    slot->setCardThumbnailVisible(true);
    slot->setUserCardReader(!partner.empty() && partner == id);
    slot->setUserCardId(id);
    slot->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
    slot->setLevel(static_cast<unsigned int>(card.level));
    slot->setSkillLevel(static_cast<unsigned int>(card.skillLevel));
    slot->setStatusType(m_statusType);
    slot->setThumbnailTag(static_cast<int>(i));
  }
  // Has to follow the loop, because the mark goes to the first slot whose tile is still hidden.
  updateBaseSelectMark();
}

// Pages count from 0, so 10 items give page 0, 11 give page 1 and 20 still give page 1. Zero is
// handled apart because count − 1 would wrap around in the unsigned type.
int CCBPartsEnhanceContent::lastPageOf(size_t count) {
  return count == 0 ? 0 : static_cast<int>((count - 1) / kSlotCount);
}

// Keeps its own copy of the list. The current page survives if it still exists: on page 2, a new
// list of 15 items has last page 1, so the strip returns to page 0.
void CCBPartsEnhanceContent::setItemList(const std::vector<ConsumeItemInfo>& items, bool resetPage) {
  m_itemList = items;
  if (resetPage || m_itemPage > lastPageOf(m_itemList.size())) m_itemPage = 0;
  // Draws the page in m_itemPage, so the page must be settled before this call.
  createItemThmbnailList();
  updateBaseSelectMark();
  // Only the present type refreshes the last page and the arrows.
  if (m_type == kEnhanceContentTypePresent) {
    m_lastItemPage = lastPageOf(m_itemList.size());
    updateArrow();
  }
}

void CCBPartsEnhanceContent::updateStatusType() {
  m_statusType = static_cast<ZelvothCommon::EThumbStatusType>(Data::GameDataManager::sharedManager()->getCardThumbStatusType());
  for (auto& item : m_items) {
    // A tile without a card has card id 0, so an empty slot or the one with the base mark gets no
    // status.
    if (item && item->isThumbnailVisible() && item->getThumb() && item->getThumb()->getCardId() != 0) {
      item->setStatusType(m_statusType);
    }
  }
}

// Resets a slot completely, since tiles are reused and a value left standing would show on the
// next card or item. The unsigned index lets one comparison catch negative arguments too: −1
// becomes a huge number, and the cast in the log line shows it as −1 again.
void CCBPartsEnhanceContent::clearThmbnail(unsigned int index) {
  if (index >= static_cast<unsigned int>(kSlotCount)) {
    engine::assertFailed(engine::formatLine("PG error. index=%d", static_cast<int>(index)));
    return;
  }
  CCBPartsEnhanceItem* slot = m_items[index].get();
  if (!slot) return;
  slot->setThumbnailVisible(false);
  slot->setCardThumbnailVisible(false);
  // Also switches the frame back on, which callers that want no frame must undo afterwards.
  slot->setUserCardId("");
  slot->setAddBGVisible(false);
  slot->setItemCountVisible(false);
  slot->setNumberSpriteNoGray(0);
  slot->setGrayOut(false);
  slot->setUserCardReader(false);
  slot->setKizunaBurst(false);
  slot->setLevel(0);
  slot->setSkillLevel(0);
  slot->setBelovedPoint(0);
  slot->setStatusType(ZelvothCommon::kThumbStatusNone);
  // A cleared tile no longer reports taps to the strip.
  slot->setDelegate(nullptr);
}

void CCBPartsEnhanceContent::clearThmbnailList() {
  for (int i = 0; i < kSlotCount; ++i) clearThmbnail(static_cast<unsigned int>(i));
}

// Page 2 starts at item 20 and shows items 20 to 29 at most. The page is held at 0 or above before
// the cast, since a negative value would turn into a huge index. Slots past the end of the list
// stay cleared.
void CCBPartsEnhanceContent::createItemThmbnailList() {
  clearThmbnailList();
  const size_t first = static_cast<size_t>(std::max(0, m_itemPage)) * kSlotCount;
  for (size_t i = 0; i < static_cast<size_t>(kSlotCount) && first + i < m_itemList.size(); ++i) {
    CCBPartsEnhanceItem* slot = m_items[i].get();
    if (!slot) continue;
    const ConsumeItemInfo& info = m_itemList[first + i];
    // Only the tile is shown; its card part stays hidden from the clearing.
    slot->setThumbnailVisible(true);
    slot->setItem(info.item);
    slot->setItemCount(info.count);
    slot->setItemCountVisible(true);
    slot->setNumberSpriteNoGray(info.numberSprite);
    slot->setGrayOut(info.grayOut);
    // Must be set again for each filled slot, because clearing removed it.
    slot->setDelegate(this);
    slot->setStatusType(ZelvothCommon::kThumbStatusNone);
    // The tag is the index in the whole list, not the slot: slot 3 on page 1 gets 13.
    slot->setThumbnailTag(static_cast<int>(first + i));
  }
}

// Takes the mark off all slots first, so at most one carries it. With ten visible tiles there is
// no free slot and no mark appears.
void CCBPartsEnhanceContent::updateBaseSelectMark() {
  for (auto& item : m_items) {
    if (item) item->setAddBGVisible(false);
  }
  if (!m_baseSelected || m_type != kEnhanceContentTypeCard) return;
  for (int i = 0; i < kSlotCount; ++i) {
    CCBPartsEnhanceItem* slot = m_items[i].get();
    if (!slot || slot->isThumbnailVisible()) continue;
    clearThmbnail(static_cast<unsigned int>(i));
    slot->setThumbnailVisible(true);
    slot->setAddBGVisible(true);
    // Must come after clearThmbnail, which turns the frame on.
    slot->setFrameVisible(false);
    return;
  }
}

// With a last page of 2, page 0 shows only the right arrow, page 1 shows both and page 2 only the
// left.
void CCBPartsEnhanceContent::updateArrow() {
  show(m_nodeArrowL.get(), m_itemPage > 0);
  show(m_nodeArrowR.get(), m_itemPage < m_lastItemPage);
}

void CCBPartsEnhanceContent::contentBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedEnhanceContentButton();
}

void CCBPartsEnhanceContent::contentBtnCenterClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedEnhanceContentCenterButton();
}

// Handled by the strip itself instead of the delegate. The next type is stored in the shared
// manager before the refresh, because updateStatusType reads it back from there.
void CCBPartsEnhanceContent::contentBtnRightClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_statusType = Work::CardWork::getNextCommonCardThumbStatusType(m_statusType);
  Data::GameDataManager::sharedManager()->setCardThumbStatusType(m_statusType);
  updateStatusType();
}

// One handler serves both arrows and tells them apart by tag. At either end the page number stays
// put and the same page is drawn again.
void CCBPartsEnhanceContent::pressedArrow(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  if (node->getTag() == kArrowBackTag && m_itemPage > 0) --m_itemPage;
  if (node->getTag() == kArrowForwardTag && m_itemPage < m_lastItemPage) ++m_itemPage;
  createItemThmbnailList();
  updateArrow();
}

// The delegate gets the tile itself and can read its tag; a sender of another class is ignored.
void CCBPartsEnhanceContent::singleTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  if (m_delegate && thumb) m_delegate->singleTapEnhanceContentThumb(thumb);
}
