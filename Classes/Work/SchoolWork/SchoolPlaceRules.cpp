// @file The place screens' rules without a scene.
#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"

#include <algorithm>
#include <cstdio>

#include "Classes/core/RewardUtil.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CommonDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

constexpr int kRewardTypeCountFirstA = 10;
constexpr int kRewardTypeCountFirstB = 11;

// A pattern with one number leaves `b` unread, which printf allows. Text beyond 63 bytes is cut.
std::string format(const char* pattern, unsigned int a, unsigned int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// The pointer leads into the caller's list and holds only while that list is unchanged. The first
// entry with the id wins; null means there is none.
const Data::AppointmentChoicesData* choiceOf(const std::vector<Data::AppointmentChoicesData>& choices, int timeId) {
  for (const Data::AppointmentChoicesData& choice : choices) {
    if (choice.appointmentTimeId == timeId) return &choice;
  }
  return nullptr;
}

// The student with its place within its area, alone.
Data::PartsSchoolMapAreaData oneStudentRecord(const Data::PartsSchoolMapAreaData& area,
                                              const Data::SchoolMapPlaceData& place,
                                              const Data::SchoolMapCharacterData& student) {
  Data::PartsSchoolMapAreaData record;
  record.area = area.area;
  Data::SchoolMapPlaceData onePlace = place;
  // Replaces the copied place's whole student list with this one student; the place in the source
  // area keeps its own.
  onePlace.characterList.assign(1, student);
  record.placeList.push_back(onePlace);
  return record;
}

}  // namespace

// 45 gives "45分後", 120 gives " 2時間後" and 90 gives " 1時間30分後": the width of two pads a single digit
// with a space. A negative wait counts as 0.
std::string SchoolPlaceRules::waitTitle(int minutes) {
  const unsigned int m = static_cast<unsigned int>(std::max(minutes, 0));
  if (m <= 59) return format("%2u分後", m);
  if (m % 60 == 0) return format("%2u時間後", m / 60);
  return format("%2u時間%2u分後", m / 60, m % 60);
}

std::string SchoolPlaceRules::choiceRewardText(const std::vector<Data::SchoolMapRewardData>& rewards) {
  std::string text;
  const size_t shown = std::min<size_t>(rewards.size(), kChoiceRewardsShown);
  for (size_t i = 0; i < shown; ++i) {
    const Data::SchoolMapRewardData& reward = rewards[i];
    char count[16];
    std::snprintf(count, sizeof count, "%d", reward.count);
    // The break goes before each reward but the first, so the text never ends in an empty line. A
    // reward without a name still takes its line here, unlike in `chatRewardText`.
    if (i > 0) text += "\n";
    text += RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).name + " ×" + count;
  }
  return text;
}

std::vector<SchoolPlaceRules::ChoiceRow> SchoolPlaceRules::appointmentChoiceRows(
    const std::vector<MAppointmentTime>& times, const std::vector<Data::AppointmentChoicesData>& choices,
    long nowUTC, int marginMinutes, const MNormalTimeZone& zone, const MChatAppointment& invitation) {
  // The result has four rows even when there are fewer times; the rows left over keep id 0 and
  // stay hidden.
  std::vector<ChoiceRow> rows(kChoiceRows);
  for (size_t j = 0; j < rows.size() && j < times.size(); ++j) {
    const MAppointmentTime& time = times[j];
    ChoiceRow& row = rows[j];
    row.appointmentTimeId = time.appointmentTimeId;
    row.title = waitTitle(time.wateTime);
    // A time without a matching choice keeps an empty reward text and can still be shown, as only
    // the windows decide that.
    if (const Data::AppointmentChoicesData* choice = choiceOf(choices, time.appointmentTimeId)) {
      row.rewardText = choiceRewardText(choice->rewardList);
    }
    // Margin and wait are minutes and the clock counts seconds: a margin of 10 and a wait of 30
    // put the meeting 2400 seconds from now.
    const long meeting = nowUTC + marginMinutes * 60L + time.wateTime * 60L;
    row.shown = ZelvothTime::inDailyWindowOfRow(meeting, zone.startTime, zone.endTime) &&
                ZelvothTime::inDailyWindowOfRow(meeting, invitation.startTime, invitation.endTime);
  }
  return rows;
}

bool SchoolPlaceRules::appointmentChoiceRowsNow(const Data::SchoolMapCharacterData& student,
                                                const std::vector<MAppointmentTime>& times,
                                                std::vector<ChoiceRow>* rows) {
  const long now = ZelvothTime::sharedTime()->getNowTimeUTC();
  Data::SchoolDataWork school;
  MChatAppointment invitation;
  MNormalTimeZone zone;
  // The zone id comes from the student's chat row, while the invitation must be in force at `now`.
  // The second lookup runs only when the first succeeds, and either one failing ends the call
  // before `rows` is written.
  if (!school.getMChatAppointmentInTime(&invitation, student.chat.chatId, now) ||
      !school.getMNormalTimeZone(&zone, student.chat.normalTimeZoneId)) {
    CCLog("%s", kZoneMissingText);
    return false;
  }
  // Absent margin reads -1; it counts as none.
  const int margin = std::max(Data::CommonDataWork::getMConfigValueInt("APPOINTMENT_ACCEPT_TIME_MARGIN"), 0);
  // `rows` may be null; the call then only tells whether the invitation and its zone exist.
  if (rows) *rows = appointmentChoiceRows(times, student.choicesList, now, margin, zone, invitation);
  return true;
}

std::string SchoolPlaceRules::remainingTimeText(long secondsLeft) {
  if (secondsLeft <= 0) return "0時間0分0秒";
  char text[64];
  // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds. Hours
  // do not wrap into days, so 90000 seconds read as 25 hours.
  std::snprintf(text, sizeof text, "%d時間%d分%d秒", static_cast<int>(secondsLeft / 3600),
                static_cast<int>(secondsLeft / 60 % 60), static_cast<int>(secondsLeft % 60));
  return text;
}

std::string SchoolPlaceRules::chatRewardText(const std::vector<Reward>& rewards) {
  std::string text;
  for (const Reward& reward : rewards) {
    const std::string name = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).name;
    // Nameless rewards are passed over before any line break is added, so they leave no blank
    // line.
    if (name.empty()) continue;
    char line[512];
    if (reward.count < 1) {
      std::snprintf(line, sizeof line, "%s獲得!", name.c_str());
    } else if (reward.rewardType == kRewardTypeCountFirstA || reward.rewardType == kRewardTypeCountFirstB) {
      std::snprintf(line, sizeof line, "%d%s獲得!", reward.count, name.c_str());
    } else {
      std::snprintf(line, sizeof line, "%s x %d獲得!", name.c_str(), reward.count);
    }
    // Tests the text and not the position in the list, because the first rewards may have been
    // skipped.
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

// An appointment that ends exactly at `nowJST` already counts. Every entry is tested, so the list
// needs no order.
int SchoolPlaceRules::countDueAppointments(const std::vector<MapAppointment>& appointments, long nowJST) {
  return static_cast<int>(std::count_if(appointments.begin(), appointments.end(), [=](const MapAppointment& a) {
    return nowJST >= ZelvothTime::getTimeFromAPIFormatJST(a.appointmentEndDatetime.c_str());
  }));
}

int SchoolPlaceRules::studentPriority(const Data::SchoolMapCharacterData& student) {
  switch (student.characterStatus) {
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED: return 6;
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER: return 5;
    // Chips lift a chat above other chats but not above an offer: with 3 chips it ranks 4, without
    // chips 3, and an offer ranks 5 either way.
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT: return student.chipCount > 0 ? 4 : 3;
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING: return 2;
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE: return 1;
    default: return 0;
  }
}

// Sorts in place by the first student of each record's first place, which is the only student in
// the records from `buildStudentLists`. Records without one rank 0 and go to the end. The sort is
// stable, so equal ranks keep the order of areas and places they came in; a null list is left
// alone.
void SchoolPlaceRules::sortByPriority(std::vector<Data::PartsSchoolMapAreaData>* list) {
  if (!list) return;
  auto priority = [](const Data::PartsSchoolMapAreaData& record) {
    if (record.placeList.empty() || record.placeList.front().characterList.empty()) return 0;
    return studentPriority(record.placeList.front().characterList.front());
  };
  std::stable_sort(list->begin(), list->end(),
                   [&](const Data::PartsSchoolMapAreaData& a, const Data::PartsSchoolMapAreaData& b) {
                     return priority(a) > priority(b);
                   });
}

// Every student enters `all`, and a known status also puts it in either `appointments` or `chats`;
// an unknown status leaves it in `all` only. Offers and accepted invitations are the appointments,
// while finished ones go with the chats.
SchoolPlaceRules::StudentLists SchoolPlaceRules::buildStudentLists(const std::vector<Data::PartsSchoolMapAreaData>& areas) {
  StudentLists lists;
  for (const Data::PartsSchoolMapAreaData& area : areas) {
    for (const Data::SchoolMapPlaceData& place : area.placeList) {
      for (const Data::SchoolMapCharacterData& student : place.characterList) {
        const Data::PartsSchoolMapAreaData record = oneStudentRecord(area, place, student);
        lists.all.push_back(record);
        switch (student.characterStatus) {
          case Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT:
            lists.chats.push_back(record);
            // Counts students and not chips: two chats with 5 and 3 chips add 2. Chips of an
            // accepted appointment are not counted here.
            if (student.chipCount > 0) ++lists.chipCount;
            break;
          case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER:
          case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED:
            lists.appointments.push_back(record);
            break;
          case Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING:
          case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE:
            lists.chats.push_back(record);
            break;
          default:
            break;
        }
      }
    }
  }
  sortByPriority(&lists.all);
  sortByPriority(&lists.appointments);
  sortByPriority(&lists.chats);
  return lists;
}

std::string SchoolPlaceRules::backgroundFileName(const std::string& backgroundKey, const std::string& zoneKey,
                                                 const std::function<bool(const std::string&)>& exists) {
  // Both keys become part of a file name, so they are tested before a name is built and handed to
  // `exists`.
  if (!Data::ResourceManager::isSafeFileName(backgroundKey) || !Data::ResourceManager::isSafeFileName(zoneKey)) {
    CCLog("Assert failed: createBgFileName, unsafe background key = %s zone = %s", backgroundKey.c_str(),
          zoneKey.c_str());
    return std::string();
  }
  const std::string name = "bg_novel_" + backgroundKey + "_" + zoneKey + ".jpg";
  // Key "12" with zone "night" gives "bg_novel_12_night.jpg" if that exists, else
  // "bg_novel_12_daytime.jpg". The daytime name is returned without a test of its own, and an
  // empty `exists` function leads straight to it.
  if (exists && exists(name)) return name;
  return "bg_novel_" + backgroundKey + "_daytime.jpg";
}

}  // namespace Work
