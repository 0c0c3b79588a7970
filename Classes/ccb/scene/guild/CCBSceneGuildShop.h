// @file The guild shop (scene 12009): the guild master buys guild articles with the guild's fund, one at a time, from the server's product list in pages of ten.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildShopRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsGuildShop;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
class CCControlButton;

namespace Work {
class ShopWork;
}

// The touch guard covers the screen from entry, and from the close of "購入しました。", until the
// next list answer; a failed request leaves it shown. Back opens the guild top.
class CCBSceneGuildShop : public CCLayer,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBPartsGuildShopDelegate,
                          public CCBPartsInnerHeaderDelegate,
                          public CCBPartsPopupMasterDelegate,
                          public Work::WorkResponseDelegate {
 public:
  using TGuildShopProduct = GuildShopRules::TGuildShopProduct;
  static constexpr const char* kTitle = "サークル購買部";
  static constexpr const char* kBought = "購入しました。";
  static constexpr int kGuildShopType = 11;
  static constexpr int kSceneIdGuildTop = 12000;
  static constexpr int kTagConfirm = 500;
  static constexpr int kTagBought = 501;

  static CCBSceneGuildShop* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildShop();
  ~CCBSceneGuildShop() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Creates the scene's shop work when it has none.
  void setListData();
  // The articles of the current page.
  std::vector<MShopArticle> getDispShopItemList();
  void pressedPager(int page) override;
  // The purchase confirmation of the page's `index`-th product.
  void pressedBuyButton(int index) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void backButtonClicked(CCObject* sender) override;

  void ApiConnectResponse() override;
  // Left to the shop work's common handling.
  void ApiConnectResponseWithError(CCDictionary* /*answer*/) override {}
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}

  int getPage() const { return m_page; }
  int getPageCount() const { return m_pageCount; }
  int getChosenProduct() const { return m_chosen; }
  const std::vector<TGuildShopProduct>& getProducts() const { return m_products; }
  CCBPartsGuildShop* getListPart() const { return m_list; }
  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }

 private:
  void requestList();
  void takeProductList();
  void showPage();

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  CCBPartsGuildShop* m_list { nullptr };  // the scroll view's content
  std::unique_ptr<Work::ShopWork> m_shopWork;
  std::vector<TGuildShopProduct> m_products;
  std::vector<MShopArticle> m_pageArticles;
  int m_page { 1 };
  int m_pageCount { 1 };
  int m_chosen { 0 };
};

class CCBSceneGuildShopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildShopBuilderLoader, CCBSceneGuildShop, CCLayerLoader> {};
