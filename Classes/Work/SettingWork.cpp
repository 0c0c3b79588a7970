// @file Sending a server-kept setting and caching its answer.
#include "Classes/Work/SettingWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/work/UserDataWork.h"

namespace Work {

// Sends one player setting and keeps its type and value until an answer comes, so that a failed
// connection can repeat the same request. An answer is read into a fresh record and written to the
// cached settings before the delegate is called, which may therefore read the new row.
SettingWork::SettingWork() : ApiRequestWork(RoadOptions { kGiveUpText, true }) {}

void SettingWork::ApiRequestUserSettingUpdate(int settingType, const std::string& settingValue) {
  m_apiType = kApiUserSettingUpdate;
  m_settingType = settingType;
  m_settingValue = settingValue;
  send(kApiUserSettingUpdate, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForUserSettingUpdate(
                                  settingType, settingValue.c_str()));
}

void SettingWork::initRequestParam() {
  m_settingType = 0;
  m_settingValue.clear();
}

void SettingWork::onAnswer(CCDictionary* answer) {
  initRequestParam();
  m_answer = APIUserSettingUpdate {};
  WorkParameter::getApiUserSettingUpdateFromCCDictionary(answer, &m_answer);
  Data::UserDataWork().setIUserSettings(m_answer.userSetting);
  if (m_delegate) m_delegate->callbackApiSettingUpdate();
}

void SettingWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  if (lastAnswerTakenOver()) return;
  if (m_delegate) m_delegate->callbackApiError(common.status, common.errorMessage);
}

void SettingWork::onConnectionFailed(int /*code*/) {
  // m_apiType is kApiNone until the first request. The members go back in by reference, so
  // m_settingValue is assigned to itself, which std::string allows.
  if (m_apiType == kApiUserSettingUpdate) ApiRequestUserSettingUpdate(m_settingType, m_settingValue);
}

}  // namespace Work
