// @file Holder of the item shop tables: shops, articles and their contents, what each shop shows, and shop pictures.
#include "data/master/shop/MShopData.h"

namespace Data {

void MShopData::clearMasterData() {
  m_mShop.clear();
  m_mShopDisplay.clear();
  m_mShopArticle.clear();
  m_mShopItem.clear();
  m_mShopCharacterImg.clear();
  m_mShopSceneArticle.clear();
}

void MShopData::loadMasterData() {
  clearMasterData();
  m_mShop.load();
  m_mShopDisplay.load();
  m_mShopArticle.load();
  m_mShopItem.load();
  m_mShopCharacterImg.load();
  m_mShopSceneArticle.load();
}

}  // namespace Data
