// @file The gacha's registration: the scene classes of the gacha top, its draw presentations (the card
// opening among them) and of the card-select gacha, and the paid-currency store's product list with its rows.
#include "Classes/ccb/scene/gacha/GachaFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/Work/GoldStoreWork.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGold.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGoldBeginnerBanner.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGoldSaleBanner.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldLimitAmount.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldLimitSetting.h"
#include "Classes/ccb/parts/gacha/CCBPartsPopupPaymentProductList.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/core/Util.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaAnimeCardOpen.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaAnimeStart.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaCardSelect.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaChanceUpAnime.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaChanceUpPrepare.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaOncemore.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaTop.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaTransAnime.h"
#include "Classes/ccb/scene/gacha/CCBSceneSugorokuZv.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"

namespace {

using Work::GoldStoreWork;

// Registers the gacha's scene loaders and connects the paid-currency store's product list to the
// popup and table code. registerStore hands over function pointers, so panels and rows are built
// later, when the list is needed. For each entry the table calls storeRow, which picks the row
// part by product type and fills it. This template serves the rows loaded by layout name with an
// explicit loader; it gives null when the loaded node is not of the wanted part class, so callers
// test the result before filling it.
template <class Part, class Loader>
Part* loadRow(const char* layoutName) {
  return dynamic_cast<Part*>(Util::loadCustomParts(layoutName, Loader::loader()));
}

// The store's row part of an entry, chosen by its "productType"; rows of this kind are always
// built anew.
CCNode* storeRow(CCBPartsListPopupTableView* /*table*/, CCObject* object) {
  auto* entry = dynamic_cast<CCDictionary*>(object);
  // An object that is not a dictionary has no product type to choose by, so it gets no row.
  if (!entry) return nullptr;
  switch (entry->valueForKey("productType")->intValue()) {
    case GoldStoreWork::kBeginnerBanner: {
      // The two banners load themselves through createFromCCB and take the whole entry; if the
      // layout does not load, the null row is returned unfilled.
      CCBPartsCellBuyGoldBeginnerBanner* row = CCBPartsCellBuyGoldBeginnerBanner::createFromCCB();
      if (row) row->setData(entry);
      return row;
    }
    case GoldStoreWork::kSaleBanner: {
      CCBPartsCellBuyGoldSaleBanner* row = CCBPartsCellBuyGoldSaleBanner::createFromCCB();
      if (row) row->setData(entry);
      return row;
    }
    case GoldStoreWork::kLimitAmount: {
      auto* row = loadRow<CCBPartsCellGoldLimitAmount, CCBPartsCellGoldLimitAmountBuilderLoader>("CCBPartsCellGoldLimitAmount");
      // This row takes a single number from the entry instead of the entry itself.
      if (row) row->setLimitAmount(entry->valueForKey("goldLimitAmount")->intValue());
      return row;
    }
    // Nothing of the entry is passed on: the row is returned just as its layout builds it.
    case GoldStoreWork::kLimitSetting:
      return loadRow<CCBPartsCellGoldLimitSetting, CCBPartsCellGoldLimitSettingBuilderLoader>("CCBPartsCellGoldLimitSetting");
    // Every type not named above becomes an ordinary product row, so a new kind of row needs its
    // own case or it ends up here.
    default: {
      auto* row = loadRow<CCBPartsCellBuyGold, CCBPartsCellBuyGoldBuilderLoader>("CCBPartsCellBuyGold");
      if (row) row->setData(entry);
      return row;
    }
  }
}

void registerStore() {
  PopupPanels::add(PopupPanels::kPaymentProductList, &CCBPartsPopupPaymentProductList::makePanel);
  CCBPartsListPopupTableView::RowContent rows;
  rows.build = &storeRow;
  // The builder is tied to the buy-gold cell type; build is the one field set here, and the others
  // keep their defaults.
  CCBPartsListPopupTableView::setRowContent(CCBPartsListPopupTableView::kTableCellBuyGold, rows);
  // Passes the function and not a height, so the extra height can be worked out per call instead
  // of being fixed at registration.
  CCBPartsListPopupTableView::setSaleBannerBonusHeight(&GoldStoreWork::addHeightBonusDescription);
}

}  // namespace

// Sets up the store, then adds the scenes. Each text is the key its loader is registered under,
// and the compiler does not check that the two belong together, so a renamed or added scene needs
// both parts of its line kept in step.
void GachaFeature::registerFeature() {
  registerStore();
  SceneLoaderRegistry::add<CCBSceneGachaTopBuilderLoader>("CCBSceneGachaTop");
  SceneLoaderRegistry::add<CCBSceneGachaAnimeStartBuilderLoader>("CCBSceneGachaAnimeStart");
  SceneLoaderRegistry::add<CCBSceneGachaTransAnimeBuilderLoader>("CCBSceneGachaTransAnime");
  SceneLoaderRegistry::add<CCBSceneSugorokuZvBuilderLoader>("CCBSceneSugorokuZv");
  SceneLoaderRegistry::add<CCBSceneGachaChanceUpPrepareBuilderLoader>("CCBSceneGachaChanceUpPrepare");
  SceneLoaderRegistry::add<CCBSceneGachaChanceUpAnimeBuilderLoader>("CCBSceneGachaChanceUpAnime");
  SceneLoaderRegistry::add<CCBSceneGachaOncemoreBuilderLoader>("CCBSceneGachaOncemore");
  SceneLoaderRegistry::add<CCBSceneGachaCardSelectBuilderLoader>("CCBSceneGachaCardSelect");
  SceneLoaderRegistry::add<CCBSceneGachaAnimeCardOpenBuilderLoader>("CCBSceneGachaAnimeCardOpen");
}
