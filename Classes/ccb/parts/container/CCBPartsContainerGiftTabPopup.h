// @file The unopened gifts of the gift box under three tabs (all, students, other), with the
// students' sort order.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftPopup.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsThreeTabs;
class CCControlButton;

// The list of CCBPartsContainerGiftPopup with tabs: a tab tap fetches that tab's first page, the
// sort button (students only) opens a picker of the eight orders. Tab taps are ignored while the
// picker is open.
class CCBPartsContainerGiftTabPopup : public CCBPartsContainerGiftPopup,
                                      public CCBPartsThreeTabsDelegate,
                                      public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerGiftTabPopup";
  static constexpr const char* kSortKey = "GiftUnopenedCardSortType";
  static constexpr int kTabAll = 2000;
  static constexpr int kTabStudents = 2001;
  static constexpr int kTabOther = 2002;
  static constexpr int kSortOrderCount = 8;
  static constexpr float kStudentsTableHeight = 215;
  static constexpr float kOtherTableHeight = 250;

  static CCBPartsContainerGiftTabPopup* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsContainerGiftTabPopup".
  static CCBPartsContainerGiftTabPopup* createFromCCB();
  ~CCBPartsContainerGiftTabPopup() override;

  // The picker text of a sort order (1 to 8); empty for another.
  static const char* sortOrderText(int order);
  // The stored sort order: 0 or absent reads 1.
  static int storedSortOrder();

  void onEnter() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void tabClicked(CCBPartsThreeTabs::ETabType tab) override;
  // "pressedSort:".
  void pressedSort(CCObject* sender, CCControlEvent event);
  void pickerClose(CCString* value, int index) override;
  void pickerPressedCancel(CCObject* picker) override;

  int getCurrentTab() const { return m_currentTab; }
  int getShownTab() const { return m_shownTab; }
  int getSortOrder() const { return m_sortOrder; }
  bool isPickerOpen() const { return m_pickerOpen; }
  CCBPartsThreeTabs* getTabs() const { return m_threeTabs.get(); }
  CCControlButton* getSortButton() const { return m_sortButton.get(); }
  CCNode* getPickerNode() const { return m_scrollPickerNode.get(); }

 protected:
  void requestPage(unsigned offset) override;
  const char* noRowText() const override;
  void applyAnswer() override;
  bool keepsPosition() const override { return m_shownTab == m_currentTab; }

 private:
  void setSortTitle(const char* title);

  bool m_pickerOpen { false };
  engine::RetainPtr<CCBPartsThreeTabs> m_threeTabs;
  engine::RetainPtr<CCControlButton> m_sortButton;
  engine::RetainPtr<CCNode> m_scrollPickerNode;
  int m_currentTab { kTabAll };
  int m_shownTab { kTabAll };
  int m_sortOrder { 1 };
};

class CCBPartsContainerGiftTabPopupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGiftTabPopupBuilderLoader,
                                                   CCBPartsContainerGiftTabPopup, CCNodeLoader> {};
