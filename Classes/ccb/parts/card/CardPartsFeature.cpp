// @file The card parts' registration.
#include "Classes/ccb/parts/card/CardPartsFeature.h"

#include <string>

#include "Classes/ccb/parts/card/CCBPartsCardDetail.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "platform/FeatureServices.h"

namespace {

// Supplies the card-detail popup as a service. Registration only adds `fill` as a provider; a
// popup is built each time the stored function is called.
void fill(FeatureServices& services) {
  services.cardDetailPopup = [](int cardId, int limitBreakCount) -> CCNode* {
    return CCBPartsCardDetail::createCloseUpPopup(std::string(), cardId, limitBreakCount);
  };
}

}  // namespace

void CardPartsFeature::registerFeature() { FeatureServices::get().addProvider(&fill); }
