// @file The loaders of the card-list parts by their class names.
#include "Classes/ccb/parts/card/CardListPartsRegistration.h"

#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellCard.h"
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItem.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCard.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardListSelect.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardSellSelect.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseCardContainer.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseItemContainer.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceCardInfo.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceContent.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceItem.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceMoneyInfo.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

// Enters twelve loaders in the library, each under the name a layout uses for the class. Call it
// on a library before that library is used to read a layout containing these parts, because the
// reader finds the loader of a custom class by its name. The names all differ, so the order of the
// calls has no effect. A new card-list part needs its header included above and a line here.
void registerCardListParts(CCNodeLoaderLibrary* library) {
  if (!library) return;
  // The string has to match the class name written in the layout letter for letter; the compiler
  // cannot notice a difference between the two.
  library->registerCCNodeLoader("CCBPartsCellMaterialItem", CCBPartsCellMaterialItemBuilderLoader::loader());
  // This loader lives in a namespace, yet it is registered under the bare class name like the
  // others.
  library->registerCCNodeLoader("CCBPartsCellCard", Zorvik::CCB::Parts::Cell::CCBPartsCellCardBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsContainerCard", CCBPartsContainerCardBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsContainerCardBelovedUp", CCBPartsContainerCardBelovedUpBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsContainerCardListSelect", CCBPartsContainerCardListSelectBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsContainerCardSellSelect", CCBPartsContainerCardSellSelectBuilderLoader::loader());
  // This name and the next differ only in "Card" and "Item". Exchanging their loaders would still
  // compile, but each layout would then get the other container.
  library->registerCCNodeLoader("CCBPartsEnhanceAskUseCardContainer",
                                CCBPartsEnhanceAskUseCardContainerBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsEnhanceAskUseItemContainer",
                                CCBPartsEnhanceAskUseItemContainerBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsEnhanceCardInfo", CCBPartsEnhanceCardInfoBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsEnhanceContent", CCBPartsEnhanceContentBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsEnhanceItem", CCBPartsEnhanceItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsEnhanceMoneyInfo", CCBPartsEnhanceMoneyInfoBuilderLoader::loader());
}
