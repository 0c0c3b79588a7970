// @file The produce event's work object: the master-data questions of the feature.
#pragma once

#include <vector>

#include "data/master/produceevent/MProduceQuest.h"

namespace Work {

class ProduceEventWork {
 public:
  ProduceEventWork() = default;
  virtual ~ProduceEventWork() = default;

  // The MProduceQuest rows of the event, the highest produceQuestId first.
  std::vector<MProduceQuest> getProdceQuestList(int eventId);
};

}  // namespace Work
