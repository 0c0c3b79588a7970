// @file The two-slot item-use panel: pick one of two recovery items of a resource and raise how
// many to use while the value the chosen items reach stays below the resource's maximum.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsPopupMaster;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerTwoSlotSelectItem : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kSlotCount = 2;

  // Whether one more item restoring `effect` may be chosen: the value reached by the `useCount`
  // items already chosen stays below the maximum.
  static bool canAddItem(int effect, int useCount, int maxValue, int baseValue);

  ~CCBPartsContainerTwoSlotSelectItem() override;
  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setPopupMaster(CCBPartsPopupMaster* master) { m_popupMaster = master; }
  void initSetting(int currentValue, bool useExpiring);
  // "pressIcon:": the button's tag is the slot index.
  void pressIcon(CCObject* sender, CCControlEvent event);
  void clearSelectedItem();
  void setSelectedItemCount(int count);

  int getSelectedItemId() const { return m_selectedItemId; }
  int getUseCount() const { return m_useCount; }
  int getShownValue() const { return m_shownValue; }
  int getOwnedCount(int slot) const { return m_owned[slot]; }
  CCControlButton* getSlotButton(int slot) const { return m_buttons[slot].get(); }
  CCLabelTTF* getCountLabel(int slot) const { return m_countLabels[slot].get(); }
  CCLabelTTF* getUseCountLabel() const { return m_useCountLabel.get(); }
  CCSprite* getSelectSprite() const { return m_selectSprite.get(); }

 protected:
  virtual int itemIdOfSlot(int slot) const = 0;
  virtual int maxValue() const = 0;
  virtual const char* sourceName() const = 0;
  virtual const char* missingItemFormat() const = 0;
  virtual void showValue(int value) = 0;
  virtual void tellDelegate(int itemId, int count) = 0;

  CCBPartsPopupMaster* m_popupMaster { nullptr };  // not retained

 private:
  void setPopupButtonsEnabled(bool enabled);

  engine::RetainPtr<CCSprite> m_selectSprite;
  engine::RetainPtr<CCSprite> m_itemBgs[kSlotCount];
  engine::RetainPtr<CCNode> m_cells[kSlotCount];
  engine::RetainPtr<CCNode> m_icons[kSlotCount];
  engine::RetainPtr<CCLabelTTF> m_countLabels[kSlotCount];
  engine::RetainPtr<CCControlButton> m_buttons[kSlotCount];
  engine::RetainPtr<CCLabelTTF> m_infoLabels[kSlotCount];
  engine::RetainPtr<CCLabelTTF> m_useCountLabel;
  engine::RetainPtr<CCSprite> m_useCountBg;
  int m_owned[kSlotCount] {};
  int m_selectedItemId { 0 };
  int m_useCount { 0 };
  int m_baseValue { 0 };
  int m_shownValue { 0 };
};
