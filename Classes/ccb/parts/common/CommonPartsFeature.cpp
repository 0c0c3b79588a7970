// @file The common parts' registration: the inner header and the content-view loaders for the platform bridge.
#include "Classes/ccb/parts/common/CommonPartsFeature.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "platform/FeatureServices.h"

namespace {

void fill(FeatureServices& services) {
  services.setHiddenBackButton = [](CCNode* node, bool hidden) {
    if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(node)) header->setHiddenBackButton(hidden);
  };
  services.isInnerHeader = [](CCNode* node) { return dynamic_cast<CCBPartsInnerHeader*>(node) != nullptr; };
  services.registerWebViewSceneLoaders = [](CCNodeLoaderLibrary* library) {
    Zorvik::CCB::ContentView::registerSceneLoaders(library);
  };
}

}  // namespace

void CommonPartsFeature::registerFeature() { FeatureServices::get().addProvider(&fill); }
