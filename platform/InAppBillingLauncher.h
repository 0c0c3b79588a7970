// @file Starts a purchase through the platform's in-app billing.
#pragma once

class InAppBillingLauncher {
 public:
  // Refused with a popup while an earlier purchase is still being applied; a product id of 0
  // sends the player back to the title. True when the request went to the Java side.
  static bool requestPurchase(const char* uuid, const char* storeProductId, int productId);
  // Registers one store product id of the product list with the Java side.
  static void setProductId(const char* storeProductId);
  // Asks the Java side to query the store inventory, once the product list has arrived.
  static void createInventoryListener();
  // Asks the Java side to look for unfinished purchases.
  static void checkPurchaseRequest();
};
