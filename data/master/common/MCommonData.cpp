// @file Holder of the common master tables: banners, messages, maintenance, time ranges, forbidden words, configuration, promotions, calculation overrides and effect corrections.
#include "data/master/common/MCommonData.h"

namespace Data {

// Forwards each call to one of ten tables, with no logic of its own beyond the order used for a
// full reload. Data enters through the load and set methods, is read as lists of row pointers, and
// leaves through the clear methods. The tables share no state here, so one can be refreshed alone,
// while loadMasterData empties them all before loading the first.
MCommonData::MCommonData() = default;
MCommonData::~MCommonData() = default;

// Has to name each table member by hand. A table left out would keep its old rows through
// loadMasterData, which relies on this method for a clean start.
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
  // Clearing everything first means no table still holds rows from the previous load while others
  // already have new ones. Until its own load below has run, a table is empty, so do not read the
  // holder midway; if a load throws, the tables after it stay empty.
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

// Loads without clearing first, unlike loadMasterData. For the same sequence on one table, call
// clearMBanner and then this.
void MCommonData::loadMBanner() { m_mBanner.load(); }
// Goes to the table's separate loadCheck entry point, which the full reload above does not use.
void MCommonData::loadCheckMBanner() { m_mBanner.loadCheck(); }
// Builds a new vector on each call, so keep the result in a local when looping instead of calling
// this for each index.
std::vector<MBanner*> MCommonData::getMBannerListAll() { return m_mBanner.listAll(); }
// Passes a single row to the table, without a clear or a load of the others.
void MCommonData::setMBanner(const MBanner& row) { m_mBanner.set(row); }
void MCommonData::clearMBanner() { m_mBanner.clear(); }
void MCommonData::loadMMessage() { m_mMessage.load(); }
void MCommonData::loadCheckMMessage() { m_mMessage.loadCheck(); }
std::vector<MMessage*> MCommonData::getMMessageListAll() { return m_mMessage.listAll(); }
void MCommonData::setMMessage(const MMessage& row) { m_mMessage.set(row); }
void MCommonData::clearMMessage() { m_mMessage.clear(); }
void MCommonData::loadMMaintenance() { m_mMaintenance.load(); }
void MCommonData::loadCheckMMaintenance() { m_mMaintenance.loadCheck(); }
std::vector<MMaintenance*> MCommonData::getMMaintenanceListAll() { return m_mMaintenance.listAll(); }
void MCommonData::setMMaintenance(const MMaintenance& row) { m_mMaintenance.set(row); }
void MCommonData::clearMMaintenance() { m_mMaintenance.clear(); }
void MCommonData::loadMCommonTimeRange() { m_mCommonTimeRange.load(); }
void MCommonData::loadCheckMCommonTimeRange() { m_mCommonTimeRange.loadCheck(); }
std::vector<MCommonTimeRange*> MCommonData::getMCommonTimeRangeListAll() { return m_mCommonTimeRange.listAll(); }
void MCommonData::setMCommonTimeRange(const MCommonTimeRange& row) { m_mCommonTimeRange.set(row); }
void MCommonData::clearMCommonTimeRange() { m_mCommonTimeRange.clear(); }
void MCommonData::loadMNgWord() { m_mNgWord.load(); }
void MCommonData::loadCheckMNgWord() { m_mNgWord.loadCheck(); }
std::vector<MNgWord*> MCommonData::getMNgWordListAll() { return m_mNgWord.listAll(); }
void MCommonData::setMNgWord(const MNgWord& row) { m_mNgWord.set(row); }
void MCommonData::clearMNgWord() { m_mNgWord.clear(); }
// Refreshes the configuration rows alone; values that a caller has already taken from them are not
// updated by this.
void MCommonData::loadMConfig() { m_mConfig.load(); }
void MCommonData::loadCheckMConfig() { m_mConfig.loadCheck(); }
std::vector<MConfig*> MCommonData::getMConfigListAll() { return m_mConfig.listAll(); }
void MCommonData::setMConfig(const MConfig& row) { m_mConfig.set(row); }
void MCommonData::clearMConfig() { m_mConfig.clear(); }
void MCommonData::loadMPromotion() { m_mPromotion.load(); }
void MCommonData::loadCheckMPromotion() { m_mPromotion.loadCheck(); }
std::vector<MPromotion*> MCommonData::getMPromotionListAll() { return m_mPromotion.listAll(); }
void MCommonData::setMPromotion(const MPromotion& row) { m_mPromotion.set(row); }
void MCommonData::clearMPromotion() { m_mPromotion.clear(); }
void MCommonData::loadMCalculationApply() { m_mCalculationApply.load(); }
void MCommonData::loadCheckMCalculationApply() { m_mCalculationApply.loadCheck(); }
std::vector<MCalculationApply*> MCommonData::getMCalculationApplyListAll() { return m_mCalculationApply.listAll(); }
void MCommonData::setMCalculationApply(const MCalculationApply& row) { m_mCalculationApply.set(row); }
void MCommonData::clearMCalculationApply() { m_mCalculationApply.clear(); }
// The two effect correction tables can be loaded, listed and cleared but have no set method, so
// their rows come in only by loading.
void MCommonData::loadMEffectCorrectGroup() { m_mEffectCorrectGroup.load(); }
void MCommonData::loadCheckMEffectCorrectGroup() { m_mEffectCorrectGroup.loadCheck(); }
std::vector<MEffectCorrectGroup*> MCommonData::getMEffectCorrectGroupListAll() { return m_mEffectCorrectGroup.listAll(); }
// Clears the groups only. The MEffectCorrect rows they refer to by effectCorrectId stay, so
// refresh both tables when the two must match.
void MCommonData::clearMEffectCorrectGroup() { m_mEffectCorrectGroup.clear(); }
void MCommonData::loadMEffectCorrect() { m_mEffectCorrect.load(); }
void MCommonData::loadCheckMEffectCorrect() { m_mEffectCorrect.loadCheck(); }
std::vector<MEffectCorrect*> MCommonData::getMEffectCorrectListAll() { return m_mEffectCorrect.listAll(); }
void MCommonData::clearMEffectCorrect() { m_mEffectCorrect.clear(); }

}  // namespace Data
