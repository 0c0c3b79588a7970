// @file The paid-currency product list popup: the store list's rows, a purchase on a product's tap and its result.
#pragma once

#include <memory>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/layout/RetainPtr.h"
#include "platform/InAppPurchaseManager.h"

class CCArray;
class CCBPartsPopupPaymentProductListDelegate;
struct PopupPanelArgs;

namespace Work {
class GoldStoreWork;
}

// On entering it asks for the store list; the answer registers each listed product with the
// billing, asks for the store inventory and fills the rows (kind 23). A product's tap starts the
// purchase with the loading indicator shown; the result hides it and, half a second later, shows
// its text in a one-button popup. It stops hearing results when it leaves, so a late result
// reaches no freed popup; the gold of a finished purchase is credited by the native entry, not
// by the popup.
class CCBPartsPopupPaymentProductList : public CCBPartsPopupMaster,
                                        public Work::WorkResponseDelegate,
                                        public InAppPurchaseManagerDelegate {
 public:
  static constexpr float kResultDelay = 0.5f;
  static constexpr const char* kResultButton = "閉じる";
  static constexpr const char* kTitle = "ゴールド購入";

  CCBPartsPopupPaymentProductList();
  ~CCBPartsPopupPaymentProductList() override;
  static CCBPartsPopupPaymentProductList* create(CCNode* parent, CCBReader* reader);
  // The maker registered for the popup kind: reads `args.layout`, takes the delegate.
  static CCNode* makePanel(const PopupPanelArgs& args);

  void setPaymentProductListDelegate(CCBPartsPopupPaymentProductListDelegate* delegate) { m_listDelegate = delegate; }
  CCBPartsPopupPaymentProductListDelegate* getPaymentProductListDelegate() const { return m_listDelegate; }

  void onEnter() override;
  void onExit() override;

  void ApiConnectResponse() override;
  // The server client's common handling shows what went wrong; the list stays empty.
  void ApiConnectResponseWithError(CCDictionary* /*answer*/) override {}
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;

  void inAppPurchaseManagerSucceeded(const char* message) override;
  void inAppPurchaseManagerFailed(const char* message, bool flag) override;

  CCArray* getEntries() const { return m_entries.get(); }

 private:
  void purchase(CCDictionary* entry);
  void finishPurchase(const char* message);
  void stopHearingResults();

  std::unique_ptr<Work::GoldStoreWork> m_work;
  engine::RetainPtr<CCArray> m_entries;
  CCBPartsPopupPaymentProductListDelegate* m_listDelegate { nullptr };
  bool m_requested { false };
  bool m_waitingForResult { false };
};

class CCBPartsPopupPaymentProductListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupPaymentProductListBuilderLoader,
                                                   CCBPartsPopupPaymentProductList, CCLayerLoader> {};
