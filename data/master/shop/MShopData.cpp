// @file Holder of the item shop tables: shops, articles and their contents, what each shop shows, and shop pictures.
#include "data/master/shop/MShopData.h"

namespace Data {

// Keeps the six item shop tables in memory and passes each call on to the table member concerned,
// with no logic of its own per table. `loadMasterData` refills everything, while the single-table
// methods let a caller load, check, list or clear one table and leave the other five alone. The
// lists hand out row pointers, which a clear of that table makes invalid.
MShopData::MShopData() = default;
MShopData::~MShopData() = default;

void MShopData::clearMasterData() {
  m_mShop.clear();
  m_mShopDisplay.clear();
  m_mShopArticle.clear();
  m_mShopItem.clear();
  m_mShopCharacterImg.clear();
  m_mShopSceneArticle.clear();
}

// All six tables are emptied before the first load, so rows from before the call never stand
// beside newly loaded ones. Pointers from earlier list calls are dead from here on, even for a row
// that comes back with the same values.
void MShopData::loadMasterData() {
  clearMasterData();
  m_mShop.load();
  m_mShopDisplay.load();
  m_mShopArticle.load();
  m_mShopItem.load();
  m_mShopCharacterImg.load();
  m_mShopSceneArticle.load();
}

void MShopData::loadMShop() { m_mShop.load(); }
void MShopData::loadCheckMShop() { m_mShop.loadCheck(); }
std::vector<MShop*> MShopData::getMShopListAll() { return m_mShop.listAll(); }
void MShopData::clearMShop() { m_mShop.clear(); }
void MShopData::loadMShopDisplay() { m_mShopDisplay.load(); }
void MShopData::loadCheckMShopDisplay() { m_mShopDisplay.loadCheck(); }
std::vector<MShopDisplay*> MShopData::getMShopDisplayListAll() { return m_mShopDisplay.listAll(); }
void MShopData::clearMShopDisplay() { m_mShopDisplay.clear(); }
void MShopData::loadMShopArticle() { m_mShopArticle.load(); }
void MShopData::loadCheckMShopArticle() { m_mShopArticle.loadCheck(); }
std::vector<MShopArticle*> MShopData::getMShopArticleListAll() { return m_mShopArticle.listAll(); }
void MShopData::clearMShopArticle() { m_mShopArticle.clear(); }
void MShopData::loadMShopItem() { m_mShopItem.load(); }
void MShopData::loadCheckMShopItem() { m_mShopItem.loadCheck(); }
std::vector<MShopItem*> MShopData::getMShopItemListAll() { return m_mShopItem.listAll(); }
void MShopData::clearMShopItem() { m_mShopItem.clear(); }
void MShopData::loadMShopCharacterImg() { m_mShopCharacterImg.load(); }
void MShopData::loadCheckMShopCharacterImg() { m_mShopCharacterImg.loadCheck(); }
std::vector<MShopCharacterImg*> MShopData::getMShopCharacterImgListAll() { return m_mShopCharacterImg.listAll(); }
// Only the shop pictures and the scene articles have a set method; the rows of the other four
// tables come in through their loads.
void MShopData::setMShopCharacterImg(const MShopCharacterImg& row) { m_mShopCharacterImg.set(row); }
void MShopData::clearMShopCharacterImg() { m_mShopCharacterImg.clear(); }
void MShopData::loadMShopSceneArticle() { m_mShopSceneArticle.load(); }
void MShopData::loadCheckMShopSceneArticle() { m_mShopSceneArticle.loadCheck(); }
std::vector<MShopSceneArticle*> MShopData::getMShopSceneArticleListAll() { return m_mShopSceneArticle.listAll(); }
void MShopData::setMShopSceneArticle(const MShopSceneArticle& row) { m_mShopSceneArticle.set(row); }
void MShopData::clearMShopSceneArticle() { m_mShopSceneArticle.clear(); }

}  // namespace Data
