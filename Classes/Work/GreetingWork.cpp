// @file Sending a like and reading its answer.
#include "Classes/Work/GreetingWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"

namespace Work {

// Sends a like to another player and passes the outcome to an optional delegate, as an answer
// record on success or as a code and a message on failure.
void GreetingWork::ApiRequestLikeSend(int targetUserId) {
  send(kApiLikeSend, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForLikeSend(targetUserId));
}

void GreetingWork::onAnswer(CCDictionary* answer) {
  // Starts from an empty record, so nothing from the previous like can remain in this answer.
  m_likeSend = LikeSend {};
  WorkParameter::getLikeSendFromCCDictionary(answer, &m_likeSend);
  if (m_delegate) m_delegate->callbackLikeSend(m_likeSend);
}

void GreetingWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  if (m_delegate) m_delegate->callbackLikeSendError(common.status, common.errorMessage);
}

void GreetingWork::onConnectionFailed(int code) {
  if (m_delegate) m_delegate->callbackLikeSendError(code, kRetryErrorMessage);
}

}  // namespace Work
