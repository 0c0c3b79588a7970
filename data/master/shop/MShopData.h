// @file Holder of the item shop tables: shops, articles and their contents, what each shop shows, and shop pictures.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopItem.h"
#include "data/master/shop/MShopCharacterImg.h"
#include "data/master/shop/MShopSceneArticle.h"

namespace Data {

// The item shop tables; only the character pictures and scene articles have set operations.
class MShopData {
 public:
  MShopData() = default;
  virtual ~MShopData() = default;
  MShopData(const MShopData&) = delete;
  MShopData& operator=(const MShopData&) = delete;

  void loadMShop() { m_mShop.load(); }
  void loadCheckMShop() { m_mShop.loadCheck(); }
  std::vector<MShop*> getMShopListAll() { return m_mShop.listAll(); }
  void clearMShop() { m_mShop.clear(); }

  void loadMShopDisplay() { m_mShopDisplay.load(); }
  void loadCheckMShopDisplay() { m_mShopDisplay.loadCheck(); }
  std::vector<MShopDisplay*> getMShopDisplayListAll() { return m_mShopDisplay.listAll(); }
  void clearMShopDisplay() { m_mShopDisplay.clear(); }

  void loadMShopArticle() { m_mShopArticle.load(); }
  void loadCheckMShopArticle() { m_mShopArticle.loadCheck(); }
  std::vector<MShopArticle*> getMShopArticleListAll() { return m_mShopArticle.listAll(); }
  void clearMShopArticle() { m_mShopArticle.clear(); }

  void loadMShopItem() { m_mShopItem.load(); }
  void loadCheckMShopItem() { m_mShopItem.loadCheck(); }
  std::vector<MShopItem*> getMShopItemListAll() { return m_mShopItem.listAll(); }
  void clearMShopItem() { m_mShopItem.clear(); }

  void loadMShopCharacterImg() { m_mShopCharacterImg.load(); }
  void loadCheckMShopCharacterImg() { m_mShopCharacterImg.loadCheck(); }
  std::vector<MShopCharacterImg*> getMShopCharacterImgListAll() { return m_mShopCharacterImg.listAll(); }
  void setMShopCharacterImg(const MShopCharacterImg& row) { m_mShopCharacterImg.set(row); }
  void clearMShopCharacterImg() { m_mShopCharacterImg.clear(); }

  void loadMShopSceneArticle() { m_mShopSceneArticle.load(); }
  void loadCheckMShopSceneArticle() { m_mShopSceneArticle.loadCheck(); }
  std::vector<MShopSceneArticle*> getMShopSceneArticleListAll() { return m_mShopSceneArticle.listAll(); }
  void setMShopSceneArticle(const MShopSceneArticle& row) { m_mShopSceneArticle.set(row); }
  void clearMShopSceneArticle() { m_mShopSceneArticle.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MShop> m_mShop;
  MasterTable<MShopDisplay> m_mShopDisplay;
  MasterTable<MShopArticle> m_mShopArticle;
  MasterTable<MShopItem> m_mShopItem;
  MasterTable<MShopCharacterImg> m_mShopCharacterImg;
  MasterTable<MShopSceneArticle> m_mShopSceneArticle;
};

}  // namespace Data
