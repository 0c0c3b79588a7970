// @file The local notifications the game schedules: talk, appointment and community events, and
// quest points, BP and RP full again.
#pragma once

class ZelvothLocalNotification {
 public:
  // The types handed to the Java side.
  enum Type : int {
    kTypeTalk = 1,
    kTypeAppointment = 2,
    kTypeCommunity = 3,
    kTypeQuestPoint = 4,
    kTypeBP = 5,
    kTypeRP = 6,
  };

  // Each when its switch (a user default, on by default) is on; `time` in the local push format.
  static void setLocalNotificationTalk(const char* text, const char* time);
  // The id of the scheduled notification; 0 when the switch is off.
  static int setLocalNotificationCommunity(const char* text, const char* time);
  static int setLocalNotificationAppointment(const char* text, const char* time);

  // The full-recovery reminders, each only when its switch is on and the time lies ahead.
  static void setLocalNotificationQP();
  static void setLocalNotificationBP();
  // Only while a raid event is open.
  static void setLocalNotificationRP();
  // Quest points, BP, RP: the app goes to the background.
  static void setLocalNotification();
  // Cancels the three full-recovery types.
  static void cancelLocalNotification();
  static void cancelAllLocalNotification();
};
