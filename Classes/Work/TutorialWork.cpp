// @file The first-mission guide step, derived from the cached main missions.
#include "Classes/Work/TutorialWork.h"

#include <vector>

#include "data/work/SchoolDataWork.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

constexpr int kStatusAccepted = 1;
constexpr int kStatusAchieved = 2;
constexpr int kStatusCleared = 3;
constexpr int kStepQuest = 3;
constexpr int kStepFinished = 100;
constexpr int kStepUndecided = 0;

}  // namespace

int TutorialWork::getFirstMissionProgressType() {
  const std::vector<IUserMainMission> missions = Data::SchoolDataWork().getIUserMainMissionListAll();
  const IUserMainMission* first = nullptr;
  for (const IUserMainMission& mission : missions) {
    if (!first || static_cast<unsigned>(mission.mainMissionId) < static_cast<unsigned>(first->mainMissionId)) {
      first = &mission;
    }
  }
  return first ? first->statusType : 0;
}

int TutorialWork::lossTimeStepFor(int statusType) {
  switch (statusType) {
    case kStatusAccepted:
      return kStepQuest;
    case kStatusAchieved:
    case kStatusCleared:
      return kStepFinished;
    default:
      return kStepUndecided;
  }
}

int TutorialWork::checkMissionDataLossTime() {
  const int step = lossTimeStepFor(getFirstMissionProgressType());
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(kLossTimeProgressKey, step);
  defaults->flush();
  return step;
}

}  // namespace Work
