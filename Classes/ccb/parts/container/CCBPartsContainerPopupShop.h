// @file Popup content of a shop: the articles one screen offers of it, each with its buy button,
// in a scroll view of the layout's size.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/container/CCBPartsShopArticleList.h"
#include "Classes/ccb/parts/container/EShopType.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsContainerPopupShopDelegate;
class CCBPartsScrollTemplateView;

// Loaded from the layout "CCBPartsContainerPopupShop", whose size is the scroll view's. The
// delegate (not retained) hears of each purchase once its outcome's popup is open.
class CCBPartsContainerPopupShop : public CCBPartsShopArticleList {
 public:
  static constexpr const char* kLayoutName = "CCBPartsContainerPopupShop";

  static CCBPartsContainerPopupShop* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsContainerPopupShop* createFromCCB();
  ~CCBPartsContainerPopupShop() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;

  // Lists the shop's articles on sale in display order that the scene offers, replacing the rows.
  void reloadList(ZelvothCommon::eSHOP_TYPE shopType, ZelvothCommon::eShopSceneType sceneType);

  void setDelegate(CCBPartsContainerPopupShopDelegate* delegate) { m_delegate = delegate; }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }

  // The articles that the scene's rows name for the shop; all of them when its rows name none
  // of the shop's.
  static std::vector<MShopArticle> offeredInScene(const std::vector<MShopArticle>& articles,
                                                  const std::vector<MShopSceneArticle>& sceneRows, int shopType);

 protected:
  void purchaseFinished(ShopPurchaseFlow::Outcome outcome) override;

 private:
  void makeScrollView();
  void takeScrollPriority();

  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_rowHolder;
  CCBPartsContainerPopupShopDelegate* m_delegate { nullptr };
};

class CCBPartsContainerPopupShopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerPopupShopBuilderLoader, CCBPartsContainerPopupShop,
                                                   CCNodeLoader> {};
