// @file The popups' registration: the common popups the platform bridge and the web views open.
#include "Classes/popup/PopupFeature.h"

#include "Classes/ccb/parts/cell/CCBPartsCellGiftReceiveList.h"
#include "Classes/ccb/parts/cell/CCBPartsCellGiftTop.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsPopupMissionContainer.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "platform/FeatureServices.h"

namespace {

// Connects the popup factories to the platform bridge and supplies the gift rows of the list
// popup. fill() sets the bridge's popup operations, while giftTopRow() and giftReceiveRow() each
// return a pair of functions: build makes a new row and refill puts another entry into an existing
// one. registerFeature() installs all of it, together with the makers of two content panels, so it
// has to run before a popup that relies on them is opened.
void fill(FeatureServices& services) {
  services.singleButtonPopup = [](const std::string& button, const std::string& message,
                                  const std::string& title) -> CCNode* {
    // Without a title the small layout is used and no title is set; any other title takes the
    // medium layout with a header.
    if (title.empty()) return PopupUtil::singleButtonPopup(button.c_str(), message.c_str(), PopupUtil::kSmallPopup, nullptr);
    return PopupUtil::singleButtonTitlePopup(button.c_str(), title.c_str(), message.c_str(),
                                             PopupUtil::kMediumHeaderPopup, nullptr);
  };
  services.webviewPopup = [](const std::string& title, const std::string& url) -> CCNode* {
    return PopupUtil::webviewPopup(title.c_str(), url.c_str(), nullptr, nullptr);
  };
  services.webviewPopupWithSizeType = [](const std::string& title, const std::string& url, int sizeType) -> CCNode* {
    return PopupUtil::webviewPopupWithSizeType(title.c_str(), url.c_str(), sizeType, nullptr, nullptr);
  };
  services.closePopup = [](CCNode* popup) {
    // A popup master is closed through its own removePopup(), as a neutral close. Any other node
    // is simply taken off its parent, and null fails both tests and does nothing.
    if (auto* master = dynamic_cast<CCBPartsPopupMaster*>(popup)) {
      master->removePopup(PopupMasterTypes::kNeutral);
      return;
    }
    if (popup) popup->removeFromParentAndCleanup(true);
  };
}

using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftReceiveList;
using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftTop;

// Gift rows: the unopened gift with its open button (which tells the list's delegate), the
// opened gift without it.
CCBPartsListPopupTableView::RowContent giftTopRow(bool withButton) {
  CCBPartsListPopupTableView::RowContent content;
  // Used by build alone: refill is given no table, so it cannot look the delegate up and repeats
  // just the data and button steps.
  auto fill = [withButton](CCBPartsCellGiftTop* cell, CCBPartsListPopupTableView* table, CCObject* entry) {
    cell->setData(dynamic_cast<CCDictionary*>(entry));
    if (withButton) {
      cell->setDelegate(table ? table->getDelegate() : nullptr);
    } else {
      cell->setButtonVisible(false);
    }
  };
  content.build = [fill](CCBPartsListPopupTableView* table, CCObject* entry) -> CCNode* {
    CCBPartsCellGiftTop* cell = CCBPartsCellGiftTop::createFromCCB();
    if (cell) fill(cell, table, entry);
    return cell;
  };
  // A reused row keeps the delegate it was built with: one list has one delegate.
  content.refill = [withButton](CCNode* node, CCObject* entry) {
    // Returning false tells the table that this node is not a gift row and was not refilled.
    auto* cell = dynamic_cast<CCBPartsCellGiftTop*>(node);
    if (!cell) return false;
    cell->setData(dynamic_cast<CCDictionary*>(entry));
    if (!withButton) cell->setButtonVisible(false);
    return true;
  };
  return content;
}

CCBPartsListPopupTableView::RowContent giftReceiveRow() {
  CCBPartsListPopupTableView::RowContent content;
  // The table goes unused here, since these rows are given no delegate.
  content.build = [](CCBPartsListPopupTableView*, CCObject* entry) -> CCNode* {
    CCBPartsCellGiftReceiveList* cell = CCBPartsCellGiftReceiveList::createFromCCB();
    if (cell) cell->setGiftData(dynamic_cast<CCDictionary*>(entry));
    return cell;
  };
  content.refill = [](CCNode* node, CCObject* entry) {
    auto* cell = dynamic_cast<CCBPartsCellGiftReceiveList*>(node);
    if (!cell) return false;
    cell->setGiftData(dynamic_cast<CCDictionary*>(entry));
    return true;
  };
  return content;
}

void registerGiftRows() {
  // Both gift-top kinds share one cell class; the flag alone decides whether a row shows its open
  // button.
  CCBPartsListPopupTableView::setRowContent(CCBPartsListPopupTableView::kTableCellGiftTop, giftTopRow(true));
  CCBPartsListPopupTableView::setRowContent(CCBPartsListPopupTableView::kTableCellGiftTopNoButton, giftTopRow(false));
  CCBPartsListPopupTableView::setRowContent(CCBPartsListPopupTableView::kTableCellGiftReceive, giftReceiveRow());
  CCBPartsListPopupTableView::setMoreLoadContent([] { return Util::loadParts("CCBPartsCellMoreLoad"); });
}

}  // namespace

void PopupFeature::registerFeature() {
  FeatureServices::get().addProvider(&fill);
  PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
  PopupPanels::add(PopupPanels::kMissionContainer, &CCBPartsPopupMissionContainer::makePanel);
  registerGiftRows();
}
