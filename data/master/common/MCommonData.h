// @file Holder of the common master tables: banners, messages, maintenance, time ranges, forbidden words, configuration, promotions, calculation overrides and effect corrections.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MMessage.h"
#include "data/master/common/MMaintenance.h"
#include "data/master/common/MCommonTimeRange.h"
#include "data/master/common/MNgWord.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MPromotion.h"
#include "data/master/common/MCalculationApply.h"
#include "data/master/common/MEffectCorrectGroup.h"
#include "data/master/common/MEffectCorrect.h"

namespace Data {

// The master tables that no single feature owns. `MConfig` is read through CommonDataWork.
class MCommonData {
 public:
  MCommonData() = default;
  virtual ~MCommonData() = default;
  MCommonData(const MCommonData&) = delete;
  MCommonData& operator=(const MCommonData&) = delete;

  void loadMBanner() { m_mBanner.load(); }
  void loadCheckMBanner() { m_mBanner.loadCheck(); }
  std::vector<MBanner*> getMBannerListAll() { return m_mBanner.listAll(); }
  void setMBanner(const MBanner& row) { m_mBanner.set(row); }
  void clearMBanner() { m_mBanner.clear(); }

  void loadMMessage() { m_mMessage.load(); }
  void loadCheckMMessage() { m_mMessage.loadCheck(); }
  std::vector<MMessage*> getMMessageListAll() { return m_mMessage.listAll(); }
  void setMMessage(const MMessage& row) { m_mMessage.set(row); }
  void clearMMessage() { m_mMessage.clear(); }

  void loadMMaintenance() { m_mMaintenance.load(); }
  void loadCheckMMaintenance() { m_mMaintenance.loadCheck(); }
  std::vector<MMaintenance*> getMMaintenanceListAll() { return m_mMaintenance.listAll(); }
  void setMMaintenance(const MMaintenance& row) { m_mMaintenance.set(row); }
  void clearMMaintenance() { m_mMaintenance.clear(); }

  void loadMCommonTimeRange() { m_mCommonTimeRange.load(); }
  void loadCheckMCommonTimeRange() { m_mCommonTimeRange.loadCheck(); }
  std::vector<MCommonTimeRange*> getMCommonTimeRangeListAll() { return m_mCommonTimeRange.listAll(); }
  void setMCommonTimeRange(const MCommonTimeRange& row) { m_mCommonTimeRange.set(row); }
  void clearMCommonTimeRange() { m_mCommonTimeRange.clear(); }

  void loadMNgWord() { m_mNgWord.load(); }
  void loadCheckMNgWord() { m_mNgWord.loadCheck(); }
  std::vector<MNgWord*> getMNgWordListAll() { return m_mNgWord.listAll(); }
  void setMNgWord(const MNgWord& row) { m_mNgWord.set(row); }
  void clearMNgWord() { m_mNgWord.clear(); }

  void loadMConfig() { m_mConfig.load(); }
  void loadCheckMConfig() { m_mConfig.loadCheck(); }
  std::vector<MConfig*> getMConfigListAll() { return m_mConfig.listAll(); }
  void setMConfig(const MConfig& row) { m_mConfig.set(row); }
  void clearMConfig() { m_mConfig.clear(); }

  void loadMPromotion() { m_mPromotion.load(); }
  void loadCheckMPromotion() { m_mPromotion.loadCheck(); }
  std::vector<MPromotion*> getMPromotionListAll() { return m_mPromotion.listAll(); }
  void setMPromotion(const MPromotion& row) { m_mPromotion.set(row); }
  void clearMPromotion() { m_mPromotion.clear(); }

  void loadMCalculationApply() { m_mCalculationApply.load(); }
  void loadCheckMCalculationApply() { m_mCalculationApply.loadCheck(); }
  std::vector<MCalculationApply*> getMCalculationApplyListAll() { return m_mCalculationApply.listAll(); }
  void setMCalculationApply(const MCalculationApply& row) { m_mCalculationApply.set(row); }
  void clearMCalculationApply() { m_mCalculationApply.clear(); }

  void loadMEffectCorrectGroup() { m_mEffectCorrectGroup.load(); }
  void loadCheckMEffectCorrectGroup() { m_mEffectCorrectGroup.loadCheck(); }
  std::vector<MEffectCorrectGroup*> getMEffectCorrectGroupListAll() { return m_mEffectCorrectGroup.listAll(); }
  void clearMEffectCorrectGroup() { m_mEffectCorrectGroup.clear(); }

  void loadMEffectCorrect() { m_mEffectCorrect.load(); }
  void loadCheckMEffectCorrect() { m_mEffectCorrect.loadCheck(); }
  std::vector<MEffectCorrect*> getMEffectCorrectListAll() { return m_mEffectCorrect.listAll(); }
  void clearMEffectCorrect() { m_mEffectCorrect.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MBanner> m_mBanner;
  MasterTable<MMessage> m_mMessage;
  MasterTable<MMaintenance> m_mMaintenance;
  MasterTable<MCommonTimeRange> m_mCommonTimeRange;
  MasterTable<MNgWord> m_mNgWord;
  MasterTable<MConfig> m_mConfig;
  MasterTable<MPromotion> m_mPromotion;
  MasterTable<MCalculationApply> m_mCalculationApply;
  MasterTable<MEffectCorrectGroup> m_mEffectCorrectGroup;
  MasterTable<MEffectCorrect> m_mEffectCorrect;
};

}  // namespace Data
