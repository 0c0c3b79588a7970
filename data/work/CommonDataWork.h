// @file Facade of the common master data, with the readers of the configuration table.
#pragma once

#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/common/MCommonData.h"

namespace Data {

// Fetches the common holder from the master-data manager and forwards its list and set
// operations. Every configuration read goes through the three getters below.
class CommonDataWork {
 public:
  static std::vector<MBanner*> getMBannerListAll() { return holder()->getMBannerListAll(); }
  static void setMBanner(const MBanner& row) { holder()->setMBanner(row); }
  static std::vector<MMessage*> getMMessageListAll() { return holder()->getMMessageListAll(); }
  static void setMMessage(const MMessage& row) { holder()->setMMessage(row); }
  static std::vector<MMaintenance*> getMMaintenanceListAll() { return holder()->getMMaintenanceListAll(); }
  static void setMMaintenance(const MMaintenance& row) { holder()->setMMaintenance(row); }
  static std::vector<MCommonTimeRange*> getMCommonTimeRangeListAll() { return holder()->getMCommonTimeRangeListAll(); }
  static void setMCommonTimeRange(const MCommonTimeRange& row) { holder()->setMCommonTimeRange(row); }
  static std::vector<MNgWord*> getMNgWordListAll() { return holder()->getMNgWordListAll(); }
  static void setMNgWord(const MNgWord& row) { holder()->setMNgWord(row); }
  static std::vector<MConfig*> getMConfigListAll() { return holder()->getMConfigListAll(); }
  static void setMConfig(const MConfig& row) { holder()->setMConfig(row); }
  static std::vector<MPromotion*> getMPromotionListAll() { return holder()->getMPromotionListAll(); }
  static void setMPromotion(const MPromotion& row) { holder()->setMPromotion(row); }
  static std::vector<MCalculationApply*> getMCalculationApplyListAll() { return holder()->getMCalculationApplyListAll(); }
  static void setMCalculationApply(const MCalculationApply& row) { holder()->setMCalculationApply(row); }
  static std::vector<MEffectCorrectGroup*> getMEffectCorrectGroupListAll() { return holder()->getMEffectCorrectGroupListAll(); }
  static std::vector<MEffectCorrect*> getMEffectCorrectListAll() { return holder()->getMEffectCorrectListAll(); }

  // The `value` text of the first configuration row (in stored order) whose key equals `key`
  // exactly; null when there is none. The text stays owned by the row.
  static const char* getMConfigValue(const char* key);
  // The decimal reading of that value (0 for a text that is not a number); -1 when absent.
  static int getMConfigValueInt(const char* key);
  // Copies the first matching row into `row` and answers true; false (row untouched) when absent.
  static bool getMConfig(const char* key, MConfig* row);

 private:
  static MCommonData* holder() { return MDataManager::sharedManager()->getMCommonData(); }
  static MConfig* findMConfig(const char* key);
};

}  // namespace Data
