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
  // The constructor is defaulted in the source file and loads nothing, so every getter depends on
  // an earlier load or set.
  MCommonData();
  virtual ~MCommonData();
  // Deleting the copies also stops implicit moves. Passing the holder by value fails to compile
  // instead of duplicating ten tables.
  MCommonData(const MCommonData&) = delete;
  MCommonData& operator=(const MCommonData&) = delete;

  void loadMBanner();
  void loadCheckMBanner();
  // Hands out pointers to non-const rows, so a caller can change table content through them. Drop
  // the list before clearing or reloading this table and fetch a new one afterwards.
  std::vector<MBanner*> getMBannerListAll();
  // Takes the row by const reference, so the caller's object is not modified. Eight of the ten
  // tables offer such a method.
  void setMBanner(const MBanner& row);
  void clearMBanner();

  void loadMMessage();
  void loadCheckMMessage();
  std::vector<MMessage*> getMMessageListAll();
  void setMMessage(const MMessage& row);
  void clearMMessage();

  void loadMMaintenance();
  void loadCheckMMaintenance();
  std::vector<MMaintenance*> getMMaintenanceListAll();
  void setMMaintenance(const MMaintenance& row);
  void clearMMaintenance();

  void loadMCommonTimeRange();
  void loadCheckMCommonTimeRange();
  std::vector<MCommonTimeRange*> getMCommonTimeRangeListAll();
  void setMCommonTimeRange(const MCommonTimeRange& row);
  void clearMCommonTimeRange();

  void loadMNgWord();
  void loadCheckMNgWord();
  std::vector<MNgWord*> getMNgWordListAll();
  void setMNgWord(const MNgWord& row);
  void clearMNgWord();

  void loadMConfig();
  void loadCheckMConfig();
  std::vector<MConfig*> getMConfigListAll();
  void setMConfig(const MConfig& row);
  void clearMConfig();

  void loadMPromotion();
  void loadCheckMPromotion();
  std::vector<MPromotion*> getMPromotionListAll();
  void setMPromotion(const MPromotion& row);
  void clearMPromotion();

  void loadMCalculationApply();
  void loadCheckMCalculationApply();
  std::vector<MCalculationApply*> getMCalculationApplyListAll();
  void setMCalculationApply(const MCalculationApply& row);
  void clearMCalculationApply();

  // From here on the tables have no set method. A group row names one effectCorrectId, so a group
  // with three corrections takes three rows with the same effectCorrectGroupId.
  void loadMEffectCorrectGroup();
  void loadCheckMEffectCorrectGroup();
  std::vector<MEffectCorrectGroup*> getMEffectCorrectGroupListAll();
  void clearMEffectCorrectGroup();

  void loadMEffectCorrect();
  void loadCheckMEffectCorrect();
  std::vector<MEffectCorrect*> getMEffectCorrectListAll();
  void clearMEffectCorrect();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  // Each table is a separate member with its own row type, so adding one also means extending the
  // hand-written lists in clearMasterData and loadMasterData.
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
