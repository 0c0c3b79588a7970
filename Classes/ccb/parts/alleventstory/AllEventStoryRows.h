// @file The story rows of an event's archive view: the main story of raid, produce and dice-game
// events, and the students' lists of produce and dice-game events, each row released or locked
// by the server's answer.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/StoryRecords.h"

// One story row.
struct TAllEventStoryCellData {
  int novelId { 0 };
  std::string title;
  bool isRelease { false };
  int sortKey { -1 };
};

namespace AllEventStoryRows {

// One student's list: the character's name and rows.
struct CharaList {
  int characterId { 0 };
  std::string name;
  std::vector<TAllEventStoryCellData> rows;
};

// Kind 5: the event's MRaidNovel rows of story type 2; kind 4: its MProduceRankingPointNovel
// rows; kind 9: its dice-game novels of story type 2. Other kinds: none.
std::vector<TAllEventStoryCellData> mainRows(const Work::APIEventStoryGetParam& answer);
// Kind 4: one list per produce quest, the highest quest first, of its MProduceMemoriesLevelNovel
// rows; kind 9: one list per dice-game character in order of first appearance, of its
// MDicegameCharacterNovel rows (released when the answer holds the same character and sequence).
std::vector<CharaList> charaLists(const Work::APIEventStoryGetParam& answer);

}  // namespace AllEventStoryRows
