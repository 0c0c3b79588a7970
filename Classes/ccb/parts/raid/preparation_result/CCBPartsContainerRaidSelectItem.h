// @file The body of the raid-point recovery popup: the two recovery items with the player's
// stock, picked one tap at a time, with the raid points they lead to on a gauge. It never sends
// a request; the owner uses the item.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsContainerRaidSelectItemDelegate;
class CCBPartsGaugePvp;
class CCBPartsPopupMaster;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerRaidSelectItem : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsContainerRaidSelectItem";
  static constexpr int kCellCount = 2;
  // Item 6 recovers every raid point, item 7 one each.
  static constexpr int kItemIds[kCellCount] = { 6, 7 };

  // One item's cell: the layout's nodes, the icon the picker made, and the player's stock.
  struct ItemCell {
    engine::RetainPtr<CCSprite> background;
    engine::RetainPtr<CCNode> cell;
    engine::RetainPtr<CCNode> iconNode;
    engine::RetainPtr<CCLabelTTF> countLabel;
    engine::RetainPtr<CCControlButton> button;
    engine::RetainPtr<CCLabelTTF> infoLabel;
    engine::RetainPtr<CCSprite> icon;
    int stock { 0 };
  };

  static CCBPartsContainerRaidSelectItem* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsContainerRaidSelectItem* createFromCCB();
  bool init() override { return CCNode::init(); }
  // Registers the gauge's and the tap-sound button's loaders.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not retained.
  void setPopupMaster(CCBPartsPopupMaster* popup) { m_popupMaster = popup; }
  // Not retained.
  void setDelegate(CCBPartsContainerRaidSelectItemDelegate* delegate) { m_delegate = delegate; }
  // The stocks, icons and texts of both items and the gauge at the raid points; in a popup
  // other than the two-button one its positive and neutral buttons wait for a pick.
  void initSetting(int raidPoint, bool hasExpiring);
  // Every pick undone, the delegate told (0, 0), the stocks read again.
  void clearSelectedItem();
  void setSelectedItemCount(int count);
  // "pressIcon:": the button's tag is the cell index.
  void pressIcon(CCObject* sender, CCControlEvent event);

  int getCurrentPoint() const { return m_currentPoint; }
  int getSelectedItemId() const { return m_selectedItemId; }
  int getSelectedCount() const { return m_selectedCount; }
  const ItemCell& getCell(int index) const { return m_cells[index]; }
  CCSprite* getSelectFrame() const { return ccbSpriteItemSelect.get(); }
  CCBPartsGaugePvp* getGauge() const { return ccbPartsGagueRaid_.get(); }
  CCLabelTTF* getUseCountLabel() const { return ccbLabelItemUseCount_.get(); }

 private:
  void fillCell(int index);
  void setPopupButtonsEnabled(bool enabled);
  void showPoint(int points);
  void tellDelegate(int itemId, int count);

  ItemCell m_cells[kCellCount];
  engine::RetainPtr<CCSprite> ccbSpriteItemSelect;
  engine::RetainPtr<CCBPartsGaugePvp> ccbPartsGagueRaid_;
  engine::RetainPtr<CCLabelTTF> ccbLabelItemUseCount_;
  engine::RetainPtr<CCSprite> ccbSpriteItemUseCountBG_;
  CCBPartsPopupMaster* m_popupMaster { nullptr };
  CCBPartsContainerRaidSelectItemDelegate* m_delegate { nullptr };
  int m_currentPoint { 0 };
  int m_raidPoint { 0 };
  int m_selectedCount { 0 };
  int m_selectedItemId { 0 };
  bool m_hasExpiring { false };
};

class CCBPartsContainerRaidSelectItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerRaidSelectItemBuilderLoader,
                                                   CCBPartsContainerRaidSelectItem, CCNodeLoader> {};
