// @file The body of the raid-point recovery popup.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItem.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItemDelegate.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lets the player stack up uses of one recovery item and previews the resulting raid points on a
// gauge. initSetting fills the cells from the stock; each tap then reaches pressIcon, which adds
// one use, updates the labels, the gauge and the popup's buttons, and reports the pick to the
// delegate. Only one kind of item can be picked at a time, so a tap on the other cell first goes
// through clearSelectedItem. The stock itself is never changed here.
const char* const kSource = "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItem";

// On a match the callers subscript m_cells with index directly, so it has to lie in 0 to
// kCellCount - 1.
bool cellMember(const char* name, const char* format, int* index) {
  return ItemUseStock::slotOfMember(name, format, CCBPartsContainerRaidSelectItem::kCellCount, index);
}

void setNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

// Before C++17 a static constexpr array that is indexed at run time needs this definition, or
// linking fails.
constexpr int CCBPartsContainerRaidSelectItem::kItemIds[];

CCBPartsContainerRaidSelectItem* CCBPartsContainerRaidSelectItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerRaidSelectItem>(parent, reader);
}

CCBPartsContainerRaidSelectItem* CCBPartsContainerRaidSelectItem::createFromCCB() {
  return dynamic_cast<CCBPartsContainerRaidSelectItem*>(
      Util::loadCustomParts(kLayoutName, CCBPartsContainerRaidSelectItemBuilderLoader::loader()));
}

// The layout names these two part classes, and the reader can build them only if their loaders are
// in its library. Without a reader or library nothing is registered.
void CCBPartsContainerRaidSelectItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsGaugePvp", CCBPartsGaugePvpBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsContainerRaidSelectItem::onResolveCCBCCControlSelector(CCObject* target,
                                                                                    const char* name) {
  if (target != this || !isMemberName(name, "pressIcon:")) return nullptr;
  return cccontrol_selector(&CCBPartsContainerRaidSelectItem::pressIcon);
}

bool CCBPartsContainerRaidSelectItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  int index = 0;
  if (isMemberName(name, "ccbSpriteItemSelect")) return bindMember(ccbSpriteItemSelect, node, kSource);
  if (isMemberName(name, "ccbPartsGagueRaid_")) return bindMember(ccbPartsGagueRaid_, node, kSource);
  if (isMemberName(name, "ccbLabelItemUseCount_")) return bindMember(ccbLabelItemUseCount_, node, kSource);
  if (isMemberName(name, "ccbSpriteItemUseCountBG_")) return bindMember(ccbSpriteItemUseCountBG_, node, kSource);
  if (cellMember(name, "ccbSpriteItem%dBg", &index)) return bindMember(m_cells[index].background, node, kSource);
  if (cellMember(name, "ccbNodeCell%d", &index)) return bindMember(m_cells[index].cell, node, kSource);
  if (cellMember(name, "ccbNodeItem%dIcon", &index)) return bindMember(m_cells[index].iconNode, node, kSource);
  if (cellMember(name, "ccbLabelItem%dCount", &index)) return bindMember(m_cells[index].countLabel, node, kSource);
  if (cellMember(name, "ccbControlButton%d", &index)) return bindMember(m_cells[index].button, node, kSource);
  if (cellMember(name, "ccbNodeItem%dInfo", &index)) return bindMember(m_cells[index].infoLabel, node, kSource);
  return false;
}

// The picked item and count are not reset here; clearSelectedItem zeroes them before it calls
// this. setPopupMaster has to come first, or the popup's buttons are left as they are.
void CCBPartsContainerRaidSelectItem::initSetting(int raidPoint, bool hasExpiring) {
  m_hasExpiring = hasExpiring;
  m_raidPoint = raidPoint;
  m_currentPoint = raidPoint;
  if (ccbSpriteItemSelect) ccbSpriteItemSelect->setVisible(false);
  for (int index = 0; index < kCellCount; ++index) fillCell(index);
  showPoint(m_currentPoint);
  if (m_popupMaster && m_popupMaster->getButtonQuantity() != PopupMasterTypes::kQuantityPositiveNegative) {
    setPopupButtonsEnabled(false);
    m_popupMaster->setButtonColorBlue(PopupMasterTypes::kNeutral);
  }
}

void CCBPartsContainerRaidSelectItem::fillCell(int index) {
  ItemCell& cell = m_cells[index];
  const int itemId = kItemIds[index];
  MConsumeItem shown;
  const int stock = ItemUseStock::ownedCount(itemId, m_hasExpiring, &shown);
  if (shown.itemId == 0) engine::assertFailed(engine::formatLine("!!![item_id = %d] item_data Noting!!!", itemId));
  // The old icon goes first, since clearSelectedItem fills the cells again and icons would
  // otherwise pile up in iconNode.
  if (cell.icon) cell.icon->removeFromParent();
  cell.icon.reset();
  if (cell.iconNode) {
    // The resource lookup refuses absolute names and "..", and shows the placeholder then.
    ItemUseStock::addItemIcon(cell.iconNode.get(), shown);
    // The icon is found as the last child, which relies on addItemIcon appending it. A last child
    // that is no sprite leaves cell.icon null.
    CCArray* children = cell.iconNode->getChildren();
    if (children && children->count() > 0) {
      cell.icon.reset(dynamic_cast<CCSprite*>(children->objectAtIndex(children->count() - 1)));
    }
  }
  if (cell.icon) {
    cell.icon->setPosition(0, 0);
    cell.icon->setScale(1);
  }
  setNumber(cell.countLabel.get(), stock);
  if (cell.infoLabel) cell.infoLabel->setString(shown.description);
  if (cell.button) {
    // An item with no stock cannot be tapped. For the others the priority is one below that of the
    // popup container's buttons, and in cocos2d-x the lower number is offered the touch first.
    cell.button->setTouchEnabled(stock > 0);
    if (stock > 0) cell.button->setTouchPriority(Util::getPopupContainerButtonToucnPriority() - 1);
  }
  cell.stock = stock;
}

// Adds one use of the tapped item, up to its stock. With a stock of 3 the first tap makes the
// count 1 and the cell label 2; after the third tap the label is 0, and a fourth only reports the
// count 3 again.
void CCBPartsContainerRaidSelectItem::pressIcon(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  const int index = button->getTag();
  if (index < 0 || index >= kCellCount) return;
  const int itemId = kItemIds[index];
  // The first tap also takes this path, because the selected id is 0. It reloads both stocks and
  // hides the frame, so it has to run before the frame is placed below.
  if (itemId != m_selectedItemId) clearSelectedItem();
  ItemCell& cell = m_cells[index];
  if (ccbSpriteItemSelect && cell.cell) {
    ccbSpriteItemSelect->setVisible(true);
    ccbSpriteItemSelect->setPosition(cell.cell->getPosition());
  }
  m_selectedItemId = itemId;
  if (m_selectedCount < cell.stock) {
    const float effect = ItemUseStock::effectValue(itemId);
    // The limit is judged from the points at opening and the uses picked so far, not from the
    // previewed points. A refused tap leaves the frame on the cell but neither counts nor reaches
    // the delegate.
    if (!RaidCellRules::mayPick(effect, m_raidPoint, m_selectedCount)) return;
    ++m_selectedCount;
    setNumber(cell.countLabel.get(), cell.stock - m_selectedCount);
    m_currentPoint = RaidCellRules::pointsAfterPick(m_currentPoint, effect);
    showPoint(m_currentPoint);
    setSelectedItemCount(m_selectedCount);
  }
  // The buttons are enabled before the delegate is told, so that the delegate can still disable
  // the positive one for this pick.
  if (m_popupMaster && m_selectedCount > 0) setPopupButtonsEnabled(true);
  tellDelegate(itemId, m_selectedCount);
}

void CCBPartsContainerRaidSelectItem::clearSelectedItem() {
  if (ccbSpriteItemSelect) ccbSpriteItemSelect->setVisible(false);
  m_selectedCount = 0;
  m_selectedItemId = 0;
  m_currentPoint = m_raidPoint;
  setSelectedItemCount(0);
  showPoint(m_raidPoint);
  setPopupButtonsEnabled(false);
  tellDelegate(0, 0);
  // Runs last: it reloads the stocks, which restores the count labels, and in a popup other than
  // the two-button one disables the buttons again, whatever the delegate did with them in its
  // answer.
  initSetting(m_raidPoint, m_hasExpiring);
}

void CCBPartsContainerRaidSelectItem::setSelectedItemCount(int count) {
  m_selectedCount = count;
  setNumber(ccbLabelItemUseCount_.get(), count);
}

void CCBPartsContainerRaidSelectItem::setPopupButtonsEnabled(bool enabled) {
  if (!m_popupMaster) return;
  m_popupMaster->setButtonEnable(PopupMasterTypes::kPositive, enabled);
  m_popupMaster->setButtonEnable(PopupMasterTypes::kNeutral, enabled);
}

void CCBPartsContainerRaidSelectItem::showPoint(int points) {
  // Negative points are drawn as 0, because the cast would turn -1 into 4294967295.
  if (ccbPartsGagueRaid_) ccbPartsGagueRaid_->setPoint(static_cast<unsigned int>(points < 0 ? 0 : points));
}

void CCBPartsContainerRaidSelectItem::tellDelegate(int itemId, int count) {
  if (m_delegate) m_delegate->selectUseItemId(itemId, count);
}
