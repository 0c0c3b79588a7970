// @file The produce event top page's request: the server renders the page; its text goes to the game-data manager.
#pragma once

#include <string>

#include "Classes/Work/ApiRequestWork.h"

namespace Work {

// Sends 185 once per call and keeps its body for the retry scene. An answer that reads as a JSON
// object is an error answer: after the common handling, 10005 shows the server's "errorMessage"
// in a one-button popup and tells the delegate. A failure leaves the page empty with the
// indicator hidden and touches on. GL thread only.
class ProduceEventTopWork : public ApiRequestWork {
 public:
  static constexpr int kApiProduceEventTop = 185;
  static constexpr int kResultEventOver = 10005;
  static constexpr const char* kErrorTitle = "通信エラー";
  static constexpr const char* kCloseButton = "閉じる";

  ProduceEventTopWork() = default;

  // A null delegate keeps the one set before.
  bool ApiRequestProduceEventTop(WorkResponseDelegate* delegate);

 protected:
  void onAnswer(CCDictionary* /*answer*/) override {}
  void onTextAnswer(const std::string& text) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  // The page stays empty; the indicator goes and touches come back.
  void onConnectionFailed(int /*code*/) override { leaveEmpty(); }
  void onRetryError() override { leaveEmpty(); }

 private:
  static void leaveEmpty();
  void ApiResponseError(CCDictionary* answer, const ApiCommonResponse& common);
};

}  // namespace Work
