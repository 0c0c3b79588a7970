// @file The app-update popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupAppUpdateNotification.h"

#include "platform/OSPluginManager.h"

// Overrides the popup master's button handlers: positive and neutral both hand the store URL to
// OSPluginManager without calling removePopup, so the popup outlives the press; only negative
// removes it, passing kNegative as the result.
CCBPartsPopupAppUpdateNotification* CCBPartsPopupAppUpdateNotification::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupAppUpdateNotification>(parent, reader);
}

void CCBPartsPopupAppUpdateNotification::pressedPositiveButton() { OSPluginManager::openUrlInBrowser(kStorePageUrl); }

void CCBPartsPopupAppUpdateNotification::pressedNeutralButton() { OSPluginManager::openUrlInBrowser(kStorePageUrl); }

void CCBPartsPopupAppUpdateNotification::pressedNegativeButton() { removePopup(PopupMasterTypes::kNegative); }
