// @file The base of the gacha top's web-view screen: hides the page while a popup is up, opens
// the gold shop, goes to the gacha top after a purchase and hands draw answers to the screen.
#pragma once

#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/gacha/CCBPartsPopupPaymentProductListDelegate.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"

class CCDictionary;
class GachaWebViewManagerDelegate;
class ZYWebViewScene;

class GachaWebViewManager : public ZYWebViewSceneDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsPopupPaymentProductListDelegate {
 public:
  static constexpr int kTagGoldShop = 1100;
  static constexpr int kTagGachaTop1 = 1102;
  static constexpr int kTagGachaTop2 = 1103;
  static constexpr int kTagDraw = 1104;
  static constexpr int kTagDrawBothWays = 1105;
  static constexpr int kSceneAfterTopPopup = 7005;
  static constexpr int kSceneGachaTop = 4000;
  static constexpr int kNetworkErrorMessage = 85;

  ~GachaWebViewManager() override;

  void showGoldShop() override;
  void paymentSuccess() override;
  bool getCellTouched(CCBPartsPopupMaster* popup, CCTableView* table, CCTableViewCell* cell) override;
  void endPopupAnimation(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  virtual void getGreetingUpdateResponse(CCDictionary* answer);
  virtual void getGreetingUpdateResponseWithError(CCDictionary* answer);
  virtual void greetingUpdateConnectionFailed();
  void pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) override {}
  void pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) override {}
  virtual ZYWebViewScene* getManageWebView() const { return m_webView; }
  virtual void setManageWebView(ZYWebViewScene* view) { m_webView = view; }
  void setDelegate(GachaWebViewManagerDelegate* delegate) { m_delegate = delegate; }

 private:
  void showWebView(bool visible);

  ZYWebViewScene* m_webView { nullptr };               // not retained
  GachaWebViewManagerDelegate* m_delegate { nullptr };  // not retained
};
