// @file The quest-point item-use panel: items 1, 2 and 3 with caps of 1, 2 and 4, a preview of
// the quest points they restore, and the experience gauge.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsContainerQuestSelectItemDelegate;
class CCBPartsPopupMaster;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerQuestSelectItem : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kSlotCount = 3;

  // The item of a slot and how many of it one use may take.
  static int itemIdOfSlot(int slot) { return slot + 1; }
  static int capOfSlot(int slot);
  // The next use count of a press: one more while below both the cap and the owned count.
  static int raisedUseCount(int useCount, int cap, int owned);
  // The quest points `count` items of `percent` % restore of `maxPoints`.
  static int previewPoints(int maxPoints, int percent, int count);

  static CCBPartsContainerQuestSelectItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerQuestSelectItem() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setPopupMaster(CCBPartsPopupMaster* master) { m_popupMaster = master; }
  void setDelegate(CCBPartsContainerQuestSelectItemDelegate* delegate) { m_delegate = delegate; }
  void initSetting(bool useExpiring);
  void pressIcon(CCObject* sender, CCControlEvent event);
  // The owner tells nobody; the delegate is not told.
  void clearSelectedItem();
  // The item's effect as a whole percentage; 0 without an effect row.
  static int getQuePValue(int itemId);
  int getSelectItemId() const { return m_selectedSlot < 0 ? 0 : itemIdOfSlot(m_selectedSlot); }

  int getUseCount() const { return m_useCount; }
  int getSelectedSlot() const { return m_selectedSlot; }
  CCControlButton* getSlotButton(int slot) const { return m_buttons[slot].get(); }
  CCLabelTTF* getCountLabel(int slot) const { return m_countLabels[slot].get(); }
  CCLabelTTF* getSelectCountLabel(int slot) const { return m_selectCountLabels[slot].get(); }
  CCNode* getSelectCountNode(int slot) const { return m_selectCountNodes[slot].get(); }
  CCSprite* getQuestPointGauge() const { return m_questGauge.get(); }
  CCSprite* getExpGauge() const { return m_expGauge.get(); }

 private:
  void resetSlot(int slot);
  void showQuestGauge(int points, int maxPoints);

  CCBPartsPopupMaster* m_popupMaster { nullptr };                  // not retained
  CCBPartsContainerQuestSelectItemDelegate* m_delegate { nullptr };  // not retained
  engine::RetainPtr<CCNode> m_cells[kSlotCount];
  engine::RetainPtr<CCSprite> m_itemBgs[kSlotCount];
  engine::RetainPtr<CCNode> m_icons[kSlotCount];
  engine::RetainPtr<CCLabelTTF> m_countLabels[kSlotCount];
  engine::RetainPtr<CCLabelTTF> m_nameLabels[kSlotCount];
  engine::RetainPtr<CCControlButton> m_buttons[kSlotCount];
  engine::RetainPtr<CCNode> m_selectCountNodes[kSlotCount];
  engine::RetainPtr<CCLabelTTF> m_selectCountLabels[kSlotCount];
  engine::RetainPtr<CCSprite> m_selectSprite;
  engine::RetainPtr<CCSprite> m_questGauge;
  engine::RetainPtr<CCSprite> m_expGauge;
  int m_owned[kSlotCount] {};
  int m_selectedSlot { -1 };
  int m_useCount { 0 };
};

class CCBPartsContainerQuestSelectItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerQuestSelectItemBuilderLoader,
                                                   CCBPartsContainerQuestSelectItem, CCNodeLoader> {};
