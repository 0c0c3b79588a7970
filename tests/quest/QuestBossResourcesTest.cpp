// @file The boss scene's card collector: registered at load, kept across intercept managers, and naming the chapter card of the hand-over record.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/ccb/scene/quest/QuestBossResources.h"

namespace {

std::vector<int> collected() {
  const auto& cards = SceneInterceptManager::collectors().cards;
  const auto found = cards.find(QuestBossResources::kSceneBoss);
  if (found == cards.end()) return { -1 };
  return found->second();
}

TEST(QuestBossResourcesTest, TheCollectorSurvivesTheManagerAndNamesTheChapterCard) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->clearQuestGameData();
  SceneInterceptManager::releaseManager();
  EXPECT_EQ(collected(), std::vector<int> {}) << "no record, no card";

  data->setQuestGameData(0, Work::QUEST_CHAPTER_TYPE_NORMAL, false);
  data->getQuestGameData()->chapter.chapterCharacterCardId = 9100;
  EXPECT_EQ(collected(), std::vector<int> { 9100 });
  data->getQuestGameData()->chapter.chapterCharacterCardId = 0;
  EXPECT_EQ(collected(), std::vector<int> {});
  data->clearQuestGameData();
}

}  // namespace
