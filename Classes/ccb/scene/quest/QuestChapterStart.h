// @file Starting a chapter from the chapter lists: the quest-point check, the player's quest row made for a chapter never played, and the hand-over record.
#pragma once

class QuestChapterStart {
 public:
  // The points a start takes: the chapter's cost, divided in the beginner period.
  static int requiredPoints(int vitalCost);
  static bool hasEnoughPoints(int vitalCost);
  // Makes the player's row for a chapter that has none in the user cache: the chapter's start
  // area, counts 0, area type 1, the times of now. True when it made one.
  static bool ensureQuestRow(unsigned chapterId, int chapterType);
  // An event chapter starts where its event record stands.
  static void moveQuestRow(unsigned chapterId, int questAreaId, int tapCount);
  // ensureQuestRow, then the hand-over record for the chapter (new when the row was made).
  // Answers whether the chapter is new.
  static bool handOver(unsigned chapterId, int chapterType);
};
