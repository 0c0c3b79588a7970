// @file The walk's step iterator over tables of sets, and its decisions: the tap cost, the area-clear result, the popup answers, the lamps and the panel copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/scene/quest/QuestWalkRules.h"
#include "Classes/ccb/scene/quest/StepIterator.h"
#include "engine/base/CCLog.h"
#include "tests/quest/QuestTestKit.h"

namespace {

using namespace QuestWalk;

// The recorder is shared by the whole run, so a test that wants an exact number takes the count
// beforehand and compares it with the count afterwards.
size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

// One effect stands for one tap. The tap count is read before the list is moved, since the
// moved-from vector can't be relied on for its size.
Work::Set normalSet(std::vector<std::string> effects) {
  Work::Set set;
  std::snprintf(set.setType, sizeof set.setType, "%s", "NORMAL_SET");
  set.tapCount = static_cast<int>(effects.size());
  set.effectList = std::move(effects);
  return set;
}

// An event set carries no taps or effects here; its type alone decides the step. The flag marks
// the set that completes the area.
Work::Set eventSet(const char* type, bool areaClear = false) {
  Work::Set set;
  std::snprintf(set.setType, sizeof set.setType, "%s", type);
  set.areaClearFlg = areaClear;
  return set;
}

// Area type 1 is the one the iterator accepts. The set count is taken before the move, so it
// matches the list unless a test changes it on purpose.
Work::AQuestExecuteParam answerOf(std::vector<Work::Set> sets) {
  Work::AQuestExecuteParam answer;
  answer.questAreaType = 1;
  answer.questResult.normalResult.setCount = static_cast<int>(sets.size());
  answer.questResult.normalResult.setList = std::move(sets);
  return answer;
}

// Collects the steps up to and including the closing one. kStepNone does not stop the loop, so a
// walk that goes on after a bad tap is seen in full, and the limit of 32 ends a walk that never
// closes.
std::vector<int> walk(const Work::AQuestExecuteParam& answer, int setIndex = 0, int tapIndex = 0) {
  StepIterator steps;
  steps.set(&answer, setIndex, tapIndex);
  std::vector<int> seen;
  for (int guard = 0; guard < 32; ++guard) {
    int step = steps.next();
    seen.push_back(step);
    if (step == kStepEnd || step == kStepAreaClear) break;
  }
  return seen;
}

// The cut-in appears because the set after the taps is a deck support. Three taps follow, then the
// support's own step, and the last set's flag turns the closing step from kStepEnd into
// kStepAreaClear.
TEST(QuestStepIteratorTest, NormalSetBeforeDeckSupportPlaysTheCutInFirstAndEndsByTheLastSet) {
  for (bool clear : { false, true }) {
    auto sets = std::vector<Work::Set>{ normalSet({ "MIN", "MID", "MAX" }), eventSet("EVENT_DECK_SUPPORT", clear) };
    EXPECT_EQ(walk(answerOf(sets)), (std::vector<int>{ kStepCutIn, kStepAttackMin, kStepAttackMid, kStepAttackMax,
                                                       kStepGetKizuna, clear ? kStepAreaClear : kStepEnd }))
        << clear;
  }
}

// Each normal set that leads to a deck support gets its own cut-in, so two such pairs show two,
// with the attack and the support step between them.
TEST(QuestStepIteratorTest, ACutInNeverComesTwiceInARow) {
  auto sets = std::vector<Work::Set>{ normalSet({ "MAX" }), eventSet("EVENT_DECK_SUPPORT"), normalSet({ "MIN" }),
                                      eventSet("EVENT_DECK_SUPPORT") };
  EXPECT_EQ(walk(answerOf(sets)), (std::vector<int>{ kStepCutIn, kStepAttackMax, kStepGetKizuna, kStepCutIn,
                                                     kStepAttackMin, kStepGetKizuna, kStepEnd }));
  // Started inside the set, the cut-in is not due any more.
  auto later = std::vector<Work::Set>{ normalSet({ "MIN", "MID" }), eventSet("EVENT_DECK_SUPPORT") };
  // Starting at tap 1 resumes with the second effect, MID.
  EXPECT_EQ(walk(answerOf(later), 0, 1), (std::vector<int>{ kStepAttackMid, kStepGetKizuna, kStepEnd }));
}

// Five sets give five steps. The last one has the area-clear flag and yields kStepAreaClear
// directly, without a kStepVitalLimit before it; a deck support with the flag still gives its own
// step first.
TEST(QuestStepIteratorTest, EventSetsGiveTheirSteps) {
  auto sets = std::vector<Work::Set>{ eventSet("EVENT_LV_UP"), eventSet("EVENT_VITAL_LIMIT"), eventSet("EVENT_DROP"),
                                      eventSet("EVENT_CHANCE"), eventSet("EVENT_VITAL_LIMIT", true) };
  EXPECT_EQ(walk(answerOf(sets)), (std::vector<int>{ kStepLevelUp, kStepVitalLimit, kStepItemDrop, kStepChancePopup,
                                                     kStepAreaClear }));
}

TEST(QuestStepIteratorTest, PeepAnswersWhatNextWouldWithoutMoving) {
  auto answer = answerOf({ normalSet({ "MID" }), eventSet("EVENT_DECK_SUPPORT"), eventSet("EVENT_GACHA") });
  StepIterator steps;
  steps.set(&answer, 0, 0);
  // Asking twice before moving shows that a look ahead changes nothing, and that next() then
  // returns the very same step.
  for (int expected : { kStepCutIn, kStepAttackMid, kStepGetKizuna }) {
    EXPECT_EQ(steps.peep(), expected);
    EXPECT_EQ(steps.peep(), expected);
    EXPECT_EQ(steps.next(), expected);
  }
  // EVENT_GACHA is not a known type. Both calls answer kStepNone, but only next() logs it, so
  // looking ahead adds no message.
  const size_t before = logged("不正なイベントタイプ");
  EXPECT_EQ(steps.peep(), kStepNone);
  EXPECT_EQ(logged("不正なイベントタイプ"), before);
  EXPECT_EQ(steps.next(), kStepNone);
  EXPECT_EQ(logged("不正なイベントタイプ"), before + 1);
}

// Each case starts from a good answer or position and breaks one rule, so its message can be tied
// to a single check.
TEST(QuestStepIteratorTest, BadAnswersAreLoggedAndSetNothing) {
  struct Case {
    const char* message;
    Work::AQuestExecuteParam answer;
    int setIndex;
    int tapIndex;
  };
  // The answer claims two sets and holds one.
  auto mismatched = answerOf({ normalSet({ "MIN" }) });
  mismatched.questResult.normalResult.setCount = 2;
  auto boss = answerOf({ normalSet({ "MIN" }) });
  boss.questAreaType = 2;
  // The set claims two taps but lists one effect, which would leave the second tap without a step.
  auto shortEffects = answerOf({ normalSet({ "MIN" }) });
  shortEffects.questResult.normalResult.setList[0].tapCount = 2;
  // With a single set of a single tap, set index 1 and tap index 1 are each one past the end, the
  // smallest wrong values.
  std::vector<Case> cases{
    { "セット数がセットリストのサイズが合わない", mismatched, 0, 0 },
    { "エリアタイプが通常クエストエリアじゃない", boss, 0, 0 },
    { "セット数が0", answerOf({}), 0, 0 },
    { "不正なセット位置", answerOf({ normalSet({ "MIN" }) }), 1, 0 },
    { "不正なタップ位置", answerOf({ normalSet({ "MIN" }) }), 0, 1 },
    { "タップ数とエフェクトリストのサイズが合わない", shortEffects, 0, 0 },
  };
  for (const Case& c : cases) {
    const size_t before = logged(c.message);
    StepIterator steps;
    // The iterator is given the address of the answer, so the answer must outlive it; the cases
    // vector does.
    steps.set(&c.answer, c.setIndex, c.tapIndex);
    EXPECT_EQ(logged(c.message), before + 1) << c.message;
    EXPECT_FALSE(steps.isNext()) << c.message;
  }
  // An iterator that was never set must answer with the neutral values and not read through a
  // missing answer.
  StepIterator empty;
  EXPECT_EQ(empty.next(), kStepNone);
  EXPECT_EQ(empty.getCurSet(), nullptr);
}

// An unknown effect still uses up its tap: it yields kStepNone and the next set follows. No cut-in
// appears, because that set is not a deck support.
TEST(QuestStepIteratorTest, ABadTapIsLoggedAndTheWalkMovesOn) {
  auto answer = answerOf({ normalSet({ "HUGE" }), eventSet("EVENT_LV_UP") });
  EXPECT_EQ(walk(answer), (std::vector<int>{ kStepNone, kStepLevelUp, kStepEnd }));
  EXPECT_GE(logged("不正なエフェクトタイプ"), 1u);
}

// The cost depends on the player and on the configuration, so these tests need the kit's fixture.
// The other rules work on their arguments alone and use plain TEST.
class QuestTapCostTest : public questtest::QuestPartsTest {};

// The cost comes back negative, ready to be added to the points. For a beginner, 10 / 3 is cut to
// 3, giving -3. With 3 points nothing would remain, so the tap is refused; with 4 points one
// remains and it is allowed.
TEST_F(QuestTapCostTest, ABeginnerPaysTheDividedCostAndMustKeepMorePointsThanOneTap) {
  EXPECT_EQ(QuestWalkRules::tapCost(10), -10);
  beginnerPlayer();
  config("BEGINNER_QUEST_USE_VITAL_DIVISOR", "3");
  const int cost = QuestWalkRules::tapCost(10);
  EXPECT_EQ(cost, -3);
  EXPECT_FALSE(QuestWalkRules::canExecute(3, cost));
  EXPECT_TRUE(QuestWalkRules::canExecute(4, cost));
}

// The starting facts lead to the next area: 50 points against a cost of 10, and an area to go to.
// Every other row changes only what its name says.
TEST(QuestWalkRulesTest, AreaClearDecidesWhereTheWalkGoes) {
  AreaClearFacts next;
  next.questPoints = 50;
  next.vitalCost = 10;
  next.hadNextArea = true;
  struct Case {
    const char* name;
    AreaClearFacts facts;
    int result;
  };
  // Works on a copy of the starting facts, so one row's change can't reach the next.
  auto with = [&](auto change) {
    AreaClearFacts facts = next;
    change(facts);
    return facts;
  };
  // Points of 9 are one short of the cost. Where the walk can't go on, both chance zones lead back
  // to the chapter, while a burst leads to the thumbnails as outside a zone. A chance zone with a
  // next area simply continues, and a result decided earlier wins over facts that would allow the
  // next area.
  std::vector<Case> cases{
    { "next normal area", next, kResultNextArea },
    { "boss", with([](AreaClearFacts& f) { f.newAreaHasBoss = true; }), kResultBoss },
    { "boss story", with([](AreaClearFacts& f) { f.newAreaHasBoss = f.newAreaHasBossStory = true; }), kResultBossStory },
    { "last normal area cleared before", with([](AreaClearFacts& f) { f.lastNormalAreaCleared = true; }),
      kResultChapterThumbnails },
    { "points below the cost", with([](AreaClearFacts& f) { f.questPoints = 9; }), kResultChapterThumbnails },
    { "back at the start area", with([](AreaClearFacts& f) { f.newAreaIsStartArea = true; }), kResultChapterThumbnails },
    { "no next area", with([](AreaClearFacts& f) { f.hadNextArea = false; }), kResultChapterThumbnails },
    { "chance zone without a next area", with([](AreaClearFacts& f) {
        f.zone = kZoneMagicalChance;
        f.hadNextArea = false;
      }),
      kResultBackToChapter },
    { "super chance zone out of points", with([](AreaClearFacts& f) {
        f.zone = kZoneSuperMagicalChance;
        f.questPoints = 0;
      }),
      kResultBackToChapter },
    { "chance zone with a next area", with([](AreaClearFacts& f) { f.zone = kZoneMagicalChance; }), kResultNextArea },
    { "burst zone without a next area", with([](AreaClearFacts& f) {
        f.zone = kZoneBurst;
        f.hadNextArea = false;
      }),
      kResultChapterThumbnails },
    { "decided before", with([](AreaClearFacts& f) { f.decided = kResultChapterThumbnails; }), kResultChapterThumbnails },
  };
  for (const Case& c : cases) EXPECT_EQ(QuestWalkRules::areaClearResult(c.facts), c.result) << c.name;
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultNextArea, false), 7000);
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultBoss, false), 7008);
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultBossStory, false), 150);
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultChapterThumbnails, false), 7005);
  // For kResultBackToChapter the second argument matters: true leads to 7000, the same scene as
  // the next area, and false to the thumbnails, 7005.
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultBackToChapter, true), 7000);
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultBackToChapter, false), 7005);
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultShop, false), 10100);
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultItemFailure, false), 1000);
  // An undecided result still gets a target, the thumbnails, so the walk is never left without a
  // scene, but it is logged.
  EXPECT_EQ(QuestWalkRules::sceneOutTarget(kResultNone, false), 7005);
  EXPECT_GE(logged("結果が決まっていない"), 1u);
}

TEST(QuestWalkRulesTest, PopupAnswersFollowTheTable) {
  struct Case {
    int type;
    int answer;
    bool hasItems;
    bool selected;
    PopupAction action;
    int result;
  };
  // For the vital limit the first answer has three outcomes: a chosen item is used, items without
  // a choice lead to a wait, and no items lead to the shop. Closing that popup keeps waiting,
  // whereas closing the area-clear popup goes home. A result other than kResultNone comes only
  // with kSceneOut.
  const std::vector<Case> cases{
    { kPopupAreaClear, kAnswerFirst, false, false, PopupAction::kExecuteAreaClear, kResultNone },
    { kPopupAreaClear, kAnswerSecond, false, false, PopupAction::kSceneOut, kResultHomeByChoice },
    { kPopupAreaClear, kAnswerClosed, false, false, PopupAction::kSceneOut, kResultHomeByClose },
    { kPopupVitalLimit, kAnswerFirst, true, true, PopupAction::kUseItem, kResultNone },
    { kPopupVitalLimit, kAnswerFirst, true, false, PopupAction::kFatigueWait, kResultNone },
    { kPopupVitalLimit, kAnswerFirst, false, false, PopupAction::kSceneOut, kResultShop },
    { kPopupVitalLimit, kAnswerSecond, true, false, PopupAction::kSceneOut, kResultHomeByChoice },
    { kPopupVitalLimit, kAnswerClosed, true, false, PopupAction::kKeepWaiting, kResultNone },
    { kPopupChance, kAnswerFirst, false, false, PopupAction::kEnterChance, kResultNone },
    { kPopupChance, kAnswerSecond, false, false, PopupAction::kStandby, kResultNone },
    { kPopupError, kAnswerClosed, false, false, PopupAction::kSceneOut, kResultNone },
    { kPopupRankingPoint, kAnswerFirst, false, false, PopupAction::kStandby, kResultNone },
    { kPopupRankingPoint, kAnswerClosed, false, false, PopupAction::kRankingReward, kResultNone },
    { kPopupCoin, kAnswerFirst, false, false, PopupAction::kStandby, kResultNone },
    { kPopupLevelUp, kAnswerSecond, false, false, PopupAction::kSceneOut, kResultHomeByChoice },
    { kPopupBeloved, kAnswerClosed, false, false, PopupAction::kSceneOut, kResultHomeByClose },
  };
  for (const Case& c : cases) {
    PopupOutcome outcome = QuestWalkRules::popupOutcome(c.type, c.answer, c.hasItems, c.selected);
    EXPECT_EQ(outcome.action, c.action) << c.type << "/" << c.answer;
    EXPECT_EQ(outcome.result, c.result) << c.type << "/" << c.answer;
  }
}

TEST(QuestWalkRulesTest, LampsZonesAndPanelCopies) {
  // The number of lamps is held between 0 and 5, so -1 lights none and 7 lights five.
  EXPECT_EQ(QuestWalkRules::bpLamps(-1), 0);
  EXPECT_EQ(QuestWalkRules::bpLamps(3), 3);
  EXPECT_EQ(QuestWalkRules::bpLamps(7), 5);
  EXPECT_EQ(QuestWalkRules::zoneOf(2), kZoneMagicalChance);
  EXPECT_EQ(QuestWalkRules::zoneOf(5), kZoneSuperMagicalChance);
  EXPECT_EQ(QuestWalkRules::zoneOf(6), kZoneBurst);
  EXPECT_EQ(QuestWalkRules::zoneOf(1), kZoneNone);
  // The index is the layer's travelled distance divided by its width and rounded down. At 319 of
  // 320 the first copy still counts, and at 320 the next one does.
  EXPECT_EQ(QuestWalkRules::panelCopyIndex(1.0f, 0.0f, 320.0f), 0);
  EXPECT_EQ(QuestWalkRules::panelCopyIndex(1.0f, -319.0f, 320.0f), 0);
  EXPECT_EQ(QuestWalkRules::panelCopyIndex(1.0f, -320.0f, 320.0f), 1);
  // The ratio scales the distance first: 0.3 * 2000 is 600, and 600 / 320 = 1.875 gives 1.
  EXPECT_EQ(QuestWalkRules::panelCopyIndex(0.3f, -2000.0f, 320.0f), 1);
  // A view moved to the right gives a small negative quotient, which must become -1. Cutting off
  // the fraction would give 0 instead.
  EXPECT_EQ(QuestWalkRules::panelCopyIndex(1.0f, 10.0f, 320.0f), -1);
}

}  // namespace
