// @file The purchase results of the platform's in-app billing, handed to the store screen.
#pragma once

class InAppPurchaseManagerDelegate {
 public:
  virtual ~InAppPurchaseManagerDelegate() = default;
  // The text stays readable after the call: it lives in the process-wide purchase message.
  virtual void inAppPurchaseManagerSucceeded(const char* /*message*/) {}
  virtual void inAppPurchaseManagerFailed(const char* /*message*/, bool /*flag*/) {}
  virtual void inAppPurchaseManagerDeferred(const char* /*message*/) {}
};

// One instance for the process (sharedInAppPurchaseManager), holding the store screen waiting
// for a result.
class InAppPurchaseManager {
 public:
  static InAppPurchaseManager* sharedInAppPurchaseManager();

  void setDelegate(InAppPurchaseManagerDelegate* delegate) { m_delegate = delegate; }
  InAppPurchaseManagerDelegate* getDelegate() const { return m_delegate; }

  void inAppPurchaseSucceeded(const char* message);
  void inAppPurchaseFailed(const char* message, bool flag);
  void inAppPurchaseDeferred(const char* message);
  void recoveryTransaction(InAppPurchaseManagerDelegate* delegate) { m_delegate = delegate; }
  void checkTransactions() {}
  void doPurchase() {}

 private:
  InAppPurchaseManager() = default;

  InAppPurchaseManagerDelegate* m_delegate{ nullptr };
};
