// @file The mission service: reads and advances the main, character and daily missions and writes their answers into the cached school data.
#pragma once

#include <string>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/MissionWorkDelegate.h"
#include "Classes/Work/SchoolMapRecords.h"

namespace Work {

// Owned by the screen that shows missions. One request at a time; each answer is stored
// before the delegate hears of it. A failed request is sent again by itself (the character
// missions with the remembered character id too); after five re-sends the player goes to the
// title with kGiveUpText, and the next request of the same object goes out again. A server
// error takes the player home with the server's texts. GL thread only.
class MissionWork : public ApiRequestWork {
 public:
  static constexpr int kApiAccept = 132;
  static constexpr int kApiClear = 133;
  static constexpr int kApiMissionStatus = 137;
  static constexpr int kApiCharaMissionStatus = 138;
  static constexpr int kRequestMissionStatus = 1;
  static constexpr int kRequestCharaMissionStatus = 2;
  static constexpr int kRequestAccept = 3;
  static constexpr int kRequestClear = 4;
  // The advertising-conversion event of clearing main mission 10.
  static constexpr int kAdConversionMissionId = 10;
  static constexpr int kAdConversionEvent = 7361;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";

  MissionWork();
  ~MissionWork() override;

  MissionWorkDelegate* delegate { nullptr };

  void ApiRequestMissionStatus();
  void ApiRequestCharaMissionStatus(int characterId);
  void ApiRequestMissionAccept(int missionId, int missionType);
  void ApiRequestMissionClear(int missionId, int missionType);

  // The dailyMissionId that follows the given one on its weekday (missionSeq + 1); 0 for none.
  int getNextDailyMission(int dailyMissionId);
  // Whether the story chapter shows the badge of the current main mission.
  bool storyBadge(int questChapterId, int mainMissionId);
  // The text before (part 0) or after (any other part) the first delimiter; empty, with an
  // assertion line, when the text holds none.
  static std::string getSplitedString(const std::string& text, const std::string& delimiter, int part);

  int getRequestKind() const { return m_requestKind; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  void sendCurrent();
  void applyMissionStatus(CCDictionary* answer);
  void applyCharaMissions(CCDictionary* answer);
  void applyClear(CCDictionary* answer);

  int m_requestKind { 0 };
  int m_missionId { 0 };
  int m_missionType { 0 };
  int m_characterId { 0 };
};

}  // namespace Work
