// @file The summary of one quest chapter that the chapter and area lists show: progress, costs, open state and reward cards.
#pragma once

#include <array>
#include <string>

#include "Classes/Work/QuestRecords.h"
#include "data/master/quest/MQuestCardVariety.h"

namespace Work {

struct tagChaperInfo {
  static constexpr int kCardCount = 4;

  // One reward card of the chapter.
  struct CardInfo {
    bool present { false };
    bool obtained { false };
    bool notYetDroppable { false };
    int cardId { 0 };
  };

  // Fills the summary from the master chapter and area and the player's rows; a missing chapter
  // or area row is logged and the summary goes on with what was found.
  void setChapterInfo(unsigned chapterId, int chapterType);
  // The card entry of index 0 to 3; a larger index is logged and answers an empty entry.
  CardInfo getCardInfo(int index) const;
  // Reward cards in drop order: by drop round, then by sequence number.
  static bool cardCompare(const MQuestCardVariety& a, const MQuestCardVariety& b);

  unsigned chapterId { 0 };
  bool current { false };
  bool locked { false };
  bool bossAreaNow { false };
  std::string chapterTitle;
  int areaCount { 0 };
  int currentAreaPosition { 0 };
  int areaTapTotal { 0 };
  int tapsDone { 0 };
  int vitalCost { 0 };
  int experience { 0 };
  int clearCount { 0 };
  std::array<CardInfo, kCardCount> cards {};
  int chapterCharacterCardId { 0 };
  int chapterType { 0 };
  std::string topBgImage;
  std::string titleImage1;
  std::string titleImage2;
  // The home's event records, copied for a running burst or outbreak chapter.
  QuestBurstInfo burstInfo;
  QuestOutbreakInfo outbreakInfo;

 private:
  bool isOpen(unsigned chapterId, int chapterType, int precondMissionId) const;
};

}  // namespace Work
