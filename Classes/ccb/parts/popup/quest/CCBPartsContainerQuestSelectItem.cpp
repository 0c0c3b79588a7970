// @file The quest-point item-use panel.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lets the player pick one of three recovery items and press it repeatedly to raise how many to
// use. After the layout has bound the nodes, initSetting reads the owned counts and prepares the
// slots. Each accepted press goes through pressIcon, which updates the count, previews the gauge
// and tells the delegate. Nothing is consumed here: the selected slot and use count are only a
// pending choice, which clearSelectedItem drops.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem";

bool slotMember(const char* name, const char* format, int* slot) {
  return ItemUseStock::slotOfMember(name, format, CCBPartsContainerQuestSelectItem::kSlotCount, slot);
}

// A maximum of zero or less gives an empty gauge instead of a division by zero; the casts keep the
// fraction that integer division would lose.
float ratio(int value, int maximum) { return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0; }

}  // namespace

int CCBPartsContainerQuestSelectItem::capOfSlot(int slot) {
  static const int kCaps[kSlotCount] = { 1, 2, 4 };
  // A slot out of range has a cap of 0, which raisedUseCount can never raise.
  return slot >= 0 && slot < kSlotCount ? kCaps[slot] : 0;
}

int CCBPartsContainerQuestSelectItem::raisedUseCount(int useCount, int cap, int owned) {
  // With a cap of 2 and 5 owned, presses give 1, 2, then stay at 2; with a cap of 4 and 3 owned
  // they stop at 3.
  return useCount < cap && useCount < owned ? useCount + 1 : useCount;
}

int CCBPartsContainerQuestSelectItem::previewPoints(int maxPoints, int percent, int count) {
  // Dividing last rounds down once for the whole total: 25 points at 50 percent for two items give
  // 25, where rounding each item would give 24.
  return static_cast<int>(static_cast<long>(maxPoints) * percent * count / 100);
}

CCBPartsContainerQuestSelectItem* CCBPartsContainerQuestSelectItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerQuestSelectItem>(parent, reader);
}

CCBPartsContainerQuestSelectItem::~CCBPartsContainerQuestSelectItem() { m_delegate = nullptr; }

bool CCBPartsContainerQuestSelectItem::init() { return CCNode::init(); }

void CCBPartsContainerQuestSelectItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout uses this button class by name, so the reader's library needs its loader to create
  // it.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsContainerQuestSelectItem::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerQuestSelectItem::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  // The colon is part of the selector name; other names resolve to null.
  if (target != this || !isMemberName(name, "pressIcon:")) return nullptr;
  return cccontrol_selector(&CCBPartsContainerQuestSelectItem::pressIcon);
}

bool CCBPartsContainerQuestSelectItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  int slot = 0;
  if (isMemberName(name, "ccbSpriteItemSelect")) return bindMember(m_selectSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteQuestPGauge")) return bindMember(m_questGauge, node, kSource);
  if (isMemberName(name, "ccbSpriteExpGauge")) return bindMember(m_expGauge, node, kSource);
  // slotMember matches the numbered name and writes the array index into slot, which is used only
  // after a match.
  if (slotMember(name, "ccbNodeCell%d", &slot)) return bindMember(m_cells[slot], node, kSource);
  if (slotMember(name, "ccbSpriteItem%dBg", &slot)) return bindMember(m_itemBgs[slot], node, kSource);
  if (slotMember(name, "ccbNodeItem%dIcon", &slot)) return bindMember(m_icons[slot], node, kSource);
  if (slotMember(name, "ccbLabelItem%dCount", &slot)) return bindMember(m_countLabels[slot], node, kSource);
  if (slotMember(name, "ccbLabelItem%dName", &slot)) return bindMember(m_nameLabels[slot], node, kSource);
  if (slotMember(name, "ccbControlButton%d", &slot)) return bindMember(m_buttons[slot], node, kSource);
  if (slotMember(name, "ccbSelectCountNode%d", &slot)) return bindMember(m_selectCountNodes[slot], node, kSource);
  if (slotMember(name, "ccbSelectCountLabel%d", &slot)) return bindMember(m_selectCountLabels[slot], node, kSource);
  return false;
}

int CCBPartsContainerQuestSelectItem::getQuePValue(int itemId) {
  // An effect of 0.5 becomes 50; the cast drops any fraction left.
  return static_cast<int>(ItemUseStock::effectValue(itemId) * 100);
}

void CCBPartsContainerQuestSelectItem::showQuestGauge(int points, int maxPoints) {
  // The preview can pass the maximum: 80 points plus 50 out of 100 would give 1.3, so the scale is
  // held at 1.
  if (m_questGauge) m_questGauge->setScaleX(std::min(1.0f, ratio(points, maxPoints)));
}

// Call after the nodes are bound and after setPopupMaster, because the last lines set the popup's
// buttons.
void CCBPartsContainerQuestSelectItem::initSetting(bool useExpiring) {
  if (m_selectSprite) m_selectSprite->setVisible(false);
  Work::MyUserWork user;
  showQuestGauge(user.getNowQuestPoint(), user.getMaxQuestPoint());
  if (m_expGauge) m_expGauge->setScaleX(ratio(user.getNowExp(), user.getNextLevelExp()));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int itemId = itemIdOfSlot(slot);
    MConsumeItem item;
    // This count is kept for the panel's life; presses and resets use it without asking the stock
    // again.
    m_owned[slot] = ItemUseStock::ownedCount(itemId, useExpiring, &item);
    if (item.itemId == 0) engine::assertFailed(engine::formatLine("!!![item_id = %d] item_data Noting!!!", itemId));
    ItemUseStock::addItemIcon(m_icons[slot].get(), item);
    if (m_countLabels[slot]) m_countLabels[slot]->setString(std::to_string(m_owned[slot]).c_str());
    if (m_nameLabels[slot]) m_nameLabels[slot]->setString(item.name);
    if (!m_buttons[slot]) continue;
    // A slot with nothing owned is disabled, so it cannot be selected by touch.
    if (m_owned[slot] == 0) {
      m_buttons[slot]->setEnabled(false);
    } else {
      m_buttons[slot]->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
    }
  }
  if (!m_popupMaster) return;
  // Confirming stays off until pressIcon has made a choice.
  m_popupMaster->setButtonEnable(PopupMasterTypes::kPositive, false);
  m_popupMaster->setButtonColorBlue(PopupMasterTypes::kNeutral);
}

// Restores only what the slot displays; the callers change m_selectedSlot and m_useCount
// themselves.
void CCBPartsContainerQuestSelectItem::resetSlot(int slot) {
  if (m_selectCountNodes[slot]) m_selectCountNodes[slot]->setVisible(false);
  if (m_selectCountLabels[slot]) m_selectCountLabels[slot]->setString("1");
  if (m_countLabels[slot]) m_countLabels[slot]->setString(std::to_string(m_owned[slot]).c_str());
}

void CCBPartsContainerQuestSelectItem::pressIcon(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // The button's tag is the slot index, so the layout must tag the buttons 0 to 2; other tags are
  // ignored.
  const int slot = button->getTag();
  if (slot < 0 || slot >= kSlotCount) return;
  if (m_selectSprite && m_cells[slot]) {
    m_selectSprite->setVisible(true);
    m_selectSprite->setPosition(m_cells[slot]->getPosition());
  }
  // Changing slots clears the old one while its index is still known and restarts the count, so
  // the new slot begins at 1. Pressing the same slot again keeps counting.
  if (m_selectedSlot != slot && m_selectedSlot >= 0) {
    m_useCount = 0;
    resetSlot(m_selectedSlot);
  }
  m_selectedSlot = slot;
  m_useCount = raisedUseCount(m_useCount, capOfSlot(slot), m_owned[slot]);
  if (m_selectCountNodes[slot]) m_selectCountNodes[slot]->setVisible(true);
  if (m_selectCountLabels[slot]) m_selectCountLabels[slot]->setString(std::to_string(m_useCount).c_str());
  Work::MyUserWork user;
  const int maxPoints = user.getMaxQuestPoint();
  const int added = previewPoints(maxPoints, getQuePValue(itemIdOfSlot(slot)), m_useCount);
  showQuestGauge(user.getNowQuestPoint() + added, maxPoints);
  // Shows what would remain after use; m_owned itself is not reduced.
  if (m_countLabels[slot]) m_countLabels[slot]->setString(std::to_string(m_owned[slot] - m_useCount).c_str());
  if (m_popupMaster) m_popupMaster->setButtonEnable(PopupMasterTypes::kPositive, true);
  if (m_delegate) m_delegate->selectUseItemId(itemIdOfSlot(slot), m_useCount);
}

void CCBPartsContainerQuestSelectItem::clearSelectedItem() {
  if (m_selectSprite) m_selectSprite->setVisible(false);
  // Must come before m_selectedSlot becomes -1, since the index is needed here.
  if (m_selectedSlot >= 0) resetSlot(m_selectedSlot);
  if (m_popupMaster) m_popupMaster->setButtonEnable(PopupMasterTypes::kPositive, false);
  Work::MyUserWork user;
  showQuestGauge(user.getNowQuestPoint(), user.getMaxQuestPoint());
  m_useCount = 0;
  m_selectedSlot = -1;
}
