// @file The rules by which the PvP screens store their answers in the PvP hand-over record and pick the next scene.
#pragma once

#include "Classes/Work/PvpRecords.h"

namespace Work {

// Each rule takes a copy of the stored record, changes it, stores it back and answers the scene
// to change to; the caller makes the change. The user default "pvpBattleType" holds the battle
// type of the last stored answer (1 ranked, 2 promotion, 5 season; 0 before the first visit).
class PvpGameDataRules {
 public:
  static constexpr const char* kBattleTypeKey = "pvpBattleType";
  // Formatted with the season id: the season rank after the last season battle.
  static constexpr const char* kSeasonLastRankKey = "pvpSeasonLastRankKey%d";
  static constexpr int kBattleTypePromotion = 2;
  static constexpr int kBattleTypeSeason = 5;

  static constexpr int kSceneTop = 6000;
  static constexpr int kSceneResult = 6002;
  static constexpr int kSceneSelectTarget = 6004;
  static constexpr int kScenePromotionStart = 6005;
  static constexpr int kScenePromotionWon = 6006;
  static constexpr int kScenePromotionFailed = 6007;
  static constexpr int kScenePlayback = 6008;
  static constexpr int kSceneSeasonTop = 6050;

  // Where a promotion presentation goes on to, and whether through the scene intercept.
  struct Change {
    int sceneId;
    bool throughIntercept;
  };

  // A matching answer (top, preparation and result scenes): 6004, or first the presentation of
  // a changed battle type. Change without the intercept.
  static int storeMatchingAnswer(const ApiPvpTargetsMatchingParam& answer);
  // The top answer (the intercept's prefetch of 6000 and 6050): replaces `topData` of the record,
  // stores the battle points with their full-recovery time and, for a season answer, the season
  // rank and decks in the user cache. Change without the intercept.
  static int storeTopAnswer(const ApiPvpTopGetParam& answer);
  // A ranked or promotion battle answer; answers the playback scene.
  static int storeBattleAnswer(const ApiPvpBattleExecuteParam& answer);
  // A season battle answer with the opponent it was fought against; also keeps the season rank
  // from before the battle and stores the new one. Answers the playback scene.
  static int storeSeasonBattleAnswer(const ApiPvpBattleExecuteParam& answer, const PvpTargetUser& opponent);
  // The end of the PvP playback: the result, or the presentation of a decided promotion battle.
  // Change without the intercept.
  static int finishPlayback();
  // The end of a promotion presentation.
  static Change finishPromotion();
  // Before the playback: a random back member of each side whose back-member list is not empty.
  static void pickBackMembers();

  // The season rank's background number: 1 below 8, 2 below 13, 3 below 20, 4 up to 23, then 5.
  static int backgroundNumberFromRank(int rank);
};

}  // namespace Work
