// @file The potion choice before a triple full attack: two potion buttons (item 4 worth five
// battle points, item 5 worth one), chosen until the points in hand and the potions reach 15,
// and the 15 pips of the total.
#pragma once

#include <vector>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/wish/WishPotionStock.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGaugeWishPvp;
class CCBPartsPopupMaster;
class CCBPartsWishPvpSelectItem;

class CCBPartsWishContainerPvpSelectItem : public CCNode,
                                           public CCBMemberVariableAssigner,
                                           public CCBPartsWishPvpSelectItemDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishContainerPvpSelectItem";

  static CCBPartsWishContainerPvpSelectItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishContainerPvpSelectItem() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsWishPvpSelectItem" and "CCBPartsGaugeWishPvp".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Makes itself the buttons' delegate and starts the choice.
  void onEnter() override;

  // Not retained; set by the panel before the container enters the screen.
  void setPopupMaster(CCBPartsPopupMaster* popup) { m_popup = popup; }
  // (4, item-4 choice) when above 0, then (5, item-5 choice) when above 0.
  std::vector<Work::WishPvpConsumedItem> getSelectedConsumedItemList() const;
  // "取り消し": starts the choice again and disables the popup's positive and neutral buttons.
  void clearSelectedItem();
  // 4 is the left button, any other value the right one.
  void itemClickedCallback(int itemId) override;

  int getFullChoice() const { return m_fullChoice; }
  int getOneChoice() const { return m_oneChoice; }
  CCBPartsWishPvpSelectItem* getLeftButton() const { return m_left.get(); }
  CCBPartsWishPvpSelectItem* getRightButton() const { return m_right.get(); }
  CCBPartsGaugeWishPvp* getGauge() const { return m_gauge.get(); }

 private:
  void initializeData();
  // Shows the side's stock on the button; nothing without a button.
  static void showStock(CCBPartsWishPvpSelectItem* button, const WishPotionStock::Shown& shown, int chosen);
  void checkSelectBpEnough();
  void setPopupButtonsEnabled(bool enabled);

  int m_fullChoice { 0 };
  int m_oneChoice { 0 };
  CCBPartsPopupMaster* m_popup { nullptr };  // not retained
  int m_bpLimit { 15 };
  engine::RetainPtr<CCBPartsWishPvpSelectItem> m_left;
  engine::RetainPtr<CCBPartsWishPvpSelectItem> m_right;
  engine::RetainPtr<CCBPartsGaugeWishPvp> m_gauge;
  WishPotionStock m_fullStock { 4, {}, 0 };
  WishPotionStock m_oneStock { 5, {}, 0 };
};

class CCBPartsWishContainerPvpSelectItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishContainerPvpSelectItemBuilderLoader,
                                                   CCBPartsWishContainerPvpSelectItem, CCNodeLoader> {};
