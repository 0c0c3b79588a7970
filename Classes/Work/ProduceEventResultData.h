// @file The last quest step's and the last communication's results of the produce event.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/Reward.h"

namespace Work {

struct ProduceEventQuestResultData {
  int32_t resultType { 0 };  // 0 normal, 1 card get, 2 communication chance
  bool levelUp { false };
  bool questPointShort { false };  // quest points are now below one step's cost
  uint32_t cardId { 110010001 };
  bool highTension { false };  // the chance is a high-tension one
};

struct ProduceEventCommunicationResultData {
  int32_t successIndex { 0 };  // 0 success, 1 big success, 2 super success
  bool memoriesLevelChanged { false };
  int32_t addMemoriesGauge { 5 };
  uint32_t addRankingPoint { 0 };
  uint32_t addMemoriesGaugeSpecialCard { 0 };
  uint32_t addRankingPointSpecialCard { 0 };
  bool highTension { false };  // the answer started high-tension mode
  std::vector<ProduceEventReward> memoriesLevelRewards;
  std::vector<ProduceEventReward> rankingPointRewards;
  std::vector<Reward> successRewards;
};

// Filled by the debug scene only; the play does not read them.
struct DebugProduceEventQuestData {
  int normalRate { 50 };
  int cardGetRate { 50 };
  int levelUpRate { 0 };
  int communicationRate { 18 };
  int decreaseVital { 5 };
  bool enabled { false };
};

struct DebugProduceEventCommunicationData {
  int successRate { 34 };
  int bigSuccessRate { 33 };
  int superSuccessRate { 33 };
  int addGauge { 5 };
  bool highTension { false };
  bool enabled { false };
};

}  // namespace Work
