// @file The two-slot item-use panel.
#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lets the player choose one of two items and raise its use count by repeated presses. The layout
// binding fills the per-slot arrays, initSetting loads stock and the starting value, and pressIcon
// then updates selection, count and shown value together. Subclasses supply the item ids, the
// maximum, the value display and the delegate call through virtual methods. The popup master has
// to be set before initSetting for the popup's buttons to start out disabled.
bool slotMember(const char* name, const char* format, int* slot) {
  return ItemUseStock::slotOfMember(name, format, CCBPartsContainerTwoSlotSelectItem::kSlotCount, slot);
}

}  // namespace

bool CCBPartsContainerTwoSlotSelectItem::canAddItem(int effect, int useCount, int maxValue, int baseValue) {
  // `useCount` already includes the item being added, hence the minus one. With effect 5, base 3
  // and maximum 10 the gap is 7: the first item passes (0 < 7), the second too (5 < 7), the third
  // does not (10 < 7). The last accepted item may therefore carry the value past the maximum, here
  // to 13. At base == maximum not even one item is accepted.
  return effect * (useCount - 1) < maxValue - baseValue;
}

CCBPartsContainerTwoSlotSelectItem::~CCBPartsContainerTwoSlotSelectItem() = default;

bool CCBPartsContainerTwoSlotSelectItem::init() { return CCNode::init(); }

void CCBPartsContainerTwoSlotSelectItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader needs this loader to build nodes of that custom class found in the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsContainerTwoSlotSelectItem::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerTwoSlotSelectItem::onResolveCCBCCControlSelector(CCObject* target,
                                                                                       const char* name) {
  // The colon is part of the selector name, and any other name or target gets no handler.
  if (target != this || !isMemberName(name, "pressIcon:")) return nullptr;
  return cccontrol_selector(&CCBPartsContainerTwoSlotSelectItem::pressIcon);
}

bool CCBPartsContainerTwoSlotSelectItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  const char* source = sourceName();
  int slot = 0;
  if (isMemberName(name, "ccbSpriteItemSelect")) return bindMember(m_selectSprite, node, source);
  if (isMemberName(name, "ccbLabelItemUseCount_")) return bindMember(m_useCountLabel, node, source);
  if (isMemberName(name, "ccbSpriteItemUseCountBG_")) return bindMember(m_useCountBg, node, source);
  // Layout names count slots from 1 and the arrays from 0, so "ccbSpriteItem2Bg" lands in
  // m_itemBgs[1].
  if (slotMember(name, "ccbSpriteItem%dBg", &slot)) return bindMember(m_itemBgs[slot], node, source);
  if (slotMember(name, "ccbNodeCell%d", &slot)) return bindMember(m_cells[slot], node, source);
  if (slotMember(name, "ccbNodeItem%dIcon", &slot)) return bindMember(m_icons[slot], node, source);
  if (slotMember(name, "ccbLabelItem%dCount", &slot)) return bindMember(m_countLabels[slot], node, source);
  if (slotMember(name, "ccbControlButton%d", &slot)) return bindMember(m_buttons[slot], node, source);
  if (slotMember(name, "ccbNodeItem%dInfo", &slot)) return bindMember(m_infoLabels[slot], node, source);
  return false;
}

void CCBPartsContainerTwoSlotSelectItem::setPopupButtonsEnabled(bool enabled) {
  // The popup master is optional; without one the panel still works and just leaves the popup
  // buttons alone.
  if (!m_popupMaster) return;
  m_popupMaster->setButtonEnable(PopupMasterTypes::kPositive, enabled);
  m_popupMaster->setButtonEnable(PopupMasterTypes::kNeutral, enabled);
}

void CCBPartsContainerTwoSlotSelectItem::initSetting(int currentValue, bool useExpiring) {
  if (m_selectSprite) m_selectSprite->setVisible(false);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int itemId = itemIdOfSlot(slot);
    // Declared inside the loop so that no slot inherits the other's row. An itemId still 0 after
    // the lookup is taken as a missing master row.
    MConsumeItem item;
    const int owned = ItemUseStock::ownedCount(itemId, useExpiring, &item);
    if (item.itemId == 0) engine::assertFailed(engine::formatLine(missingItemFormat(), itemId));
    m_owned[slot] = owned;
    ItemUseStock::addItemIcon(m_icons[slot].get(), item);
    if (m_countLabels[slot]) m_countLabels[slot]->setString(std::to_string(owned).c_str());
    if (m_infoLabels[slot]) m_infoLabels[slot]->setString(item.name);
    if (!m_buttons[slot]) continue;
    // A slot without stock cannot be pressed. Others get a priority one below the popup
    // container's buttons; cocos2d-x offers touches to lower numbers first.
    if (owned == 0) {
      m_buttons[slot]->setEnabled(false);
    } else {
      m_buttons[slot]->setTouchPriority(Util::getPopupContainerButtonToucnPriority() - 1);
    }
  }
  // The base stays fixed while items are chosen, and the shown value is rebuilt from it whenever
  // the choice changes or is cleared.
  m_baseValue = currentValue;
  m_shownValue = currentValue;
  showValue(currentValue);
  // Popups with the positive/negative pair keep their buttons as they are; for other kinds,
  // confirming waits until an item has been chosen.
  if (m_popupMaster && m_popupMaster->getButtonQuantity() != PopupMasterTypes::kQuantityPositiveNegative) {
    setPopupButtonsEnabled(false);
    m_popupMaster->setButtonColorBlue(PopupMasterTypes::kNeutral);
  }
}

void CCBPartsContainerTwoSlotSelectItem::pressIcon(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  const int slot = button->getTag();
  // The tag indexes the slot arrays directly and counts from 0, unlike the layout names. Anything
  // outside 0 to 1 is ignored.
  if (slot < 0 || slot >= kSlotCount) return;
  if (m_selectSprite && m_cells[slot]) {
    m_selectSprite->setVisible(true);
    m_selectSprite->setPosition(m_cells[slot]->getPosition());
  }
  const int itemId = itemIdOfSlot(slot);
  // Counts are not kept per item: moving to the other slot starts again at zero items and the base
  // value.
  if (itemId != m_selectedItemId) {
    m_useCount = 0;
    m_shownValue = m_baseValue;
    m_selectedItemId = itemId;
  }
  if (m_useCount < m_owned[slot]) {
    // Raised before the check because canAddItem expects the count with the new item in it, and
    // taken back if refused. With effect 5, base 3, maximum 10 and four owned, presses show 8,
    // then 13, and a third press leaves count 2 and value 13.
    ++m_useCount;
    // The fraction is dropped, so an effect of 2.5 counts as 2 in both the check and the shown
    // value.
    const int effect = static_cast<int>(ItemUseStock::effectValue(itemId));
    if (canAddItem(effect, m_useCount, maxValue(), m_baseValue)) {
      m_shownValue += effect;
    } else {
      --m_useCount;
    }
  }
  // Runs even when nothing was added, so a press at the limit still reports the unchanged choice
  // to the delegate.
  showValue(m_shownValue);
  setSelectedItemCount(m_useCount);
  if (m_useCount > 0) setPopupButtonsEnabled(true);
  tellDelegate(m_selectedItemId, m_useCount);
}

void CCBPartsContainerTwoSlotSelectItem::clearSelectedItem() {
  if (m_selectSprite) m_selectSprite->setVisible(false);
  m_useCount = 0;
  m_shownValue = m_baseValue;
  // Item id 0 stands for no selection, and the delegate hears of it as (0, 0).
  m_selectedItemId = 0;
  showValue(m_baseValue);
  setSelectedItemCount(0);
  setPopupButtonsEnabled(false);
  tellDelegate(0, 0);
}

void CCBPartsContainerTwoSlotSelectItem::setSelectedItemCount(int count) {
  if (m_useCountLabel) m_useCountLabel->setString(std::to_string(count).c_str());
}
