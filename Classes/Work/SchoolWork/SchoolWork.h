// @file The school-map work object: the four map requests, their answers in the hand-over record, and the map model built from them and the master rows.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/SchoolWork/SchoolWorkDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MMapWeather.h"

namespace Work {

// Result codes 20307 to 20312, 20315 and 123456 go home with the server's text (the standard
// communication-error text when it is empty); 20313 reaches `callbackApiMapStatusError`; any
// other code and every transport failure count one failure and send the last request again,
// and more than five in a row lead to the title. Times: zones, maps and locks at the UTC
// reading of the game clock; weather and the daily novel on Japan-time game days.
// GL thread only.
class SchoolWork : public ApiRequestWork {
 public:
  static constexpr int kApiNone = 0;
  static constexpr int kApiMapStatus = 131;
  static constexpr int kApiMapChat = 134;
  static constexpr int kApiMapAppointmentAccept = 135;
  static constexpr int kApiMapAppointmentClear = 136;
  static constexpr int kResultStatusError = 20313;
  static constexpr int kRewardTypeChip = 40;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kPlaceLockKeyFormat = "schoolMapPlaceLockFlagKey%d";

  SchoolWork();
  ~SchoolWork() override;

  // Not owned; may be null. The owner clears it before it goes.
  void setDelegate(SchoolWorkDelegate* delegate) { m_delegate = delegate; }

  // ---- requests: each answers whether it went out ----
  bool ApiRequestMapStatus(int mapId);
  bool ApiRequestMapChat(int chatId);
  bool ApiRequestMapAppointmentAccept(int chatId, int appointmentTimeId);
  bool ApiRequestMapAppointmentClear(int chatId);

  int getRequestKind() const { return m_requestKind; }

  // ---- time zone and weather ----
  // The zone in force at the UTC reading; false (and `out` untouched) when none is found.
  static bool getNowTimeZone(Data::SchoolMapTimeZoneData& out);
  // The map's weather row of the current zone whose game day holds `nowJST`.
  static bool getMapWeather(int mapId, long nowJST, MMapWeather* out);

  // ---- the model ----
  // Rebuilds zone, maps, areas, places and students for now into the hand-over record (which
  // must exist).
  void updateSchoolMap();
  static Data::PartsSchoolMapData* getMapDataForMapId(int mapId);
  static Data::PartsSchoolMapData* getActiveMapData();
  static Data::PartsSchoolMapAreaData* getAreaDataForAreaId(int mapId, int areaId);
  static Data::SchoolMapPlaceData* getPlaceDataForId(int mapId, int areaId, int placeId);
  static Data::SchoolMapPlaceData* getPlaceDataInBeingArea(Data::PartsSchoolMapAreaData* area);
  // Every area with its places, by `positionX` ascending.
  std::vector<Data::PartsSchoolMapAreaData> createAllAreaDataList();
  // For each area, its index among the areas sorted by `positionY` descending.
  static std::vector<int> calcZOrderAreaList(const std::vector<Data::PartsSchoolMapAreaData>& areas);
  static std::vector<Data::SchoolMapPlaceData> getOpenPlaceList(const std::vector<Data::PartsSchoolMapData>& maps);
  static bool getMapAppointment(MapAppointment* out, int chatId);

  // ---- rules ----
  // Locked: the reason in `text` (when given). `nowUTC` on the UTC scale.
  static bool checkPlaceLock(int placeId, long nowUTC, std::string* text);
  static std::vector<Data::SchoolMapPlaceData> createPlaceDataList(int areaId, long nowUTC);
  static std::vector<Data::SchoolMapCharacterData> createSchoolCharacterDataList(int placeId);
  static int searchChipInAppointmentRewardList(const std::vector<Data::AppointmentChoicesData>& list,
                                               int appointmentTimeId);
  // Schedules the chat's appointment notice at `endTime` (game seconds) plus the configured margin.
  static void setAppointmentLocalPush(int chatId, long endTime);
  static void cancelAppointmentLocalPush(int chatId);
  // The clear animation for an appointment that started at `start` (a server time text).
  static bool getMAppointmentClearAnimation(MAppointmentClearAnimation* out, int appointmentId, const char* start);
  static int getNormalDailyNovelId();
  static bool checkIsNovelRookie();

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  bool exeApiRequest();
  void ApiCallbackMapStatus(CCDictionary* answer);
  void ApiCallbackMapChat(CCDictionary* answer);
  void ApiCallbackMapAppointmentAccept(CCDictionary* answer);
  void ApiCallbackMapAppointmentClear(CCDictionary* answer);

  SchoolWorkDelegate* m_delegate { nullptr };
  int m_requestKind { kApiNone };
  // The last request's arguments, kept so that a failed request goes out again unchanged.
  int m_mapId { 0 };
  int m_chatId { 0 };
  int m_appointmentTimeId { 0 };
};

}  // namespace Work
