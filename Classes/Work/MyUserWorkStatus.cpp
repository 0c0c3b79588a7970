// @file The player's recovering points and beginner period, from the stored status, clock and configuration.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/Work/MyUserWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfigKey.h"
#include "data/master/user/MUserData.h"
#include "data/user/IUser.h"
#include "data/user/UserDataManager.h"
#include "data/work/CommonDataWork.h"

namespace Work {

namespace {

constexpr long kSecondsPerHour = 3600;

long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

Data::MyUserData* myUserData() { return Data::UserDataManager::sharedManager()->getMyUserData(); }

// The level table's row of a level; null for none (and for levels below 0).
const MUserLevel* levelRow(int level) {
  // The check comes before the cast, because -1 as unsigned would ask the table for an enormous
  // level.
  if (level < 0) return nullptr;
  return Data::MDataManager::sharedManager()->getMUserData()->getMUserLevel(static_cast<unsigned int>(level));
}

// A recovery interval that is not set, 0 (or nonsense below it) counts one point per second.
int intervalOrDefault(int interval) { return interval > 0 ? interval : MyUserWork::kQuestPointDefaultInterval; }

}  // namespace

int MyUserWork::configValue(const char* key) { return Data::CommonDataWork::getMConfigValueInt(key); }

int MyUserWork::getMaxVital() { return myUserData()->getMyUserStatus()->maxVital; }

long MyUserWork::getMaxVitalRecoveryDateTime() {
  return ZelvothTime::getTimeFromAPIFormatJST(myUserData()->getMyUserStatus()->maxVitalRecoveryTime);
}

long MyUserWork::getPvpMaxRecoveryDateTime() {
  return Data::GameDataManager::sharedManager()->getPvpBpMaxRecoveryTime();
}

std::string MyUserWork::getName() {
  const IUser* user = myUserData()->getMyUser();
  return user ? std::string(user->name) : std::string();
}

std::string MyUserWork::getPartnerUserCardId() {
  const IUser* user = myUserData()->getMyUser();
  return user ? std::string(user->partnerUserCardId) : std::string();
}

int MyUserWork::getLevel() { return myUserData()->getMyUserStatus()->level; }
int MyUserWork::getFreeGold() { return myUserData()->getMyUserMoney()->freeGold; }
int MyUserWork::getPaidGold() { return myUserData()->getMyUserMoney()->paidGold; }
int MyUserWork::getCoin() { return myUserData()->getMyUserMoney()->coin; }
int MyUserWork::getChip() { return myUserData()->getMyUserMoney()->chip; }
int MyUserWork::getKizunaPoint() { return myUserData()->getMyUserStatus()->kizunaPoint; }

// The table holds the total experience at which a level starts; a missing row counts as 0.
// Example: with 100 for the current level and 250 for the next, a player with 180 in all has
// getNowExp 80 out of getNextLevelExp 150.
int MyUserWork::getNowLevelExpTotal() {
  const MUserLevel* row = levelRow(getLevel());
  return row ? row->exp : 0;
}

int MyUserWork::getNowExp() {
  return std::max(0, myUserData()->getMyUserStatus()->exp - getNowLevelExpTotal());
}

// The result is 0 where the table has no further row, so a caller must check it before dividing.
int MyUserWork::getNextLevelExp() {
  const MUserLevel* next = levelRow(getLevel() + 1);
  return next ? std::max(0, next->exp - getNowLevelExpTotal()) : 0;
}

// Works backwards from the moment all points are back: each full interval still to go takes one
// off the maximum. Example: maximum 10, interval 300 and 650 seconds left give -650 / 300 = -2, so
// 8 points. After the full time the return value climbs past the maximum, to 12 after 600 seconds,
// while out->currentPoints stops at 10.
int MyUserWork::computeQuestPoint(long nowTime, long fullTime, int maxPoints, int interval, RecoveryPointData* out) {
  const long full = fullTime + kQuestPointMarginSeconds;
  const long step = intervalOrDefault(interval);
  // The division truncates toward zero, so a point counts as back up to one interval early.
  const long points = std::max(0L, static_cast<long>(maxPoints) + (nowTime - full) / step);
  if (out) {
    out->secondsUntilFull = static_cast<double>(std::max(0L, full - nowTime));
    out->currentPoints = static_cast<int>(std::min(points, static_cast<long>(maxPoints)));
  }
  // With a full time long past and a short interval the sum can outgrow an int, so it is cut
  // before the cast.
  return static_cast<int>(std::min(points, static_cast<long>(INT32_MAX)));
}

// Unlike quest points, an interval already begun still counts as missing, as the division rounds
// up. Example: maximum 5, interval 300 and 601 seconds left give (601 + 299) / 300 = 3 missing, so
// 2 points; 600 seconds give 2 missing, so 3 points.
void MyUserWork::computePvpPoint(long nowTime, long fullTime, int maxPoints, int interval, RecoveryPointData* out) {
  if (!out) return;
  const long remaining = fullTime - nowTime;
  if (remaining <= 0) {
    out->currentPoints = maxPoints;
    out->secondsUntilFull = 0.0;
    return;
  }
  const long step = intervalOrDefault(interval);
  const long missing = (remaining + step - 1) / step;
  // Like quest points, PvP points never go below 0, however far away the full time lies.
  out->currentPoints = static_cast<int>(std::max(0L, static_cast<long>(maxPoints) - missing));
  out->secondsUntilFull = missing == 0 ? 0.0 : static_cast<double>(remaining);
}

// The end is exclusive: a term of 24 hours holds while fewer than 86400 seconds have passed. A
// start later than nowTime gives a negative difference and counts as inside the term.
bool MyUserWork::computeBeginner(long nowTime, long start, int termHours) {
  if (termHours <= 0) return false;
  return nowTime - start < static_cast<long>(termHours) * kSecondsPerHour;
}

int MyUserWork::getRecoveryQuestPoint(RecoveryPointData* out) {
  return computeQuestPoint(now(), getMaxVitalRecoveryDateTime(), getMaxVital(),
                           configValue(Data::MConfigKey::QUEST_POINT_RECOVER_SECONDS), out);
}

// The count is taken from the struct and not from the return value, because only the struct's
// figure is capped at the maximum.
int MyUserWork::getNowQuestPoint() {
  RecoveryPointData data;
  getRecoveryQuestPoint(&data);
  return data.currentPoints;
}

// A negative setting becomes 0, since computePvpPoint hands out the maximum unchanged once the
// full time is reached.
int MyUserWork::getMaxPvpPoint() { return std::max(0, configValue(Data::MConfigKey::PVP_OFFENSE_MAX_POINT)); }

void MyUserWork::getRecoveryPvpPoint(RecoveryPointData* out) {
  computePvpPoint(now(), getPvpMaxRecoveryDateTime(), getMaxPvpPoint(),
                  configValue(Data::MConfigKey::PVP_OFFENSE_COUNT_RECOVERY_SECONDS), out);
}

int MyUserWork::getNowPvpPoint() {
  RecoveryPointData data;
  getRecoveryPvpPoint(&data);
  return data.currentPoints;
}

bool MyUserWork::isBeginnerQuest() {
  const long start = ZelvothTime::getTimeFromAPIFormatJST(myUserData()->getMyUser()->registerDatetime);
  return computeBeginner(now(), start, configValue(Data::MConfigKey::BEGINNER_EFFECTIVE_TERM_HOURS));
}

long MyUserWork::getLimitTimeBeginnerQuest() {
  const long start = ZelvothTime::getTimeFromAPIFormatJST(myUserData()->getMyUser()->registerDatetime);
  // This is the first second outside the term, in step with computeBeginner: a term of 0 or less
  // ends at the start itself.
  return start + std::max(0, configValue(Data::MConfigKey::BEGINNER_EFFECTIVE_TERM_HOURS)) * kSecondsPerHour;
}

}  // namespace Work
