// @file The ten-slot material strip of the strengthening screens: chosen students, or pages of
// consumable items with arrows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/enhance/ConsumeItemInfo.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/EThumbStatusType.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares the strip and the state it keeps between calls: bound slots, content type, status type,
// base mark mode and item page. A screen sets the type and its delegate, then gives either card
// ids or items, and hears about presses through the delegate. Paging and status changes are
// handled inside the strip from its own copy of the items and the shared status setting.
class CCBPartsEnhanceContentDelegate;
class CCBPartsEnhanceItem;
class CCControlButton;
class CCLayerColor;

// Besides being a node and a target for the layout reader, the strip is the delegate of its item
// tiles, so their taps arrive here first.
class CCBPartsEnhanceContent : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBPartsThumbDelegate {
 public:
  // Serves as slot count, page size and length of m_items; the slot name table in the source file
  // has to change with it.
  static constexpr int kSlotCount = 10;
  // These two tags must match those of the arrow buttons, since pressedArrow has no other way to
  // tell the direction.
  static constexpr int kArrowBackTag = 10;
  static constexpr int kArrowForwardTag = 11;
  static constexpr const char* kPresentItemBackground = "ui_present_item_bg.png";

  enum EEnhanceContentType {
    kEnhanceContentTypeNone = 0,
    kEnhanceContentTypeCard = 1,     // chosen students, with the button group
    kEnhanceContentTypeItem = 2,     // items, without the button group
    kEnhanceContentTypePresent = 3,  // pages of present items
  };

  ~CCBPartsEnhanceContent() override;
  static CCBPartsEnhanceContent* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setEnhanceContentType(EEnhanceContentType type);
  void setDelegate(CCBPartsEnhanceContentDelegate* delegate) { m_delegate = delegate; }
  // The first ten ids fill the slots in order; an empty id leaves its slot empty.
  void setSelectedCardList(const std::vector<std::string>& userCardIds);
  // `resetPage` goes back to page 0; otherwise a page past the new last one does too.
  void setItemList(const std::vector<ConsumeItemInfo>& items, bool resetPage);
  // Only stores the mode. The mark changes at the next updateBaseSelectMark, which both list
  // setters call at their end.
  void setBaseSelectedMode(bool selected) { m_baseSelected = selected; }
  // Reads the type from the shared game data, so it also picks up a change made outside the strip.
  void updateStatusType();
  // An index above 9 is logged and ignored.
  void clearThmbnail(unsigned int index);
  void clearThmbnailList();
  // Redraws the current page from the kept list without touching the arrows or the base mark.
  void createItemThmbnailList();
  void updateBaseSelectMark();
  void updateArrow();

  void contentBtnClicked(CCObject* sender, CCControlEvent event);
  void contentBtnCenterClicked(CCObject* sender, CCControlEvent event);
  void contentBtnRightClicked(CCObject* sender, CCControlEvent event);
  // Tag 10 pages back, 11 forward.
  void pressedArrow(CCObject* sender, CCControlEvent event);
  void singleTapFromThumb(CCObject* sender) override;
  // Long presses on a tile are deliberately without effect.
  void longTapFromThumb(CCObject* /*sender*/) override {}

  // The last page of `count` items, ten to a page.
  static int lastPageOf(size_t count);

  // The index is not checked and must be 0 to 9; the result is null for a slot the layout did not
  // bind.
  CCBPartsEnhanceItem* getItem(int index) const { return m_items[index].get(); }
  CCNode* getNodeArrowL() const { return m_nodeArrowL.get(); }
  CCNode* getNodeArrowR() const { return m_nodeArrowR.get(); }
  CCNode* getNodeButtonGroup() const { return m_nodeButtonGroup.get(); }
  CCControlButton* getButtonRight() const { return m_buttonRight.get(); }
  CCControlButton* getButtonL() const { return m_buttonL.get(); }
  CCControlButton* getButtonR() const { return m_buttonR.get(); }
  int getItemPage() const { return m_itemPage; }
  int getLastItemPage() const { return m_lastItemPage; }
  ZelvothCommon::EThumbStatusType getStatusType() const { return m_statusType; }

 private:
  std::array<engine::RetainPtr<CCBPartsEnhanceItem>, kSlotCount> m_items;
  engine::RetainPtr<CCControlButton> m_buttonContent;
  engine::RetainPtr<CCControlButton> m_buttonCenter;
  engine::RetainPtr<CCControlButton> m_buttonRight;
  engine::RetainPtr<CCControlButton> m_buttonL;
  engine::RetainPtr<CCControlButton> m_buttonR;
  engine::RetainPtr<CCNode> m_nodeArrowL;
  engine::RetainPtr<CCNode> m_nodeArrowR;
  engine::RetainPtr<CCNode> m_nodeButtonGroup;
  engine::RetainPtr<CCLayerColor> m_layerColorMask;
  // While this is None, neither the base mark nor the arrows are updated by the list setters.
  EEnhanceContentType m_type { kEnhanceContentTypeNone };
  CCBPartsEnhanceContentDelegate* m_delegate { nullptr };  // not retained
  ZelvothCommon::EThumbStatusType m_statusType { ZelvothCommon::kThumbStatusNone };
  bool m_baseSelected { false };
  // Counts from 0 and stays at or below m_lastItemPage when moved by the arrows.
  int m_itemPage { 0 };
  // Index of the last page, not the number of pages: 25 items give 2.
  int m_lastItemPage { 0 };
  // A copy, so the arrows can turn pages without asking the screen for the items again.
  std::vector<ConsumeItemInfo> m_itemList;
};

// The strip's entry for a loader library, through which layouts can create it by class name.
class CCBPartsEnhanceContentBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEnhanceContentBuilderLoader, CCBPartsEnhanceContent,
                                                   CCNodeLoader> {};
