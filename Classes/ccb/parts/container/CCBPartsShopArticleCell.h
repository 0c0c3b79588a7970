// @file One article of the shop panels: its title, price and rest count, and its buy button.
#pragma once

#include <functional>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;
struct ShopArticleRow;

// Loaded from the layout "CCBPartsShopArticleCell"; every member is optional there. The buy
// button takes touches at the popup contents' button priority; a press that ends a drag of the
// scroll view around the cell is no press.
class CCBPartsShopArticleCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsShopArticleCell";

  static CCBPartsShopArticleCell* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsShopArticleCell* createFromCCB();
  ~CCBPartsShopArticleCell() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows the row's texts as they are; a sold-out row's button is disabled.
  void setRow(const ShopArticleRow& row);
  // "pressedBuy:".
  void pressedBuy(CCObject* sender, CCControlEvent event);

  // Told on a press of the enabled button.
  std::function<void()> onBuyPressed;

  CCLabelTTF* getTitleLabel() const { return m_title.get(); }
  CCLabelTTF* getPriceLabel() const { return m_price.get(); }
  CCLabelTTF* getRestLabel() const { return m_rest.get(); }
  CCControlButton* getBuyButton() const { return m_buy.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_title;
  engine::RetainPtr<CCLabelTTF> m_price;
  engine::RetainPtr<CCLabelTTF> m_rest;
  engine::RetainPtr<CCControlButton> m_buy;
};

class CCBPartsShopArticleCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsShopArticleCellBuilderLoader, CCBPartsShopArticleCell,
                                                   CCNodeLoader> {};
