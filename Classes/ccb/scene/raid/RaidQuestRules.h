// @file The raid quest walk's decisions that need no scene: what a step's answer brought, the
// records after it, the next status, the gauges, the scenery's timeline, the guide's line and the
// stored auto-play setting.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RaidQuestResultData.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/ccb/scene/raid/RaidQuestMessageData.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidVoice.h"

namespace RaidQuestRules {

enum Status : int {
  kStatusTapWait = 0,
  kStatusMessageWait = 1,
  kStatusNotQuestPoint = 2,
  kStatusLevelup = 3,
  kStatusDropItem = 4,
  kStatusFever = 5,
  kStatusRaid = 6,
};

// The guide's situations (`eventVoiceCategoryType` of the voice rows).
enum Situation : int {
  kSituationNone = 0,
  kSituationItemDrop = 2005,
  kSituationPointDrop = 2006,
  kSituationLevelUp = 2007,
  kSituationOutOfPoints = 2008,
  kSituationBoss = 2009,
  kSituationFever = 2010,
};

// The scenery's timelines.
enum Scenery : int { kSceneryIdle = 0, kSceneryOneStep = 1, kSceneryDash = 2 };

// The quest button's timelines, by `kButtonAnimetionName` index.
enum ButtonAnime : int {
  kButtonNormalAdvance = 0,
  kButtonPushAdvance = 1,
  kButtonNormalRecovery = 2,
  kButtonPushRecovery = 3,
  kButtonPushingAdvance = 4,
};
extern const char* const kButtonAnimetionName[5];

// The player's figures after a step, as the user data holds them.
struct PlayerFigures {
  int battlePoint { 0 };
  int vital { 0 };
  int exp { 0 };
  int nextLevelExp { 0 };
  int coin { 0 };
  int bondPoint { 0 };
  int cardCount { 0 };
  int maxCardCount { 0 };
};

// The five gauge values the user parameter animates between.
struct Gauges {
  int vital { 0 };
  int maxVital { 0 };
  int exp { 0 };
  int nextLevelExp { 0 };
  int raidPoint { 0 };
};

// Reward types of a "CARD_REWARD" answer, mapped to the drop kind (0 for any other type).
int dropKindForRewardType(int rewardType);
// What the answer brought. `boss` is the boss's master row, null when missing.
RaidQuestResultData resultOfStep(const Work::APIRaidQuestExecuteParam& step, const MRaidBoss* boss);
// The record after the step: `previous` with the answer's figures and the player's.
Data::RaidQuestData recordAfterStep(const Data::RaidQuestData& previous, const Work::APIRaidQuestExecuteParam& step,
                                    const PlayerFigures& player);

// The gauges before a step, and where it animates them to (the full exp gauge on a level up).
Gauges gaugesOf(const Data::RaidQuestData& record);
Gauges gaugeTargets(const Data::RaidQuestData& previous, bool levelUp);

// A step that brought nothing while the points ran out goes straight to the out-of-points line.
bool isOutOfPointsStep(const Data::RaidQuestData& current, const RaidQuestResultData& result);
// The scenery's next timeline. `holdCount` is the held steps so far, this one included.
Scenery sceneryAfterStep(const Data::RaidQuestData& current, const RaidQuestResultData& result, bool normalResult,
                         Scenery scenery, bool holding, int holdCount);
// Where a replayed step goes on: Fever, TapWait (a plain step) or MessageWait.
Status statusAfterStep(const RaidQuestResultData& result);
// The guide's situation of MessageWait; kSituationNone when nothing happened.
Situation situationOf(const RaidQuestResultData& result);
// The status after the guide's line.
Status statusAfterMessage(const RaidQuestResultData& result);
// The status after the fever presentation, and after the level-up popup.
Status statusAfterFever(const RaidQuestResultData& result);
Status statusAfterLevelup(const RaidQuestResultData& result);

// The quest points before a quest-point drop, as the drop popup shows them.
int questPointBefore(int previousVital, int count, int maxVital, int vital);
bool isCardBoxFull(int cardCount, int maxCardCount);

// The guide's text: a full-width space for an empty line, "\n" written out made a line break.
std::string guideText(const char* serif);
// One line picked from the rows with `pick` (any non-negative draw); a blank line with face 2
// when there is none.
RaidQuestMessageData messageFrom(const std::vector<MRaidVoice>& rows, long pick);

// Auto play on entering: kept only when the stored event is this one and the character is ready.
bool autoPlayOnEnter(int storedEventId, int eventId, bool storedFlag, bool characterReady);

}  // namespace RaidQuestRules
