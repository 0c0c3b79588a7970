// @file The common body of the shop panels: one shop's articles as rows stacked from the top,
// each bought one at a time through the shop work.
#pragma once

#include <vector>

#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/container/ShopArticleRow.h"
#include "Classes/ccb/parts/container/ShopPurchaseFlow.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsShopArticleCell;

// A row's buy button asks the purchase (`ShopPurchaseFlow`); an accepted purchase reads the rest
// counts again into the rows. The panel hears every outcome through `purchaseFinished`, after
// the outcome's popup has opened.
class CCBPartsShopArticleList : public CCNode {
 public:
  ~CCBPartsShopArticleList() override;

  int getShopType() const { return m_shopType; }
  const std::vector<ShopArticleRow>& getRows() const { return m_rows; }
  // The row part of a row, or null.
  CCBPartsShopArticleCell* cellAt(size_t index) const;
  bool isPurchasing() const { return m_purchase.isBusy(); }

 protected:
  CCBPartsShopArticleList();

  // Replaces the rows with the articles of the shop, stacked from the top of `holder` (whose
  // width is kept and whose height becomes the stack's); answers the stack's height.
  float showArticles(int shopType, const std::vector<MShopArticle>& articles, CCNode* holder);
  Work::ShopWork& work() { return m_work; }
  virtual void purchaseFinished(ShopPurchaseFlow::Outcome outcome) = 0;

 private:
  void buyPressed(size_t index);
  void finished(ShopPurchaseFlow::Outcome outcome);
  void clearCells();

  Work::ShopWork m_work;
  ShopPurchaseFlow m_purchase { m_work };
  int m_shopType { 0 };
  std::vector<MShopArticle> m_articles;
  std::vector<ShopArticleRow> m_rows;
  std::vector<engine::RetainPtr<CCBPartsShopArticleCell>> m_cells;
};
