// @file The shop menu's list: one shop's articles on sale, each with its buy button, stacked
// from the top, the part as tall as the stack so that its owner's scroll view scrolls it.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/container/CCBPartsShopArticleList.h"
#include "Classes/ccb/parts/container/EShopType.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsShopListContainerDelegate;

// Loaded from the layout "CCBPartsShopListContainer", whose width the rows take. The delegate
// (not retained) hears of each accepted purchase; refusals and failures tell it nothing.
class CCBPartsShopListContainer : public CCBPartsShopArticleList {
 public:
  static constexpr const char* kLayoutName = "CCBPartsShopListContainer";

  static CCBPartsShopListContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsShopListContainer* createFromCCB();
  ~CCBPartsShopListContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // Lists the shop's articles on sale in display order, replacing the rows.
  void setStatus(ZelvothCommon::eSHOP_TYPE shopType);

  void setDelegate(CCBPartsShopListContainerDelegate* delegate) { m_delegate = delegate; }

 protected:
  void purchaseFinished(ShopPurchaseFlow::Outcome outcome) override;

 private:
  CCBPartsShopListContainerDelegate* m_delegate { nullptr };
};

class CCBPartsShopListContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsShopListContainerBuilderLoader, CCBPartsShopListContainer,
                                                   CCNodeLoader> {};
