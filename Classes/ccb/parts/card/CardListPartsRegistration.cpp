// @file The loaders of the card-list parts by their class names.
#include "Classes/ccb/parts/card/CardListPartsRegistration.h"

#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellCard.h"
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItem.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

void registerCardListParts(CCNodeLoaderLibrary* library) {
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsCellMaterialItem", CCBPartsCellMaterialItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCellCard", Zorvik::CCB::Parts::Cell::CCBPartsCellCardBuilderLoader::loader());
}
