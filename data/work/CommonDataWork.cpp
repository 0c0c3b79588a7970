// @file Facade of the common master data, with the readers of the configuration table.
#include "data/work/CommonDataWork.h"

#include <algorithm>
#include <cstring>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/RowFiller.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

// Answers questions about the common master tables by scanning row-pointer lists fetched from the
// holder, so nothing is cached between calls. Configuration getters share one key search, and most
// other lookups hand a match condition to the FacadeQuery helpers. Campaigns and banners also
// depend on the present time: chooseCalculationApply picks one running campaign for both getters,
// while bannerShown gives the verdict that the single and list banner queries read differently.
// Banner checks can also need the player's own record, so that must be loaded first.
MConfig* CommonDataWork::findMConfig(const char* key) {
  if (!key) return nullptr;
  for (MConfig* row : getMConfigListAll()) {
    if (std::strcmp(row->configKeyType, key) == 0) return row;
  }
  return nullptr;
}

const char* CommonDataWork::getMConfigValue(const char* key) {
  const MConfig* row = findMConfig(key);
  return row ? row->value : nullptr;
}

// Three outcomes stay apart: a missing key gives -1 without any parsing, an unreadable text gives
// 0, and a number gives itself.
int CommonDataWork::getMConfigValueInt(const char* key) {
  const char* value = getMConfigValue(key);
  return value ? RowFiller::parseInt(value) : -1;
}

bool CommonDataWork::getMConfig(const char* key, MConfig* row) {
  const MConfig* found = findMConfig(key);
  // A null `row` turns the call into an existence test: the answer is then true exactly when the
  // key was found, and nothing is copied.
  if (!found || !row) return found != nullptr;
  *row = *found;
  return true;
}

}  // namespace Data

namespace Data {

namespace {

constexpr int kRestrictedScenes[] = { 10300, 10400 };
constexpr long kSecondsPerHour = 3600;
constexpr long kHoursPerDay = 24;

// A null wanted text matches no row, which lets the lookups below pass a caller's key on
// unchecked; strcmp itself must not receive null.
bool sameText(const char* stored, const char* wanted) { return wanted && std::strcmp(stored, wanted) == 0; }

bool isRestrictedScene(int sceneId) {
  for (int restricted : kRestrictedScenes) {
    if (sceneId == restricted) return true;
  }
  return false;
}

}  // namespace

const char* CommonDataWork::getMMessageValue(const char* key) {
  const MMessage* row =
      FacadeQuery::first(getMMessageListAll(), [key](const MMessage& message) { return sameText(message.messageKeyType, key); });
  return row ? row->message : nullptr;
}

bool CommonDataWork::getMMessage(const char* key, MMessage* out) {
  return FacadeQuery::copyFirst(getMMessageListAll(), out,
                                [key](const MMessage& row) { return sameText(row.messageKeyType, key); });
}

bool CommonDataWork::getMMaintenance(const char* apiPath, MMaintenance* out) {
  return FacadeQuery::copyFirst(getMMaintenanceListAll(), out,
                                [apiPath](const MMaintenance& row) { return sameText(row.apiPath, apiPath); });
}

bool CommonDataWork::getMCommonTimeRange(int timeRangeId, MCommonTimeRange* out) {
  return FacadeQuery::copyFirst(getMCommonTimeRangeListAll(), out,
                                [=](const MCommonTimeRange& row) { return row.timeRangeId == timeRangeId; });
}

bool CommonDataWork::getMNgWord(int ngWordId, MNgWord* out) {
  return FacadeQuery::copyFirst(getMNgWordListAll(), out, [=](const MNgWord& row) { return row.ngWordId == ngWordId; });
}

bool CommonDataWork::getMPromotion(int promotionId, MPromotion* out) {
  return FacadeQuery::copyFirst(getMPromotionListAll(), out,
                                [=](const MPromotion& row) { return row.promotionId == promotionId; });
}

// The start is compared as text, not as a moment, so it must be spelled exactly as the table has
// it.
bool CommonDataWork::getMCalculationApply(int changeTargetType, const char* startDatetime, MCalculationApply* out) {
  return FacadeQuery::copyFirst(getMCalculationApplyListAll(), out, [=](const MCalculationApply& row) {
    return row.changeTargetType == changeTargetType && sameText(row.startDatetime, startDatetime);
  });
}

// Walks the whole table and keeps the best row so far: the smallest start date wins, then the
// smallest daily start time. With running rows starting at 200, 100 and 100, and daily starts 0,
// 500 and 300, the first is taken, then replaced by the second and finally by the third. `chosen`
// is written only when a row is taken, so callers provide a zeroed one.
bool CommonDataWork::chooseCalculationApply(bool anyType, int changeTargetType, MCalculationApply& chosen) {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  const long now = clock->getNowTimeJST();
  bool taken = false;
  long chosenStart = 0;
  unsigned int chosenStartTime = 0;
  for (const MCalculationApply* row : getMCalculationApplyListAll()) {
    // A campaign lacking its menu type, balloon image or menu image is passed over even while it
    // is running.
    if (row->functionMenuType == 0 || row->balloonImagePath[0] == '\0' || row->menuImagePath[0] == '\0') continue;
    // With `anyType` a row needs only a nonzero type; otherwise the type must be equal, so asking
    // for 100 does not find a row of type 101.
    if (anyType ? row->changeTargetType == 0 : row->changeTargetType != changeTargetType) continue;
    const long start = ZelvothTime::getTimeFromAPIFormatJST(row->startDatetime);
    const long end = ZelvothTime::getTimeFromAPIFormatJST(row->endDatetime);
    const unsigned int startTime = static_cast<unsigned int>(row->startTime);
    if (!ZelvothTime::betweenTime(now, start, end)) continue;
    // A row must pass two windows: the overall period above and then this one, built from its
    // separate start and end times.
    if (!ZelvothTime::betweenTimeUINT(now, startTime, static_cast<unsigned int>(row->endTime))) continue;
    const bool nothingChosen = chosenStart == 0 && chosenStartTime == 0;
    // The `<=` lets a later row replace an earlier one when both start values are equal, so the
    // last such row in the table wins.
    if (nothingChosen || start < chosenStart || (start == chosenStart && startTime <= chosenStartTime)) {
      chosen = *row;
      chosenStart = start;
      chosenStartTime = startTime;
      taken = true;
    }
  }
  return taken;
}

bool CommonDataWork::getMCalculationApply(eCHANGE_TARGET_TYPE type, MCalculationApply& out) {
  // Clearing first means a false answer leaves an empty row rather than the caller's earlier
  // contents.
  out = MCalculationApply();
  return chooseCalculationApply(false, type, out);
}

MCalculationApply CommonDataWork::getMCalculationApply() {
  MCalculationApply chosen;
  // The found flag is dropped; since rows of type 0 are skipped here, a result whose
  // changeTargetType is 0 means that no campaign runs.
  chooseCalculationApply(true, 0, chosen);
  return chosen;
}

bool CommonDataWork::getMEffectCorrectGroup(int effectCorrectGroupId, int effectCorrectId, MEffectCorrectGroup* out) {
  return FacadeQuery::copyFirst(getMEffectCorrectGroupListAll(), out, [=](const MEffectCorrectGroup& row) {
    return row.effectCorrectGroupId == effectCorrectGroupId && row.effectCorrectId == effectCorrectId;
  });
}

bool CommonDataWork::getMEffectCorrect(int effectCorrectId, MEffectCorrect* out) {
  return FacadeQuery::copyFirst(getMEffectCorrectListAll(), out,
                                [=](const MEffectCorrect& row) { return row.effectCorrectId == effectCorrectId; });
}

bool CommonDataWork::getMBanner(int bannerId, MBanner* out) {
  return FacadeQuery::copyFirst(getMBannerListAll(), out, [=](const MBanner& row) { return row.bannerId == bannerId; });
}

// The order of the checks decides the answer: a banner outside its period gives 0 even if its
// scene is restricted, and a restricted one gives 2 whatever its login-day limit.
int CommonDataWork::bannerShown(const MBanner& banner) {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  const long start = ZelvothTime::getTimeFromAPIFormatJST(banner.startDatetime);
  const long end = ZelvothTime::getTimeFromAPIFormatJST(banner.endDatetime);
  if (!clock->betweenTime(start, end)) return 0;
  if (GameDataManager::sharedManager()->getAppVersionFlag() && isRestrictedScene(banner.transitSceneId)) return 2;
  // A limit of 0 means no limit, so the player's record is not read for such banners.
  if (banner.targetLoginDateCount == 0) return 1;
  const IUser* user = UserDataManager::sharedManager()->getMyUserData()->getMyUser();
  const long registered = ZelvothTime::getTimeFromAPIFormatJST(user->registerDatetime);
  // Counts full 24-hour blocks since registration, not calendar days. After 50 hours, 180000 /
  // 3600 / 24 gives 2, so a limit of 3 still shows the banner and a limit of 2 no longer does.
  const long days = (clock->getNowTimeJST() - registered) / kSecondsPerHour / kHoursPerDay;
  return days < banner.targetLoginDateCount ? 1 : 0;
}

bool CommonDataWork::getMBannerEnable(int bannerId, MBanner* out) {
  if (!out) return false;
  for (const MBanner* banner : getMBannerListAll()) {
    if (banner->bannerId != bannerId) continue;
    const int shown = bannerShown(*banner);
    // The two refusals differ: a restricted row ends the search at once, while a row that is
    // merely not shown lets a later row with the same id be tried.
    if (shown == 2) return false;
    if (shown == 0) continue;
    *out = *banner;
    return true;
  }
  return false;
}

std::vector<MBanner> CommonDataWork::getMBannerEnableList(int installationType) {
  std::vector<MBanner> banners = FacadeQuery::copies(getMBannerListAll(), [installationType](const MBanner& row) {
    // The comparison with 1 matters, because the restricted answer 2 would also count as true.
    return row.installationType == installationType && bannerShown(row) == 1;
  });
  // The stable sort keeps banners of equal priority in the order in which they were collected.
  std::stable_sort(banners.begin(), banners.end(),
                   [](const MBanner& a, const MBanner& b) { return a.priority < b.priority; });
  return banners;
}

std::vector<MEffectCorrect> CommonDataWork::getMEffectCorrectListFrom(int effectCorrectGroupId) {
  std::vector<MEffectCorrect> corrections;
  // The correction list is fetched once, before the loop, and searched again for each member of
  // the group.
  const std::vector<MEffectCorrect*> all = getMEffectCorrectListAll();
  for (const MEffectCorrectGroup* member : getMEffectCorrectGroupListAll()) {
    if (member->effectCorrectGroupId != effectCorrectGroupId) continue;
    const int id = member->effectCorrectId;
    // A correction named by two rows of the group is returned twice; an id with no correction adds
    // nothing, so the result can be shorter than the group.
    if (const MEffectCorrect* correction = FacadeQuery::first(all, [id](const MEffectCorrect& row) { return row.effectCorrectId == id; })) {
      corrections.push_back(*correction);
    }
  }
  return corrections;
}

}  // namespace Data
