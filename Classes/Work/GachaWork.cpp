// @file The gacha's requests and their answers.
#include "Classes/Work/GachaWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"

namespace Work {

void GachaWork::ApiRequestForMixerCardList(int gachaId, GachaWorkDelegate* delegate) {
  m_delegate = delegate;
  // The answer's cards are appended, so the earlier list goes; the required number stays until an
  // answer brings a new one.
  m_mixerCardList.mixerUserCardList.clear();
  send(kApiMixerCardList,
       Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForGachaMixerCardList(gachaId));
}

void GachaWork::onAnswer(CCDictionary* answer) {
  WorkParameter::getAPIGachaMixerCardListFromCCDictionaryList(answer, &m_mixerCardList);
  if (m_delegate) m_delegate->ApiCallbackMixerCardList(m_mixerCardList);
}

void GachaWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  if (m_delegate) m_delegate->callbackApiError(common.status, common.errorMessage);
}

void GachaWork::onConnectionFailed(int code) {
  if (m_delegate) m_delegate->callbackApiError(code, kRetryErrorMessage);
}

}  // namespace Work
