// @file The boss scene's decisions that need no scene.
#include "Classes/ccb/scene/quest/QuestBossRules.h"

#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"

namespace QuestBoss {

namespace {

// Decides the course of a boss fight from the turn list and a few values, without keeping state.
// The first turn sets the gauges, the turn at the current index decides between a tap and
// immediate play, and the last turn decides the win. Afterwards endingStory and followUpStory
// reduce an absent story to 0, and chapterEnd turns the two ids into one scene change.
constexpr int kTurnDeck = 1;
constexpr int kResultWin = 1;

}  // namespace

bool QuestBossRules::isDeckTurn(const Work::Turn& turn) {
  return Work::QuestWork::getTurnType(turn.turnType) == kTurnDeck;
}

Gauges QuestBossRules::startingGauges(const Work::Turn& first) {
  const bool deck = isDeckTurn(first);
  // A turn stores the HP left after its attack, so the damage is added back to the side that was
  // hit. With bossHp 700, deckHp 500 and attackPoint 300, a deck turn gives 1000 and 500, a boss
  // turn 700 and 800.
  return { first.bossHp + (deck ? first.attackPoint : 0), first.deckHp + (deck ? 0 : first.attackPoint) };
}

bool QuestBossRules::isWin(const std::vector<Work::Turn>& turns) {
  // Calling back() on an empty vector is undefined, so this check must come first.
  if (turns.empty()) return false;
  return Work::QuestWork::getBattleResultType(turns.back().battleResultType) == kResultWin;
}

AfterGauge QuestBossRules::afterGauge(int index, const std::vector<Work::Turn>& turns) {
  if (index < 0 || index >= static_cast<int>(turns.size())) return AfterGauge::kResult;
  return isDeckTurn(turns[static_cast<size_t>(index)]) ? AfterGauge::kTapAfterPause : AfterGauge::kNextTurnNow;
}

AfterBossTimeline QuestBossRules::afterBossTimeline(int animeId, int index, int turnCount, bool turnPlaying) {
  switch (animeId) {
    case CCBPartsQuestBossZv::kAnimeNone:
    case CCBPartsQuestBossZv::kAnimeLoop:
      if (!turnPlaying) return AfterBossTimeline::kNothing;
      // The index equals turnCount once every turn has been shown, so there is no current turn
      // left to read.
      return index < turnCount ? AfterBossTimeline::kUpdateHp : AfterBossTimeline::kJumpToLast;
    case CCBPartsQuestBossZv::kAnimeIn: return AfterBossTimeline::kPlayLoop;
    case CCBPartsQuestBossZv::kAnimeWin: return AfterBossTimeline::kWinEnd;
    case CCBPartsQuestBossZv::kAnimeLose: return AfterBossTimeline::kRetryPopup;
    case CCBPartsQuestBossZv::kAnimeEnemyAttack: return AfterBossTimeline::kUpdateHp;
    case CCBPartsQuestBossZv::kAnimeLoop2: return AfterBossTimeline::kPlayLoop2;
    default: return AfterBossTimeline::kNothing;
  }
}

unsigned QuestBossRules::endingStory(bool chapterFinished, bool hasEnding, unsigned endingId) {
  return chapterFinished && hasEnding ? endingId : 0;
}

unsigned QuestBossRules::followUpStory(bool chapterFinished, bool hasFollowUp, unsigned followUpId) {
  return chapterFinished && hasFollowUp ? followUpId : 0;
}

ChapterEnd QuestBossRules::chapterEnd(unsigned endingId, unsigned followUpId) {
  // The ending plays first and returns to the boss scene, which finds the follow-up in the flag.
  // Ending 31 and follow-up 32 give { 31, 7008, 7008, 32, 150 }.
  if (followUpId != 0 && endingId != 0) return { endingId, kSceneBoss, kSceneBoss, followUpId, kSceneStory };
  // A follow-up without an ending is handed over itself: story id 0 never reaches the story scene.
  if (followUpId != 0) return { followUpId, kSceneBoss, kSceneChapterThumbnails, 0, kSceneStory };
  if (endingId != 0) return { endingId, kSceneBoss, kSceneChapterThumbnails, 0, kSceneStory };
  return { 0, 0, 0, 0, kSceneChapterThumbnails };
}

PopupAction QuestBossRules::popupAction(int popupTag, int button) {
  // Must come before the switch, where the neutral button would mean kEnhance.
  if (popupTag == kTagRewardPopup) return button == kButtonNeutral ? PopupAction::kBattleEndWin : PopupAction::kNothing;
  switch (button) {
    case kButtonPositive: return PopupAction::kRestart;
    case kButtonNegative: return PopupAction::kHome;
    case kButtonNeutral: return PopupAction::kEnhance;
    default: return PopupAction::kNothing;
  }
}

}  // namespace QuestBoss
