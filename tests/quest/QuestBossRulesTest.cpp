// @file The boss scene's decisions over tables of turns: the starting gauges, the win, what follows a gauge and a boss timeline, the ending stories and the popup answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/scene/quest/QuestBossRules.h"
#include "tests/quest/QuestTestKit.h"

namespace {

using questtest::bossTurn;

using namespace QuestBoss;

// The HP in a turn is what is left after its attack, so the damage is added back to the side that
// was hit. A boss turn gives the deck 500 + 120 = 620 and leaves the boss at 800; a deck turn
// gives the boss 800 + 120 = 920 and leaves the deck at 500.
TEST(QuestBossRulesTest, StartingGaugesGiveTheHpBeforeTheFirstAttack) {
  struct Case {
    const char* type;
    int bossExpected;
    int deckExpected;
  };
  // deckHp 500, bossHp 800, attack 120.
  const Case cases[] = {
    { "BOSS", 800, 620 },
    { "DECK", 920, 500 },
    { "ODD", 800, 620 },  // an unknown type plays as the boss's
  };
  for (const Case& c : cases) {
    const Gauges gauges = QuestBossRules::startingGauges(bossTurn(c.type, 500, 800, 120));
    EXPECT_EQ(gauges.boss, c.bossExpected) << c.type;
    EXPECT_EQ(gauges.deck, c.deckExpected) << c.type;
  }
}

// Each pair holds a win and a loss in opposite order, so a rule that looked at the first turn or
// at any win would fail. An empty list must give a loss without reaching for a last turn.
TEST(QuestBossRulesTest, TheLastTurnDecidesTheWinAndNoTurnsIsALoss) {
  EXPECT_TRUE(QuestBossRules::isWin({ bossTurn("DECK", 1, 1, 1, "LOSE"), bossTurn("DECK", 1, 0, 1, "WIN") }));
  EXPECT_FALSE(QuestBossRules::isWin({ bossTurn("DECK", 1, 1, 1, "WIN"), bossTurn("BOSS", 0, 1, 1, "LOSE") }));
  EXPECT_FALSE(QuestBossRules::isWin({}));
}

// The index is that of the coming turn, counted from zero. Index 1 finds a boss turn, which starts
// by itself; index 2 finds a deck turn, which waits for a tap. Index 3 equals the number of turns,
// so only the result is left, and the same holds for 0 with an empty list.
TEST(QuestBossRulesTest, AfterAGaugeTheNextTurnsTypeDecides) {
  const std::vector<Work::Turn> turns { bossTurn("BOSS", 1, 1, 1), bossTurn("BOSS", 1, 1, 1), bossTurn("DECK", 1, 1, 1) };
  EXPECT_EQ(QuestBossRules::afterGauge(1, turns), AfterGauge::kNextTurnNow);
  EXPECT_EQ(QuestBossRules::afterGauge(2, turns), AfterGauge::kTapAfterPause);
  EXPECT_EQ(QuestBossRules::afterGauge(3, turns), AfterGauge::kResult);
  EXPECT_EQ(QuestBossRules::afterGauge(0, {}), AfterGauge::kResult);
}

TEST(QuestBossRulesTest, BossTimelinesLeadOnByTheirTable) {
  // Rows that leave out the last value run with playing set to true; the three idle rows set it to
  // false.
  struct Case {
    int anime;
    int index;
    AfterBossTimeline expected;
    bool playing = true;
  };
  const Case cases[] = {
    { CCBPartsQuestBossZv::kAnimeNone, 1, AfterBossTimeline::kUpdateHp },
    { CCBPartsQuestBossZv::kAnimeNone, 3, AfterBossTimeline::kJumpToLast },
    { CCBPartsQuestBossZv::kAnimeLoop, 2, AfterBossTimeline::kUpdateHp },
    { CCBPartsQuestBossZv::kAnimeLoop, 4, AfterBossTimeline::kJumpToLast },
    // Idle rounds between turns, during the entry and after the result change nothing.
    { CCBPartsQuestBossZv::kAnimeLoop, 1, AfterBossTimeline::kNothing, false },
    { CCBPartsQuestBossZv::kAnimeLoop, 4, AfterBossTimeline::kNothing, false },
    { CCBPartsQuestBossZv::kAnimeNone, 1, AfterBossTimeline::kNothing, false },
    { CCBPartsQuestBossZv::kAnimeIn, 0, AfterBossTimeline::kPlayLoop },
    { CCBPartsQuestBossZv::kAnimeWin, 4, AfterBossTimeline::kWinEnd },
    { CCBPartsQuestBossZv::kAnimeLose, 4, AfterBossTimeline::kRetryPopup },
    { CCBPartsQuestBossZv::kAnimeAttack, 1, AfterBossTimeline::kNothing },
    { CCBPartsQuestBossZv::kAnimeEnemyAttack, 1, AfterBossTimeline::kUpdateHp },
    { CCBPartsQuestBossZv::kAnimeLoop2, 4, AfterBossTimeline::kPlayLoop2 },
  };
  for (const Case& c : cases) {
    // With the fixed 3 as third argument, an ended none or loop timeline updates the HP at index 2
    // and below but jumps to the last turn from 3 on. The enemy attack updates the HP as well,
    // while the boss's own attack leads to nothing here.
    EXPECT_EQ(QuestBossRules::afterBossTimeline(c.anime, c.index, 3, c.playing), c.expected) << c.anime << " at " << c.index;
  }
}

// Both flags have to be true for the story id to come through. If either is false the result is 0,
// which chapterEnd() takes as no story.
TEST(QuestBossRulesTest, StoriesAreReadOnlyForAFinishedChapter) {
  EXPECT_EQ(QuestBossRules::endingStory(true, true, 51u), 51u);
  EXPECT_EQ(QuestBossRules::endingStory(true, false, 51u), 0u);
  EXPECT_EQ(QuestBossRules::endingStory(false, true, 51u), 0u);
  EXPECT_EQ(QuestBossRules::followUpStory(true, true, 61u), 61u);
  EXPECT_EQ(QuestBossRules::followUpStory(true, false, 61u), 0u);
  EXPECT_EQ(QuestBossRules::followUpStory(false, true, 61u), 0u);
}

TEST(QuestBossRulesTest, AFinishedChapterPlaysItsStoriesThenTheThumbnails) {
  // The expected record reads in the order of the checks below: story, back scene, next scene,
  // notice flag, scene to open.
  struct Case {
    unsigned ending;
    unsigned followUp;
    ChapterEnd expected;
  };
  // With both stories, 51 plays first and returns to the boss scene, and 61 is carried along as
  // the notice flag for the second one. With only one story, whichever it is, that one plays and
  // leads on to the thumbnails with a flag of 0. With none, the thumbnails open directly.
  const Case cases[] = {
    { 51, 61, { 51, kSceneBoss, kSceneBoss, 61, kSceneStory } },
    { 0, 61, { 61, kSceneBoss, kSceneChapterThumbnails, 0, kSceneStory } },
    { 51, 0, { 51, kSceneBoss, kSceneChapterThumbnails, 0, kSceneStory } },
    { 0, 0, { 0, 0, 0, 0, kSceneChapterThumbnails } },
  };
  for (const Case& c : cases) {
    const ChapterEnd end = QuestBossRules::chapterEnd(c.ending, c.followUp);
    // The fields are compared one by one, so a failure names the field as well as the pair of
    // stories.
    EXPECT_EQ(end.storyId, c.expected.storyId) << c.ending << "/" << c.followUp;
    EXPECT_EQ(end.backScene, c.expected.backScene) << c.ending << "/" << c.followUp;
    EXPECT_EQ(end.nextScene, c.expected.nextScene) << c.ending << "/" << c.followUp;
    EXPECT_EQ(end.noticeFlag, c.expected.noticeFlag) << c.ending << "/" << c.followUp;
    EXPECT_EQ(end.scene, c.expected.scene) << c.ending << "/" << c.followUp;
  }
}

// The same button means different things by popup. The reward popup reacts to neutral alone, which
// ends the won battle, while the next popup offers restart and home. Tag -1 answers like the next
// popup and also takes neutral, for enhancing.
TEST(QuestBossRulesTest, PopupAnswersByTag) {
  struct Case {
    int tag;
    int button;
    PopupAction expected;
  };
  const Case cases[] = {
    { kTagRewardPopup, kButtonPositive, PopupAction::kNothing },
    { kTagRewardPopup, kButtonNegative, PopupAction::kNothing },
    { kTagRewardPopup, kButtonNeutral, PopupAction::kBattleEndWin },
    { kTagNextPopup, kButtonPositive, PopupAction::kRestart },
    { kTagNextPopup, kButtonNegative, PopupAction::kHome },
    { -1, kButtonPositive, PopupAction::kRestart },
    { -1, kButtonNegative, PopupAction::kHome },
    { -1, kButtonNeutral, PopupAction::kEnhance },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestBossRules::popupAction(c.tag, c.button), c.expected) << c.tag << "/" << c.button;
  }
}

}  // namespace
