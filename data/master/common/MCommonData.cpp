// @file Holder of the common master tables: banners, messages, maintenance, time ranges, forbidden words, configuration, promotions, calculation overrides and effect corrections.
#include "data/master/common/MCommonData.h"

namespace Data {

void MCommonData::clearMasterData() {
  m_mBanner.clear();
  m_mMessage.clear();
  m_mMaintenance.clear();
  m_mCommonTimeRange.clear();
  m_mNgWord.clear();
  m_mConfig.clear();
  m_mPromotion.clear();
  m_mCalculationApply.clear();
  m_mEffectCorrectGroup.clear();
  m_mEffectCorrect.clear();
}

void MCommonData::loadMasterData() {
  clearMasterData();
  m_mBanner.load();
  m_mMessage.load();
  m_mMaintenance.load();
  m_mCommonTimeRange.load();
  m_mNgWord.load();
  m_mConfig.load();
  m_mPromotion.load();
  m_mCalculationApply.load();
  m_mEffectCorrectGroup.load();
  m_mEffectCorrect.load();
}

}  // namespace Data
