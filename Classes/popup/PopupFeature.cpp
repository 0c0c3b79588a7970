// @file The popups' registration: the common popups the platform bridge and the web views open.
#include "Classes/popup/PopupFeature.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsPopupMissionContainer.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "platform/FeatureServices.h"

namespace {

void fill(FeatureServices& services) {
  services.singleButtonPopup = [](const std::string& button, const std::string& message,
                                  const std::string& title) -> CCNode* {
    if (title.empty()) return PopupUtil::singleButtonPopup(button.c_str(), message.c_str(), PopupUtil::kSmallPopup, nullptr);
    return PopupUtil::singleButtonTitlePopup(button.c_str(), title.c_str(), message.c_str(),
                                             PopupUtil::kMediumHeaderPopup, nullptr);
  };
  services.webviewPopup = [](const std::string& title, const std::string& url) -> CCNode* {
    return PopupUtil::webviewPopup(title.c_str(), url.c_str(), nullptr, nullptr);
  };
  services.webviewPopupWithSizeType = [](const std::string& title, const std::string& url, int sizeType) -> CCNode* {
    return PopupUtil::webviewPopupWithSizeType(title.c_str(), url.c_str(), sizeType, nullptr, nullptr);
  };
  services.closePopup = [](CCNode* popup) {
    if (auto* master = dynamic_cast<CCBPartsPopupMaster*>(popup)) {
      master->removePopup(PopupMasterTypes::kNeutral);
      return;
    }
    if (popup) popup->removeFromParentAndCleanup(true);
  };
}

}  // namespace

void PopupFeature::registerFeature() {
  FeatureServices::get().addProvider(&fill);
  PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
  PopupPanels::add(PopupPanels::kMissionContainer, &CCBPartsPopupMissionContainer::makePanel);
}
