// @file The battle-point item-use panel: items 4 and 5, up to 5 points, with the battle-point gauge.
#pragma once

#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsContainerPvpSelectItemDelegate;
struct PopupPanelArgs;
class CCBPartsGaugePvp;

class CCBPartsContainerPvpSelectItem : public CCBPartsContainerTwoSlotSelectItem {
 public:
  static constexpr int kMaxPoints = 5;

  static CCBPartsContainerPvpSelectItem* create(CCNode* parent, CCBReader* reader);
  // The panel of the battle-point item popup: read from its layout, given the popup and the
  // owner's delegate, and set up at the player's battle points (expiring stock when flag2).
  static CCNode* makePanel(const PopupPanelArgs& args);
  ~CCBPartsContainerPvpSelectItem() override;
  // Also registers "CCBPartsGaugePvp".
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void setDelegate(CCBPartsContainerPvpSelectItemDelegate* delegate) { m_delegate = delegate; }
  CCBPartsGaugePvp* getGauge() const { return m_gauge.get(); }

 protected:
  int itemIdOfSlot(int slot) const override { return slot == 0 ? 4 : 5; }
  int maxValue() const override { return kMaxPoints; }
  const char* sourceName() const override { return "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem"; }
  const char* missingItemFormat() const override { return "!!![item_id = %d] item_data Noting!!!"; }
  void showValue(int value) override;
  void tellDelegate(int itemId, int count) override;

 private:
  engine::RetainPtr<CCBPartsGaugePvp> m_gauge;
  CCBPartsContainerPvpSelectItemDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsContainerPvpSelectItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerPvpSelectItemBuilderLoader,
                                                   CCBPartsContainerPvpSelectItem, CCNodeLoader> {};
