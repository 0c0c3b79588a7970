// @file The shop list: the articles of one shop on sale now, with price, held amount and rest
// count, and their purchase.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/container/ShopArticleRow.h"
#include "Classes/ccb/parts/container/ShopPurchaseFlow.h"
#include "Classes/ccb/scene/shop/CCBSceneShopBase.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCTexture2D.h"

// Opens on the shop the game data hands over and remembers, in the home log, when it showed it.
// A tap buys one of the article through the shop panels' purchase (question, request, outcome
// popup); an accepted purchase (booked by the work object) refreshes the list.
class CCBSceneShopList : public CCBSceneShopBase {
 public:
  // One article as listed, with the player's count of the article's first item.
  struct ArticleRow : ShopArticleRow {
    int held { 0 };
  };

  static CCBSceneShopList* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneShopList>(parent, reader);
  }
  CCBSceneShopList();
  ~CCBSceneShopList() override;

  void onEnter() override;

  int getShopType() const { return m_shopType; }
  const std::vector<ArticleRow>& getRows() const { return m_rows; }

 protected:
  unsigned int rowCount() const override { return static_cast<unsigned int>(m_rows.size()); }
  void fillRow(CCBPartsShopListCell* row, unsigned int idx) override;
  void rowTouched(unsigned int idx) override;

 private:
  void readArticles();
  void logShown();
  void purchaseFinished(ShopPurchaseFlow::Outcome outcome);
  // The article's image, looked up once per article while the scene lives.
  CCTexture2D* imageOf(const MShopArticle& article);

  int m_shopType { 0 };
  Work::ShopWork m_work;
  ShopPurchaseFlow m_purchase { m_work };
  std::vector<ArticleRow> m_rows;
  std::map<int, engine::RetainPtr<CCTexture2D>> m_images;
};

class CCBSceneShopListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneShopListBuilderLoader, CCBSceneShopList, CCLayerLoader> {};
