// @file The common body of the shop panels.
#include "Classes/ccb/parts/container/CCBPartsShopArticleList.h"

#include "Classes/ccb/parts/container/CCBPartsShopArticleCell.h"
#include "engine/base/LogGuard.h"

// Keeps a stack of shop article cells in step with the purchases made from them. showArticles
// builds one row and one cell slot per article, a cell's press goes through buyPressed to the
// purchase flow, and the flow's outcome returns through the callback set here to finished, which
// refreshes the cells. Rows and cells share their index, and that link must hold for presses and
// refreshes to hit the right article.
CCBPartsShopArticleList::CCBPartsShopArticleList() {
  m_purchase.onFinished = [this](ShopPurchaseFlow::Outcome outcome) { finished(outcome); };
}

CCBPartsShopArticleList::~CCBPartsShopArticleList() { clearCells(); }

CCBPartsShopArticleCell* CCBPartsShopArticleList::cellAt(size_t index) const {
  return index < m_cells.size() ? m_cells[index].get() : nullptr;
}

// The callbacks capture this list, so they are dropped first: a cell that something else still
// retains can then no longer call into it.
void CCBPartsShopArticleList::clearCells() {
  for (const auto& cell : m_cells) {
    if (!cell) continue;
    cell->onBuyPressed = nullptr;
    cell->removeFromParentAndCleanup(true);
  }
  m_cells.clear();
}

float CCBPartsShopArticleList::showArticles(int shopType, const std::vector<MShopArticle>& articles, CCNode* holder) {
  clearCells();
  m_shopType = shopType;
  m_articles = articles;
  m_rows = ShopArticleRow::rowsOf(m_articles, m_work);
  // A row whose layout cannot be read keeps its place in the rows without a part.
  float height = 0;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    CCBPartsShopArticleCell* cell = CCBPartsShopArticleCell::createFromCCB();
    m_cells.emplace_back(cell);
    if (!cell) {
      engine::errorLine("the shop article row's layout cannot be read");
      continue;
    }
    cell->setRow(m_rows[i]);
    // Captures the index and not the row, since finished replaces m_rows after a purchase.
    cell->onBuyPressed = [this, i]() { buyPressed(i); };
    height += cell->getContentSize().height;
  }
  if (!holder) return height;
  holder->setContentSize(CCSize(holder->getContentSize().width, height));
  // Stacks from the top down with bottom-left anchors: three cells of height 100 get the positions
  // 200, 100 and 0.
  float top = height;
  for (const auto& cell : m_cells) {
    if (!cell) continue;
    top -= cell->getContentSize().height;
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(CCPoint(0, top));
    holder->addChild(cell.get());
  }
  return height;
}

void CCBPartsShopArticleList::buyPressed(size_t index) {
  if (index >= m_rows.size() || m_rows[index].isSoldOut()) return;
  m_purchase.ask(m_shopType, m_rows[index].article);
}

void CCBPartsShopArticleList::finished(ShopPurchaseFlow::Outcome outcome) {
  if (outcome == ShopPurchaseFlow::Outcome::kBought) {
    // Rows are worked out afresh from the same articles, and the existing cells are refilled in
    // place.
    m_rows = ShopArticleRow::rowsOf(m_articles, m_work);
    for (size_t i = 0; i < m_rows.size() && i < m_cells.size(); ++i) {
      if (m_cells[i]) m_cells[i]->setRow(m_rows[i]);
    }
  }
  purchaseFinished(outcome);
}
