// @file The shop menu: one entry per shop without a screen of its own, each opening the shop list.
#pragma once

#include <vector>

#include "Classes/ccb/scene/shop/CCBSceneShopBase.h"
#include "data/master/shop/MShop.h"

// The shops of the `MShop` table in table order, but those with screens of their own in other
// features. A tap hands the shop type over and changes to the shop list.
class CCBSceneShopMenu : public CCBSceneShopBase {
 public:
  static constexpr int kSceneShopList = 10110;

  static CCBSceneShopMenu* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneShopMenu>(parent, reader);
  }

  void onEnter() override;
  const std::vector<MShop>& getShops() const { return m_shops; }

 protected:
  unsigned int rowCount() const override { return static_cast<unsigned int>(m_shops.size()); }
  void fillRow(CCBPartsShopListCell* row, unsigned int idx) override;
  void rowTouched(unsigned int idx) override;

 private:
  std::vector<MShop> m_shops;
};

class CCBSceneShopMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneShopMenuBuilderLoader, CCBSceneShopMenu, CCLayerLoader> {};
