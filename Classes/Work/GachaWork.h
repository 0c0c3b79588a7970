// @file The work object of the gacha: the trade gacha's card list.
#pragma once

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/GachaRecords.h"
#include "Classes/Work/GachaWorkDelegate.h"

namespace Work {

// Every failure reaches the delegate's `callbackApiError` once; an error answer that names a
// maintenance or an update is left to the common handling alone.
class GachaWork : public ApiRequestWork {
 public:
  static constexpr int kApiMixerCardList = 107;

  GachaWork() = default;

  // The cards the player may offer to the trade gacha `gachaId`.
  void ApiRequestForMixerCardList(int gachaId, GachaWorkDelegate* delegate);
  const APIGachaMixerCardList& getMixerCardList() const { return m_mixerCardList; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  GachaWorkDelegate* m_delegate { nullptr };
  APIGachaMixerCardList m_mixerCardList;
};

}  // namespace Work
