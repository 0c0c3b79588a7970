// @file The app-update popup: its update buttons open the app's store page and keep it open; its
// close button closes it.
#pragma once

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"

class CCBPartsPopupAppUpdateNotification : public CCBPartsPopupMaster {
 public:
  // The app's page in the platform store.
  static constexpr const char* kStorePageUrl = "market://details?id=org.zelvoth.app";

  static CCBPartsPopupAppUpdateNotification* create(CCNode* parent, CCBReader* reader);

  void pressedPositiveButton() override;
  void pressedNeutralButton() override;
  void pressedNegativeButton() override;
};

class CCBPartsPopupAppUpdateNotificationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupAppUpdateNotificationBuilderLoader,
                                                   CCBPartsPopupAppUpdateNotification, CCLayerLoader> {};
