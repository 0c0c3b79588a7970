// @file The work object of the greetings: sending a like to another player.
#pragma once

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/GreetingWorkDelegate.h"
#include "Classes/Work/TalkRecords.h"

namespace Work {

// Owned by the screen that sends the like. Every failure reaches the delegate's
// `callbackLikeSendError` once; after more than five failures in a row the player goes to the
// title and nothing more is sent. An error answer naming a maintenance or an update is left to
// the common handling alone.
class GreetingWork : public ApiRequestWork {
 public:
  static constexpr int kApiLikeSend = 194;

  GreetingWork() = default;

  // Not owned; null: nobody hears the answers.
  void setDelegate(GreetingWorkDelegate* delegate) { m_delegate = delegate; }
  GreetingWorkDelegate* getDelegate() const { return m_delegate; }

  void ApiRequestLikeSend(int targetUserId);
  const LikeSend& getLikeSend() const { return m_likeSend; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  GreetingWorkDelegate* m_delegate { nullptr };
  LikeSend m_likeSend;
};

}  // namespace Work
