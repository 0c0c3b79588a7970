// @file The mission rules that decide without a screen.
#include "Classes/Work/MissionRules.h"

#include <cstdlib>
#include <cstring>

#include "Classes/core/GameDataManager.h"

#include "data/master/RowFiller.h"
#include "data/work/SchoolDataWork.h"

namespace Work {

namespace {

// Decides mission questions from its arguments, the cached school data and the shared game-data
// manager, without holding state of its own. The number, text and position helpers are pure
// calculations. advanceDailyMission looks up later rows in the cached master data and returns a
// new record without storing it. prepareConditionScene does write: it leaves the parameters for
// the target scene in the game-data manager, so it has to run before the scene change whose id it
// returns.
constexpr const char* kPlaceholder = "%s";
constexpr int kNumbersPerChapter = 10;
constexpr float kRewardLineTop = 28.0f;
constexpr float kRewardLineRaise = 5.0f;
constexpr float kRewardLineStep = 10.0f;

}  // namespace

// Multiplying before dividing keeps the fraction until the end: 3 of 7 is 300 / 7 = 42, rounded
// down. The result isn't capped, so 12 of 10 gives 120.
int MissionRules::progressRate(int currentValue, int clearValue) {
  if (currentValue == 0 || clearValue == 0) return 0;
  return static_cast<int>(static_cast<unsigned int>(currentValue) * 100u / static_cast<unsigned int>(clearValue));
}

// The flag wins over the numbers, so a cleared entry whose currentValue is 0 still stores 100.
int MissionRules::storedProgress(const MissionProgress& progress) {
  if (progress.clearFlg) return 100;
  return progressRate(progress.currentValue, progress.clearValue);
}

std::string MissionRules::conditionText(const std::string& conditionTemplate, const std::vector<std::string>& params) {
  std::string text = conditionTemplate;
  size_t from = 0;
  for (const std::string& param : params) {
    const size_t at = text.find(kPlaceholder, from);
    if (at == std::string::npos) break;
    text.replace(at, std::strlen(kPlaceholder), param);
    // Searching on behind the inserted text keeps a parameter that itself contains "%s" from being
    // filled: "%s of %s" with "%s" and "5" gives "%s of 5".
    from = at + param.size();
  }
  return text;
}

MissionRules::ChapterNumber MissionRules::chapterOf(int missionSeq) {
  ChapterNumber result;
  // Subtracting 1 first keeps the tenth mission in its chapter: 10 gives 9 / 10 + 1 = 1, and 11
  // gives chapter 2. The remainder of 10 is 0, which is turned into number 10 below.
  result.chapter = (missionSeq - 1) / kNumbersPerChapter + 1;
  result.number = missionSeq % kNumbersPerChapter;
  if (result.number == 0) result.number = kNumbersPerChapter;
  return result;
}

float MissionRules::rewardLineY(size_t index, size_t count) {
  // count is unsigned, so count - 1 would wrap around for 0. Three lines get y 38, 28 and 18.
  if (count == 0) return kRewardLineTop;
  return kRewardLineTop + kRewardLineRaise * static_cast<float>(count - 1) - kRewardLineStep * static_cast<float>(index);
}

Mission MissionRules::advanceDailyMission(const Mission& current) {
  if (current.missionStatus != kStatusAchieved) return current;
  Mission result = current;
  result.missionStatus = kStatusCleared;
  Data::SchoolDataWork school;
  MDailyMission row;
  if (!school.getMDailyMission(&row, current.missionId)) return result;
  for (const MDailyMission& next : school.getDailyMissionListFromWeek(row.targetDayOfWeek)) {
    // A greater sequence is enough, so gaps and missions without conditions are passed over. The
    // first match in the order of the list is taken.
    if (next.missionSeq <= row.missionSeq) continue;
    const std::vector<MDailyMissionCondition> conditions = school.getMDailyMissionConditionList(next.dailyMissionId);
    if (conditions.empty()) continue;
    Mission fresh;
    fresh.missionId = next.dailyMissionId;
    fresh.missionType = kTypeDaily;
    fresh.missionStatus = kStatusNotAccepted;
    MissionProgress progress;
    Data::RowFiller::copyText(progress.viewValue, sizeof(progress.viewValue), conditions.front().value);
    progress.missionConditionId = conditions.front().dailyMissionConditionId;
    fresh.missionProgressList.push_back(progress);
    return fresh;
  }
  return result;
}

int MissionRules::prepareConditionScene(int sceneId, const std::string& param) {
  constexpr int kSceneHome = 1000;
  constexpr int kSceneGachaTop = 4000;
  constexpr int kSceneShop = 10100;
  constexpr int kParamTicket = 2;
  constexpr int kEpisodeGuideAlbum = 3000;
  constexpr int kEpisodeGuideAlbumDetail = 3001;
  if (sceneId < 1) return 0;
  const int value = std::atoi(param.c_str());
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  if (sceneId == kSceneGachaTop) {
    Data::GachaGameDataStruct gacha;
    // The record is read first and written back whole, so that only requestKind changes.
    data->getGachaGameData(&gacha);
    gacha.requestKind =
        value == kParamTicket ? Data::GachaGameDataStruct::kRequestTicket : Data::GachaGameDataStruct::kRequestTop;
    data->setGachaGameData(&gacha);
  } else if (sceneId == kSceneShop) {
    data->setShopGameDataWithId(value == kParamTicket ? 3 : 1);
  } else if (sceneId == kSceneHome && (value == kEpisodeGuideAlbum || value == kEpisodeGuideAlbumDetail)) {
    // The home shows the episode arrow on arrival.
    data->setEpisodeGuideState(kEpisodeGuideAlbum);
  }
  return sceneId;
}

}  // namespace Work
