// @file The produce event's work object.
#include "Classes/Work/ProduceEventWork.h"

#include <algorithm>

#include "data/work/ProduceEventDataWork.h"

namespace Work {

std::vector<MProduceQuest> ProduceEventWork::getProdceQuestList(int eventId) {
  std::vector<MProduceQuest> quests = Data::ProduceEventDataWork().getMProduceQuestListByEventId(eventId);
  std::stable_sort(quests.begin(), quests.end(), [](const MProduceQuest& a, const MProduceQuest& b) {
    return a.produceQuestId > b.produceQuestId;
  });
  return quests;
}

}  // namespace Work
