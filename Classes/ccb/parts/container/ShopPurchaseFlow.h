// @file Buying one shop article: the question, the purchase request through the shop work and
// the popup of its outcome, shared by every list of shop articles.
#pragma once

#include <functional>
#include <string>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPopupMaster;
class CCDictionary;

namespace Work {
class ShopWork;
}

// One purchase at a time: `ask` opens the question on the running scene; "はい" sends the
// purchase of one article once the question has closed, "いいえ" ends it. The outcome's popup
// opens on the running scene, then `onFinished` hears the outcome. While a question is open or a
// request is out, a further `ask` is ignored. The shop work shows the loading indicator itself.
// Article titles and server messages go into the texts as arguments only, never as formats.
class ShopPurchaseFlow : public CCBPartsPopupMasterDelegate, public Work::WorkResponseDelegate {
 public:
  enum class Outcome { kBought, kRefused, kFailed };

  static constexpr int kConfirmTag = 10111;
  static constexpr const char* kConfirmFormat = "「%s」を購入しますか？";
  static constexpr const char* kYesButton = "はい";
  static constexpr const char* kNoButton = "いいえ";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kBoughtText = "購入しました。";
  static constexpr const char* kBoughtToPresentBoxText = "購入しました。\nプレゼントボックスをご確認ください。";
  static constexpr const char* kRefusedText = "購入に失敗しました。";
  static constexpr const char* kFailedText = "通信に失敗しました。";

  // The work outlives the flow (both are members of one owner).
  explicit ShopPurchaseFlow(Work::ShopWork& work);
  ~ShopPurchaseFlow() override;
  ShopPurchaseFlow(const ShopPurchaseFlow&) = delete;
  ShopPurchaseFlow& operator=(const ShopPurchaseFlow&) = delete;

  // Told once the outcome's popup is open.
  std::function<void(Outcome)> onFinished;

  // Opens the question for one of the article of the shop; false when ignored.
  bool ask(int shopType, const MShopArticle& article);
  bool isBusy() const { return m_state != State::kIdle; }
  bool isSending() const { return m_state == State::kSending; }

  // The question's "はい" sends the purchase once the question has left the scene.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  static std::string confirmText(const char* title);
  // The answer's "errorMessage", or the refusal text when it has none.
  static std::string refusedText(CCDictionary* answer);

 private:
  enum class State { kIdle, kAsking, kSending };

  void finish(Outcome outcome, const std::string& text);

  Work::ShopWork& m_work;
  State m_state { State::kIdle };
  int m_shopType { 0 };
  int m_articleId { 0 };
  // The open question, whose delegate is cleared should the flow go first.
  engine::RetainPtr<CCBPartsPopupMaster> m_confirm;
};
