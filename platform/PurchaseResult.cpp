// @file What a purchase result of the Java side means.
#include "platform/PurchaseResult.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "platform/InAppPurchaseManager.h"

namespace {

// Maps the three values of a purchase report to an outcome and a text, then delivers them. of()
// only computes; apply() calls it and either hides the loading indicator or copies the text into
// the shared buffer and notifies the purchase manager. lastMessage() reads that same buffer.
constexpr size_t kMessageSize = 256;
// Read by store screens that show the text after a delay, so it is never freed or reused.
char s_message[kMessageSize]{};

constexpr const char* kFailed = "ゴールド購入に失敗しました。";
constexpr const char* kCompleted = "ゴールド購入が完了しました。";
constexpr const char* kRecovered = "未処理の購入情報を正常に反映しました。";
constexpr const char* kRetry = "ゴールド購入に失敗しました。\n通信環境の良い所で再度お試し下さい。";
constexpr const char* kRecoveryFailed = "未処理の購入情報の処理に失敗しました。";
constexpr const char* kRecoveryFailedAsk =
    "未処理の購入情報の処理に失敗しました。\n申し訳ありませんが、ヘルプページからお問い合わせ下さい。";
constexpr const char* kBadReceipt = "ゴールド購入に失敗しました。\n不正なレシートです。";
constexpr const char* kUsedReceipt = "ゴールド購入に失敗しました。\n既に利用されたレシートです。";

PurchaseResult failed(const char* text) { return { PurchaseResult::Outcome::Failed, text }; }
PurchaseResult hideOnly() { return { PurchaseResult::Outcome::HideIndicatorOnly, std::string() }; }

}  // namespace

PurchaseResult PurchaseResult::of(bool success, int recovery, int code) {
  // Without success the other two values are ignored: of(false, 1, 23202) is a shown failure,
  // although 23202 in a recovery otherwise only hides the indicator.
  if (!success) return failed(kFailed);
  const bool recovering = recovery != 0;
  switch (code) {
    case 0:
      // Only recovery 1 gets the recovered text. A recovery of 2 with code 0 reads as an ordinary
      // completed purchase, yet counts as recovering in the failure cases below.
      return { Outcome::Succeeded, recovery == 1 ? kRecovered : kCompleted };
    case 10000:
    case 10001:
    case 10003:
    case 10004:
    case 10099:
      return failed(recovering ? kRecoveryFailed : kRetry);
    case 10002:
    case 23201:
      return failed(recovering ? kRecoveryFailedAsk : kRetry);
    case 23202:
      return recovering ? hideOnly() : failed(kBadReceipt);
    case 23203:
      return recovering ? hideOnly() : failed(kUsedReceipt);
    default:
      return recovering ? hideOnly() : failed(kFailed);
  }
}

void PurchaseResult::apply(bool success, int recovery, int code) {
  PurchaseResult result = of(success, recovery, code);
  // Returns before the buffer is written, so lastMessage() keeps the previous text.
  if (result.outcome == Outcome::HideIndicatorOnly) {
    SceneManager::getInstance()->hideLoadingIndicator();
    return;
  }
  // strncpy adds no terminator when the text fills all 255 bytes, so the last byte is set by hand.
  // The limit counts bytes, not characters.
  std::strncpy(s_message, result.message.c_str(), kMessageSize - 1);
  s_message[kMessageSize - 1] = '\0';
  InAppPurchaseManager* manager = InAppPurchaseManager::sharedInAppPurchaseManager();
  if (result.outcome == Outcome::Succeeded) {
    manager->inAppPurchaseSucceeded(s_message);
  } else {
    manager->inAppPurchaseFailed(s_message, true);
  }
}

const char* PurchaseResult::lastMessage() { return s_message; }
