// @file The shop menu.
#include "Classes/ccb/scene/shop/CCBSceneShopMenu.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/shop/CCBPartsShopListCell.h"
#include "Classes/core/GameDataManager.h"
#include "data/work/ShopDataWork.h"

// Collects the shops to list and then enters the base scene, which draws them at once. Rows and
// taps both index m_shops, so it must be filled before the base call.
void CCBSceneShopMenu::onEnter() {
  m_shops.clear();
  for (const MShop& shop : Data::ShopDataWork().getMShopListAll()) {
    if (!Work::ShopWork::isOwnScreenShop(shop.shopType)) m_shops.push_back(shop);
  }
  CCBSceneShopBase::onEnter();
}

void CCBSceneShopMenu::fillRow(CCBPartsShopListCell* row, unsigned int idx) {
  if (idx >= m_shops.size()) return;
  row->setTitle(m_shops[idx].title);
  row->setArticleTexts("", "", "");
}

void CCBSceneShopMenu::rowTouched(unsigned int idx) {
  if (idx >= m_shops.size()) return;
  // The type is handed over before the scene change, because the shop list reads it in its
  // onEnter.
  Data::GameDataManager::sharedManager()->setShopGameDataWithId(m_shops[idx].shopType);
  SceneManager::getInstance()->changeScene(kSceneShopList, true);
}
