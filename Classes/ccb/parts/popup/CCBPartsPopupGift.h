// @file The presents popup: the gift box over the running scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopupDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/user/IUserGift.h"

class CCBPartsContainerGiftTabPopup;
class CCBPartsPopupGiftDelegate;

namespace Work {
class GiftWork;
}

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

// Fetches the first page of unopened gifts when it opens and shows it in the tab container; a
// cell's open button opens that gift, the positive button every gift that fits. An opening's
// result shows as the list of received gifts, followed by the notice of released episodes and
// the medal notice when a mini character's medals rose. Its own popup delegate; the gift delegate hears of the notices and
// of the end.
class CCBPartsPopupGift : public CCBPartsPopupMaster,
                          public CCBPartsPopupMasterDelegate,
                          public CCBPartsContainerGiftTabPopupDelegate,
                          public Work::WorkResponseDelegate {
 public:
  static constexpr const char* kTitle = "プレゼント";
  static constexpr const char* kOpenAll = "一括受け取り";
  static constexpr const char* kClose = "閉じる";
  static constexpr int kResultTag = 3;

  static CCBPartsPopupGift* create(CCNode* parent, CCBReader* reader);
  CCBPartsPopupGift();
  ~CCBPartsPopupGift() override;

  void onEnter() override;
  void setGiftDelegate(CCBPartsPopupGiftDelegate* delegate) { m_giftDelegate = delegate; }
  CCBPartsPopupGiftDelegate* getGiftDelegate() const { return m_giftDelegate; }
  // Fetches the first page of unopened gifts again.
  void reAccessGiftUnOpen();
  // Opens the gifts of the box that fit, in the box's order.
  void openReceivable();

  using CCBPartsPopupMasterDelegate::pressedPopupCellButtonUserGiftId;
  void pressedPopupCellButtonUserGiftId(const std::string& userGiftId) override;
  void changeContainerTab(int tab, bool openable) override;

  // ---- its own popup delegate ----
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // ---- the gift service's answers ----
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  Work::GiftWork* getGiftWork() const { return m_giftWork.get(); }
  CCBPartsContainerGiftTabPopup* getGiftContainer() const { return m_container; }

 private:
  void showList();
  void showResult();
  void showMedalNotice();
  void showEpisodeNotice();
  // A one-button popup over the running scene holding the notice panel.
  static void showNotice(CCNode* panel);
  void open(const std::vector<IUserGift>& gifts);

  std::unique_ptr<Work::GiftWork> m_giftWork;
  CCBPartsPopupGiftDelegate* m_giftDelegate { nullptr };  // not owned
  CCBPartsContainerGiftTabPopup* m_container { nullptr };  // held by the popup's contents
  bool m_started { false };
};

class CCBPartsPopupGiftBuilderLoader
    : public PartBuilderLoader<CCBPartsPopupGiftBuilderLoader, CCBPartsPopupGift, CCLayerLoader> {};

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
