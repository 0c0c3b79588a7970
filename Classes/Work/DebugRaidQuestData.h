// @file The debug raid tool's settings and its stand-in for the server's quest step.
#pragma once

#include "Classes/Work/RaidQuestResultData.h"
#include "Classes/core/GameDataRecords.h"

// Process-wide, created on first use; the release flow never reads it. Rates are percent.
class DebugRaidQuestData {
 public:
  static constexpr int kBossId = 101;
  static constexpr int kCoinPerStep = 10;
  static constexpr int kFeverSeconds = 600;
  static constexpr int kQuestPointDrop = 25;
  static constexpr int kBattlePointDrop = 1;
  static constexpr int kBattlePointMax = 5;
  static constexpr int kCoinDrop = 100;
  static constexpr int kBondPointDrop = 3;
  // The card a debug drop hands out.
  static constexpr int kDropCardId = 1;

  static DebugRaidQuestData* sharedData();

  int nothingRate { 33 };
  int dropRate { 33 };
  int bossRate { 34 };
  int feverRate { 20 };
  int vitalCost { 18 };
  int expPerStep { 5 };

  // One step of `quest` at game time `now`, drawn on engine::Random: false, with nothing
  // changed and an empty result, when the vital does not cover the cost.
  bool generateResult(long now, Data::RaidQuestData* quest, RaidQuestResultData* result) const;

 private:
  void applyDrop(int which, Data::RaidQuestData* quest, RaidQuestResultData* result) const;
};
