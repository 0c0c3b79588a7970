// @file The produce event story list's entries: one novel, and one student's block of novels.
#pragma once

#include <string>
#include <vector>

namespace Work {

struct TEventStoryCellData {
  int novelId { 0 };
  std::string title;
  bool unlocked { false };  // the reached value is at least the required one
  bool isNew { false };  // not read yet on this device
  bool rankingKind { false };  // true: a ranking-point novel; false: a memory-level novel
  int requiredValue { 0 };  // ranking points or memory level
};

struct TEventStoryCharaCellData {
  TEventStoryCharaCellData() = default;
  TEventStoryCharaCellData(int characterId, int eventId, int produceQuestId)
      : characterId(characterId), eventId(eventId), produceQuestId(produceQuestId) {}

  int characterId { 0 };
  int eventId { 0 };
  int produceQuestId { 0 };
  int memoryLevel { 0 };
  std::string heading;  // the student's name followed by "編"
  std::vector<TEventStoryCellData> cells;
};

}  // namespace Work
