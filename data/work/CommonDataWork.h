// @file Facade of the common master data, with the readers of the configuration table.
#pragma once

#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/common/MCommonData.h"

namespace Data {

// Which calculation a campaign row of `MCalculationApply` changes (its `changeTargetType`):
// 1-99 enhance, 100-199 evolution, 200-299 bond, 300-399 album, 400-499 sale.
enum eCHANGE_TARGET_TYPE : int {
  eCHANGE_TARGET_TYPE_NONE = 0,
  eCHANGE_TARGET_TYPE_ENHANCE = 1,
  eCHANGE_TARGET_TYPE_EVOLUTION = 100,
  eCHANGE_TARGET_TYPE_KIZUNA = 200,
  eCHANGE_TARGET_TYPE_ALBUM = 300,
  eCHANGE_TARGET_TYPE_SALE = 400,
};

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

  // Lookups of the first row in table order; each copies it into `out` and answers true, or
  // answers false and leaves `out` untouched (a null `out` answers false).
  // The message text of the key (owned by the row); null when there is none.
  static const char* getMMessageValue(const char* key);
  static bool getMMessage(const char* key, MMessage* out);
  // By the maintained request path.
  static bool getMMaintenance(const char* apiPath, MMaintenance* out);
  static bool getMCommonTimeRange(int timeRangeId, MCommonTimeRange* out);
  static bool getMNgWord(int ngWordId, MNgWord* out);
  static bool getMPromotion(int promotionId, MPromotion* out);
  static bool getMCalculationApply(int changeTargetType, const char* startDatetime, MCalculationApply* out);
  // The campaign of that type running now (`out` zeroed first); the earliest started wins.
  static bool getMCalculationApply(eCHANGE_TARGET_TYPE type, MCalculationApply& out);
  // The campaign of any type running now; a zeroed row when none runs.
  static MCalculationApply getMCalculationApply();
  static bool getMEffectCorrectGroup(int effectCorrectGroupId, int effectCorrectId, MEffectCorrectGroup* out);
  static bool getMEffectCorrect(int effectCorrectId, MEffectCorrect* out);
  static bool getMBanner(int bannerId, MBanner* out);
  // The first banner of the id that is shown now.
  static bool getMBannerEnable(int bannerId, MBanner* out);
  // The banners of the installation type shown now, by priority ascending.
  static std::vector<MBanner> getMBannerEnableList(int installationType);
  // The corrections of the group, in group-row order (rows without a correction skipped).
  static std::vector<MEffectCorrect> getMEffectCorrectListFrom(int effectCorrectGroupId);

 private:
  static MCommonData* holder() { return MDataManager::sharedManager()->getMCommonData(); }
  static MConfig* findMConfig(const char* key);
  static bool chooseCalculationApply(bool anyType, int changeTargetType, MCalculationApply& chosen);
  // 0: not shown now; 1: shown; 2: not shown while the hand-over manager's application-version
  // flag restricts the menus (banners leading to scenes 10300 and 10400).
  static int bannerShown(const MBanner& banner);
};

}  // namespace Data
