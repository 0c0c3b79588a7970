// @file The local notifications the game schedules.
#include "Classes/core/bridge/ZelvothLocalNotification.h"

#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/CommonDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/FeatureServices.h"
#include "platform/OSPluginManager.h"

namespace {

// Schedules and cancels the device's local notifications through OSPluginManager, which gets a
// text, a time string and a type. Each scheduling call first reads a user default as its switch.
// Talk, community and appointment hand the caller's text and time straight on. The three recovery
// reminders fetch their own times and meet in scheduleRecovery(), which adds the margin and drops
// times that have passed.
bool switchOn(const char* key) { return CCUserDefault::sharedUserDefault()->getBoolForKey(key, true); }

// The 0 returned for a closed switch tells the caller that nothing was handed to the plugin.
int scheduleIfOn(const char* key, const char* text, const char* time, int type) {
  if (!switchOn(key)) return 0;
  return OSPluginManager::addLocalNotificationSchedule(text, time, type);
}

// A full-recovery reminder at `time` plus the configured margin (a negative margin adds
// nothing), unless that moment has passed.
void scheduleRecovery(long time, const char* marginKey, const char* text, int type) {
  const int margin = Data::CommonDataWork::getMConfigValueInt(marginKey);
  // The margin is added before the check below, so a recovery already past can still be announced.
  // With recovery at 1000, a margin of 60 and the clock at 1030, the reminder is set for 1060; a
  // margin of -1 leaves 1000, which is dropped.
  if (margin >= 0) time += margin;
  if (ZelvothTime::sharedTime()->beyondTime(time)) return;
  std::string when = ZelvothTime::getLocalPushTimeFormat(time);
  OSPluginManager::addLocalNotificationSchedule(text, when.c_str(), type);
}

}  // namespace

void ZelvothLocalNotification::setLocalNotificationTalk(const char* text, const char* time) {
  scheduleIfOn("TalkMypageNoticeEnable", text, time, kTypeTalk);
}

int ZelvothLocalNotification::setLocalNotificationCommunity(const char* text, const char* time) {
  return scheduleIfOn("CommunityNoticeEnable", text, time, kTypeCommunity);
}

int ZelvothLocalNotification::setLocalNotificationAppointment(const char* text, const char* time) {
  return scheduleIfOn("AppointmentNoticeEnable", text, time, kTypeAppointment);
}

void ZelvothLocalNotification::setLocalNotificationQP() {
  if (!switchOn("QuestPNoticeEnable")) return;
  // The API gives this time as JST text, so it is parsed to a number first; the BP time below
  // already comes as one.
  std::string recovery = FeatureServices::get().questPointRecoveryTime();
  scheduleRecovery(ZelvothTime::getTimeFromAPIFormatJST(recovery.c_str()), "PUSH_MARGIN_QUEST_P",
                   "クエＰが全回復しました。", kTypeQuestPoint);
}

void ZelvothLocalNotification::setLocalNotificationBP() {
  if (!switchOn("BPNoticeEnable")) return;
  scheduleRecovery(FeatureServices::get().bpFullRecoveryTime(), "PUSH_MARGIN_BP", "ＢＰが全回復しました。", kTypeBP);
}

void ZelvothLocalNotification::setLocalNotificationRP() {
  if (!switchOn("RPNoticeEnable") || !Work::RaidWork::isEnableRaidEvent()) return;
  // This time is read from the user defaults, so it is only as fresh as the last value stored
  // there.
  std::string recovery = CCUserDefault::sharedUserDefault()->getStringForKey("RPRecoverDate", "");
  scheduleRecovery(ZelvothTime::getTimeFromAPIFormatJST(recovery.c_str()), "PUSH_MARGIN_RP", "ＲＰが全回復しました。",
                   kTypeRP);
}

void ZelvothLocalNotification::setLocalNotification() {
  setLocalNotificationQP();
  setLocalNotificationBP();
  setLocalNotificationRP();
}

void ZelvothLocalNotification::cancelLocalNotification() {
  // Talk, community and appointment notifications stay scheduled, as their types are not in this
  // list.
  for (int type : { kTypeQuestPoint, kTypeBP, kTypeRP }) OSPluginManager::cancelLocalNotificationType(type);
}

void ZelvothLocalNotification::cancelAllLocalNotification() { OSPluginManager::cancelLocalNotificationAll(); }
