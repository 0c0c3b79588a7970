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
  MShopData();
  virtual ~MShopData();
  MShopData(const MShopData&) = delete;
  MShopData& operator=(const MShopData&) = delete;

  void loadMShop();
  void loadCheckMShop();
  std::vector<MShop*> getMShopListAll();
  void clearMShop();

  void loadMShopDisplay();
  void loadCheckMShopDisplay();
  std::vector<MShopDisplay*> getMShopDisplayListAll();
  void clearMShopDisplay();

  void loadMShopArticle();
  void loadCheckMShopArticle();
  std::vector<MShopArticle*> getMShopArticleListAll();
  void clearMShopArticle();

  void loadMShopItem();
  void loadCheckMShopItem();
  std::vector<MShopItem*> getMShopItemListAll();
  void clearMShopItem();

  void loadMShopCharacterImg();
  void loadCheckMShopCharacterImg();
  std::vector<MShopCharacterImg*> getMShopCharacterImgListAll();
  void setMShopCharacterImg(const MShopCharacterImg& row);
  void clearMShopCharacterImg();

  void loadMShopSceneArticle();
  void loadCheckMShopSceneArticle();
  std::vector<MShopSceneArticle*> getMShopSceneArticleListAll();
  void setMShopSceneArticle(const MShopSceneArticle& row);
  void clearMShopSceneArticle();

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
