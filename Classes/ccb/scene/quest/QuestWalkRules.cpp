// @file The walk's decisions that need no scene.
#include "Classes/ccb/scene/quest/QuestWalkRules.h"

#include <algorithm>
#include <cmath>

#include "Classes/Work/QuestBeginnerRules.h"
#include "engine/base/LogGuard.h"

namespace QuestWalk {

namespace {

// Decides things for the walk from plain numbers and flags, and keeps nothing between calls. Areas
// and popups are first turned into a Result code or a PopupAction; sceneOutTarget then maps the
// Result to a scene number. The caller carries the Result from one to the other, so a code added
// to the enum also needs a case there. Unexpected input is logged and answered with a fallback.
constexpr int kSceneStory = 150;
constexpr int kSceneHome = 1000;
constexpr int kSceneWalk = 7000;
constexpr int kSceneChapterThumbnails = 7005;
constexpr int kSceneBoss = 7008;
constexpr int kSceneShopMenu = 10100;

PopupOutcome sceneOut(int result) { return { PopupAction::kSceneOut, result }; }

}  // namespace

int QuestWalkRules::zoneOf(int chapterType) {
  switch (chapterType) {
    case 2: return kZoneMagicalChance;
    case 5: return kZoneSuperMagicalChance;
    case 6: return kZoneBurst;
    default: return kZoneNone;
  }
}

// Returned as a negative number because canExecute adds it: with 10 points and a cost of 10, 10 +
// -10 is 0, which is not above 0, so no execution is sent.
int QuestWalkRules::tapCost(int vitalCost) { return -Work::QuestBeginnerRules::vitalCost(vitalCost).value; }

int QuestWalkRules::areaClearResult(const AreaClearFacts& facts) {
  // A result decided earlier wins over all the facts below.
  if (facts.decided != kResultNone) return facts.decided;
  // The walk leaves the chapter: a chance zone goes back to the chapter the player came from.
  if (facts.lastNormalAreaCleared || facts.questPoints < facts.vitalCost || facts.newAreaIsStartArea ||
      !facts.hadNextArea) {
    return isChanceZone(facts.zone) ? kResultBackToChapter : kResultChapterThumbnails;
  }
  // Reached only when the walk stays in the chapter, so a boss in an area that is a start area
  // never leads to the boss scene.
  if (facts.newAreaHasBoss) return facts.newAreaHasBossStory ? kResultBossStory : kResultBoss;
  return kResultNextArea;
}

PopupOutcome QuestWalkRules::popupOutcome(int type, int answer, bool hasItems, bool itemSelected) {
  switch (type) {
    case kPopupAreaClear:
      if (answer == kAnswerFirst) return { PopupAction::kExecuteAreaClear, kResultNone };
      return sceneOut(answer == kAnswerSecond ? kResultHomeByChoice : kResultHomeByClose);
    case kPopupVitalLimit:
      if (answer == kAnswerFirst) {
        // Without items the first button leads to the shop. With items it uses the selected one,
        // or waits when none is selected.
        if (!hasItems) return sceneOut(kResultShop);
        return { itemSelected ? PopupAction::kUseItem : PopupAction::kFatigueWait, kResultNone };
      }
      if (answer == kAnswerSecond) return sceneOut(kResultHomeByChoice);
      return { PopupAction::kKeepWaiting, kResultNone };
    case kPopupChance:
      return { answer == kAnswerFirst ? PopupAction::kEnterChance : PopupAction::kStandby, kResultNone };
    case kPopupError:
      return sceneOut(kResultNone);
    case kPopupRankingPoint:
      if (answer == kAnswerFirst) return { PopupAction::kStandby, kResultNone };
      if (answer == kAnswerSecond) return sceneOut(kResultHomeByChoice);
      return { PopupAction::kRankingReward, kResultNone };
    default:
      if (answer == kAnswerFirst) return { PopupAction::kStandby, kResultNone };
      return sceneOut(answer == kAnswerSecond ? kResultHomeByChoice : kResultHomeByClose);
  }
}

int QuestWalkRules::bpLamps(int bp) { return std::clamp(bp, 0, kBpLampCount); }

// Several results share a scene, so the number alone does not tell why the walk was left. An
// undecided or unknown result is logged and lands on the chapter thumbnails.
int QuestWalkRules::sceneOutTarget(int result, bool hasChapterCameFrom) {
  switch (result) {
    case kResultNone:
      engine::assertFailed("結果が決まっていない");
      return kSceneChapterThumbnails;
    case kResultNextArea: return kSceneWalk;
    case kResultBackToChapter: return hasChapterCameFrom ? kSceneWalk : kSceneChapterThumbnails;
    case kResultBoss: return kSceneBoss;
    case kResultBossStory: return kSceneStory;
    case kResultChapterThumbnails: return kSceneChapterThumbnails;
    case kResultShop: return kSceneShopMenu;
    case kResultHomeByChoice:
    case kResultHomeByClose:
    case kResultExecuteFailure:
    case kResultItemFailure: return kSceneHome;
    default:
      engine::assertFailed("不正な結果");
      return kSceneChapterThumbnails;
  }
}

int QuestWalkRules::panelCopyIndex(float ratioX, float viewX, float layerWidth) {
  if (layerWidth <= 0) return engine::assertFailedReturn(0, "ゼロ割り");
  // Rounds down, also below zero: with ratio 1 and width 320, viewX -700 gives 2.19 and copy 2,
  // while viewX 100 gives -0.31 and copy -1, where a plain cast would give 0.
  return static_cast<int>(std::floor(-(ratioX * viewX) / layerWidth));
}

}  // namespace QuestWalk
