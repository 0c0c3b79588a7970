// @file The purchase results of the platform's in-app billing.
#include "platform/InAppPurchaseManager.h"

InAppPurchaseManager* InAppPurchaseManager::sharedInAppPurchaseManager() {
  static InAppPurchaseManager* manager = new InAppPurchaseManager();
  return manager;
}

void InAppPurchaseManager::inAppPurchaseSucceeded(const char* message) {
  if (m_delegate) m_delegate->inAppPurchaseManagerSucceeded(message);
}

void InAppPurchaseManager::inAppPurchaseFailed(const char* message, bool flag) {
  if (m_delegate) m_delegate->inAppPurchaseManagerFailed(message, flag);
}

void InAppPurchaseManager::inAppPurchaseDeferred(const char* message) {
  if (m_delegate) m_delegate->inAppPurchaseManagerDeferred(message);
}
