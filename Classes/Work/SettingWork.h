// @file The work object of the player settings the server keeps (the mini-room social switch).
#pragma once

#include <string>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/SettingRecords.h"
#include "Classes/Work/SettingWorkDelegate.h"

namespace Work {

// Sends one setting and stores the server's answer in the cached user-settings table. Every
// transport failure is sent again at once; after more than five in a row the player goes to the
// title and nothing is sent. A refused setting (any status the common handling leaves) caches
// nothing and reaches the delegate's `callbackApiError`.
class SettingWork : public ApiRequestWork {
 public:
  static constexpr int kApiUserSettingUpdate = 295;
  static constexpr int kApiNone = 405;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";

  SettingWork();

  // Not owned; the owner clears it before deleting the work object.
  void setDelegate(SettingWorkDelegate* delegate) { m_delegate = delegate; }
  SettingWorkDelegate* getDelegate() const { return m_delegate; }

  void ApiRequestUserSettingUpdate(int settingType, const std::string& settingValue);

  int getApiType() const { return m_apiType; }
  const APIUserSettingUpdate& getAnswer() const { return m_answer; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  void initRequestParam();

  int m_apiType { kApiNone };
  int m_settingType { 0 };
  std::string m_settingValue;
  SettingWorkDelegate* m_delegate { nullptr };
  APIUserSettingUpdate m_answer;
};

}  // namespace Work
