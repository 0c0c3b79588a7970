// @file The place screens' rules without a scene: the appointment time choice, the remaining-time and reward texts, the due-appointment count and the student list's order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/school/MAppointmentTime.h"
#include "data/master/school/MChatAppointment.h"
#include "data/master/school/MNormalTimeZone.h"

namespace Work {

class SchoolPlaceRules {
 public:
  static constexpr int kChoiceRows = 4;
  static constexpr int kChoiceRewardsShown = 2;
  static constexpr const char* kZoneMissingText =
      "Assert failed: CCBPartsSchoolAppointSelectBase::setDataInfo, TimeZone取得失敗";

  // One row of the time choice.
  struct ChoiceRow {
    int appointmentTimeId { 0 };
    std::string title;
    std::string rewardText;
    bool shown { false };
  };

  // The rows of a student's time choice at `nowUTC`: the first four time rows in master order,
  // each titled by its wait, with the rewards of the matching choice, and shown only when the
  // meeting moment (now + margin + wait) lies in the zone's and the invitation's daily windows.
  static std::vector<ChoiceRow> appointmentChoiceRows(const std::vector<MAppointmentTime>& times,
                                                      const std::vector<Data::AppointmentChoicesData>& choices,
                                                      long nowUTC, int marginMinutes, const MNormalTimeZone& zone,
                                                      const MChatAppointment& invitation);
  // The same with the windows looked up for the student at the clock's UTC reading; false (one
  // logged error, `rows` untouched) when the invitation or its zone is missing.
  static bool appointmentChoiceRowsNow(const Data::SchoolMapCharacterData& student,
                                       const std::vector<MAppointmentTime>& times, std::vector<ChoiceRow>* rows);
  // "%2u分後" up to 59 minutes, "%2u時間後" for whole hours, else "%2u時間%2u分後".
  static std::string waitTitle(int minutes);
  // The first two rewards, "name ×count", one per line.
  static std::string choiceRewardText(const std::vector<Data::SchoolMapRewardData>& rewards);

  // "%d時間%d分%d秒" of the seconds left; "0時間0分0秒" once passed.
  static std::string remainingTimeText(long secondsLeft);
  // One line per reward with a name: count below 1 → "name獲得!"; kinds 10 and 11 →
  // "%d%s獲得!"; others "%s x %d獲得!".
  static std::string chatRewardText(const std::vector<Reward>& rewards);

  // Appointments whose end moment (server text, Japan time) `nowJST` has reached.
  static int countDueAppointments(const std::vector<MapAppointment>& appointments, long nowJST);

  // The student list's three lists: one record per student (its area with just its place with
  // just that student), each sorted by priority, highest first.
  struct StudentLists {
    std::vector<Data::PartsSchoolMapAreaData> all;
    std::vector<Data::PartsSchoolMapAreaData> appointments;
    std::vector<Data::PartsSchoolMapAreaData> chats;
    int chipCount { 0 };  // chat students with a reward chip
  };
  static StudentLists buildStudentLists(const std::vector<Data::PartsSchoolMapAreaData>& areas);
  // Due 6, invitation 5, chat with chip 4, chat 3, idle 2, after an appointment 1, other 0.
  static int studentPriority(const Data::SchoolMapCharacterData& student);
  static void sortByPriority(std::vector<Data::PartsSchoolMapAreaData>* list);

  // The place background "bg_novel_<key>_<zone>.jpg"; when that file does not exist the zone
  // part becomes "daytime". A key or zone from master data that is not a safe file name gives
  // one logged error and "" (no background).
  static std::string backgroundFileName(const std::string& backgroundKey, const std::string& zoneKey,
                                        const std::function<bool(const std::string&)>& exists);
};

}  // namespace Work
