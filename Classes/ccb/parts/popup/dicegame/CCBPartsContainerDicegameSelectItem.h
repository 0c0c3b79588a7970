// @file The dice item-use panel: items 8 and 9, up to the dice game's maximum of dice points.
#pragma once

#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"
#include "engine/layout/CCNodeLoader.h"

// Specialises the two-slot panel for dice items by fixing the two item ids and overriding the base
// class's hooks. Selection, counting and button state stay in the base class, which calls these
// overrides from initSetting, pressIcon and clearSelectedItem.
class CCBPartsContainerDicegameSelectItemDelegate;

class CCBPartsContainerDicegameSelectItem : public CCBPartsContainerTwoSlotSelectItem {
 public:
  // Without the master configuration "DICEGAME_DICE_POINT_MAX".
  static constexpr int kDefaultMaxPoints = 10;

  static CCBPartsContainerDicegameSelectItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerDicegameSelectItem() override;
  // The pointer is held without ownership, so the delegate must outlive the panel or be replaced
  // by null first.
  void setDelegate(CCBPartsContainerDicegameSelectItemDelegate* delegate) { m_delegate = delegate; }

 protected:
  // Slot 0 is item 8 and anything else item 9; the base class passes only 0 and 1.
  int itemIdOfSlot(int slot) const override { return slot == 0 ? 8 : 9; }
  int maxValue() const override;
  const char* sourceName() const override {
    return "Classes/ccb/parts/popup/dicegame/CCBPartsContainerDicegameSelectItem";
  }
  // initSetting fills the single %d with the item id, so an int conversion has to remain.
  const char* missingItemFormat() const override { return "!!![item_id = %d] itemData Noting!!!"; }
  // This panel displays no resulting value, though the base class still tracks it for
  // getShownValue.
  void showValue(int /*value*/) override {}
  void tellDelegate(int itemId, int count) override;

 private:
  CCBPartsContainerDicegameSelectItemDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsContainerDicegameSelectItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerDicegameSelectItemBuilderLoader,
                                                   CCBPartsContainerDicegameSelectItem, CCNodeLoader> {};
