// @file The story rows of an event's archive view.
#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"

#include <algorithm>

#include "Classes/Work/ProduceEventWork.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/DicegameDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "data/work/RaidDataWork.h"

namespace AllEventStoryRows {

namespace {

// Joins the master lists of an event's stories with the server's answer. The master data decides
// which rows exist and their order; the answer only decides whether a row is released, so a story
// it lacks still appears, locked. The event kind selects the tables and the fields that identify a
// story, which differ from kind to kind. Kinds without a branch give empty lists.
constexpr int kKindProduce = 4;
constexpr int kKindRaid = 5;
constexpr int kKindDicegame = 9;
constexpr int kStoryTypeMain = 2;

// A character missing from the master data gets an empty name, so its list is still made.
std::string characterName(int characterId) {
  MCharacter character;
  return Data::CharacterDataWork().getMCharacter(&character, characterId) ? character.name : "";
}

}  // namespace

std::vector<TAllEventStoryCellData> mainRows(const Work::APIEventStoryGetParam& answer) {
  std::vector<TAllEventStoryCellData> rows;
  if (answer.eventType == kKindRaid) {
    for (const MRaidNovel& novel : Data::RaidDataWork().getMRaidNovelListWithEventId(answer.eventId)) {
      if (novel.storyType != kStoryTypeMain) continue;
      // A raid story counts as released only when novel id and sequence both match one entry of
      // the answer.
      const bool released = std::any_of(answer.raidNovelList.begin(), answer.raidNovelList.end(), [&](const auto& got) {
        return got.novelId == novel.novelId && got.storySeq == novel.storySeq;
      });
      rows.push_back({ novel.novelId, novel.novelTitle, released });
    }
  } else if (answer.eventType == kKindProduce) {
    for (const MProduceRankingPointNovel& novel :
         Data::ProduceEventDataWork().getMProduceRankingPointNovelListWithEventId(answer.eventId)) {
      // Here the ranking point takes the place of the sequence in the match.
      const bool released = std::any_of(
          answer.produceRankingPointNovelList.begin(), answer.produceRankingPointNovelList.end(),
          [&](const auto& got) { return got.novelId == novel.novelId && got.rankingPoint == novel.rankingPoint; });
      rows.push_back({ novel.novelId, novel.novelTitle, released });
    }
  } else if (answer.eventType == kKindDicegame) {
    for (const MDicegameNovel& novel : Data::DicegameDataWork().getMDicegameNovelListFromStoryType(
             static_cast<unsigned>(answer.eventId), kStoryTypeMain)) {
      const bool released =
          std::any_of(answer.dicegameNovelList.begin(), answer.dicegameNovelList.end(), [&](const auto& got) {
            // Dice-game stories are matched by type and sequence, without the novel id: an answer
            // entry of type 2, sequence 3 releases the master row of type 2, sequence 3.
            return got.storyType == novel.storyType && got.storySeq == novel.storySeq;
          });
      rows.push_back({ novel.novelId, novel.novelTitle, released });
    }
  }
  return rows;
}

std::vector<CharaList> charaLists(const Work::APIEventStoryGetParam& answer) {
  std::vector<CharaList> lists;
  if (answer.eventType == kKindProduce) {
    const std::vector<MProduceMemoriesLevelNovel> novels =
        Data::ProduceEventDataWork().getMProduceMemoriesLevelNovelListWithEventId(answer.eventId);
    // The quest loop is the outer one, so lists follow the quest order, a quest without novels
    // still gets an empty list, and two quests of one character give two lists.
    for (const MProduceQuest& quest : Work::ProduceEventWork::getProdceQuestList(answer.eventId)) {
      CharaList list { quest.characterId, characterName(quest.characterId), {} };
      for (const MProduceMemoriesLevelNovel& novel : novels) {
        // The novels are fetched once for the whole event and filtered again for each quest.
        if (novel.produceQuestId != quest.produceQuestId) continue;
        const bool released = std::any_of(
            answer.produceMemoriesLevelNovelList.begin(), answer.produceMemoriesLevelNovelList.end(),
            [&](const auto& got) {
              return got.novelId == novel.novelId && got.produceQuestId == novel.produceQuestId &&
                     got.memoriesLevel == novel.memoriesLevel;
            });
        list.rows.push_back({ novel.novelId, novel.novelTitle, released });
      }
      lists.push_back(list);
    }
  } else if (answer.eventType == kKindDicegame) {
    for (const MDicegameCharacterNovel& novel :
         Data::DicegameDataWork().getMDicegameCharacterNovelListFromEventId(static_cast<unsigned>(answer.eventId))) {
      // Novels are grouped by character even when their rows are not adjacent: rows for characters
      // 7, 3, 7 give a list for 7 with two rows, then one for 3 with one row.
      auto list = std::find_if(lists.begin(), lists.end(),
                               [&](const CharaList& made) { return made.characterId == novel.characterId; });
      if (list == lists.end()) {
        lists.push_back({ novel.characterId, characterName(novel.characterId), {} });
        // push_back may move the vector's storage and always invalidates the end iterator, so the
        // iterator is taken anew before it is used below.
        list = lists.end() - 1;
      }
      const bool released = std::any_of(
          answer.dicegameCharacterNovelList.begin(), answer.dicegameCharacterNovelList.end(),
          [&](const auto& got) { return got.characterId == novel.characterId && got.storySeq == novel.storySeq; });
      list->rows.push_back({ novel.novelId, novel.novelTitle, released });
    }
  }
  return lists;
}

}  // namespace AllEventStoryRows
