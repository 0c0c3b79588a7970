// @file The own guild's facility list (scene 12010): the guild's facilities among the guild shop's articles on sale, ten a page.
#pragma once

#include <memory>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsGuildOwnEquipmentList;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;

namespace Work {
class ShopWork;
}

// Built once per entry from the local shop tables and the own guild as last answered; it sends
// no request. Back opens the guild top.
class CCBSceneGuildOwnEquipmentList : public CCLayer,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBPartsGuildOwnEquipmentListDelegate,
                                      public CCBPartsInnerHeaderDelegate,
                                      public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kTitle = "サークル施設一覧";
  static constexpr int kGuildShopType = 11;
  static constexpr int kSceneIdGuildTop = 12000;

  static CCBSceneGuildOwnEquipmentList* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildOwnEquipmentList();
  ~CCBSceneGuildOwnEquipmentList() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The guild shop's articles on sale now, in display order, through the scene's shop work.
  void setListData();
  // The facilities of the current page.
  std::vector<MShopArticle> getDispShopItemList() const;
  void pressedPager(int page) override;
  void backButtonClicked(CCObject* sender) override;

  int getPage() const { return m_page; }
  int getPageCount() const { return m_pageCount; }
  const std::vector<MShopArticle>& getFacilities() const { return m_facilities; }
  CCBPartsGuildOwnEquipmentList* getListPart() const { return m_list; }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  CCBPartsGuildOwnEquipmentList* m_list { nullptr };  // the scroll view's content
  std::unique_ptr<Work::ShopWork> m_shopWork;
  std::vector<MShopArticle> m_articles;
  std::vector<MShopArticle> m_facilities;
  int m_page { 1 };
  int m_pageCount { 1 };
};

class CCBSceneGuildOwnEquipmentListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildOwnEquipmentListBuilderLoader,
                                                   CCBSceneGuildOwnEquipmentList, CCLayerLoader> {};
