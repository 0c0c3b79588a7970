// @file The home arrival's rules without a scene: the step order, the deck check, the review decision, voices and notices.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageArrivalSteps.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyPageWork/MyPageReview.h"
#include "Classes/Work/MyPageWork/MyPageTopWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCLog.h"
#include "engine/platform/Random.h"

namespace {

using Action = Work::MyPageArrivalSteps::Action;
using Work::MyPageArrivalSteps;

// Runs the step table as the manager does: actions that show nothing go straight on.
std::vector<int> visitedSteps(int from, const MyPageArrivalSteps::Facts& facts, Action* stoppedAt) {
  std::vector<int> steps;
  int step = from;
  // The chain in the tests needs at most eight passes, so twenty leaves room. The limit keeps a
  // table that leads back to itself from hanging the run; in that case stoppedAt is never written,
  // which is why callers set it to GoOn first.
  for (int guard = 0; guard < 20; ++guard) {
    steps.push_back(step);
    const auto decision = MyPageArrivalSteps::decide(step, facts);
    step = decision.nextStep;
    const bool showsNothing = decision.action == Action::GoOn || decision.action == Action::DeckCheck ||
                              decision.action == Action::Review || decision.action == Action::MiniRoomTutorial;
    // The stopping step is already in the list by now, so steps.back() is the step that gave the
    // action. The next step it named is dropped here.
    if (!showsNothing) {
      *stoppedAt = decision.action;
      return steps;
    }
  }
  return steps;
}

// With no facts set, step 5 leads to 7, 7 back to 6, and 6 to 8, so the numbers are not the
// running order.
TEST(MyPageArrivalStepsTest, NothingDueRunsEveryStepInOrderAndEntersHome) {
  Action stopped = Action::GoOn;
  const auto steps = visitedSteps(1, {}, &stopped);
  EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 5, 7, 6, 8 }), steps);
  EXPECT_EQ(Action::EnterHome, stopped);
  // Step 0 is asked for directly because its request would stop the walk at once; the walk above
  // therefore starts at 1.
  EXPECT_EQ(Action::RequestTop, MyPageArrivalSteps::decide(0, {}).action);
  EXPECT_EQ(1, MyPageArrivalSteps::decide(0, {}).nextStep);
  EXPECT_EQ(MyPageArrivalSteps::kStepEntering, MyPageArrivalSteps::decide(8, {}).nextStep);
}

TEST(MyPageArrivalStepsTest, EachDueStepStopsTheChainAndNamesWhereItGoesOn) {
  struct Case {
    MyPageArrivalSteps::Facts facts;
    Action action;
    int nextStep;
  };
  // Each row clears one more leading fact while the later ones stay set, so a row also shows which
  // due step wins. The first row stops at step 1 although all four are due; the third passes 1 and
  // 2 and stops at 3.
  const Case cases[] = {
    { { true, true, true, true }, Action::SelectLogin, 2 },
    { { false, true, true, true }, Action::LongLogin, 3 },
    { { false, false, true, true }, Action::LoginStamp, 4 },
    // A promotion keeps the chain at step 4, so the next return checks the next promotion.
    { { false, false, false, true }, Action::Promotion, 4 },
  };
  for (const Case& c : cases) {
    Action stopped = Action::GoOn;
    const auto steps = visitedSteps(1, c.facts, &stopped);
    EXPECT_EQ(c.action, stopped);
    // The walk returns only the action, so the last visited step is decided once more with the
    // same facts to read where it leads.
    EXPECT_EQ(c.nextStep, MyPageArrivalSteps::decide(steps.back(), c.facts).nextStep);
  }
}

TEST(MyPageArrivalStepsTest, AStepOutsideTheTableIsAMismatchThatRestarts) {
  // These values lie on both sides of the steps 0 to 8. Falling back to 0 means the next decision
  // is the top request again.
  for (int step : { 9, -1, 10 }) {
    EXPECT_EQ(Action::Mismatch, MyPageArrivalSteps::decide(step, {}).action);
    EXPECT_EQ(0, MyPageArrivalSteps::decide(step, {}).nextStep);
  }
}

// ---- deck check ----

IUserCard card(const char* userCardId, int cardId, int limitBreakCount) {
  IUserCard row;
  // The write is bounded by the array, so a longer id would be cut, and Cards::add would then use
  // the cut id as its key.
  std::snprintf(row.userCardId, sizeof row.userCardId, "%s", userCardId);
  row.cardId = cardId;
  row.limitBreakCount = limitBreakCount;
  return row;
}

struct Cards {
  std::map<std::string, IUserCard> rows;
  Work::MyPageTopWork::CardLookup lookup() const {
    // The callback keeps a pointer to this object, so the Cards must outlive each lookup taken
    // from it.
    return [this](const std::string& id, IUserCard* out) {
      const auto found = rows.find(id);
      // For an unknown id the output row stays untouched; the caller has to go by the result
      // alone.
      if (found == rows.end()) return false;
      *out = found->second;
      return true;
    };
  }
  // The key comes from the row itself, so adding the same user card id twice replaces the first
  // row.
  void add(const IUserCard& row) { rows[row.userCardId] = row; }
};

// Cards count as equal when card id and limit break count both match. Card "11" is (500, 1) in the
// main list, so "13" with (500, 1) goes from the sub list, at both of its places. Card "14" is
// (300, 1) against (300, 0) for "12" and stays.
TEST(MyPageDeckCheckTest, TheSecondOfTwoEqualCardsLeavesBothLists) {
  Cards cards;
  cards.add(card("11", 500, 1));
  cards.add(card("12", 300, 0));
  cards.add(card("13", 500, 1));  // the same card and stage as "11"
  cards.add(card("14", 300, 1));  // same card as "12", another stage: stays
  IUserDeck deck;
  deck.mainUserCardIds = { "11", "12", "99" };  // "99" has no card: skipped
  deck.subUserCardIds = { "13", "14", "13" };
  // The deck is changed in place, and false reports that the check found something to remove.
  EXPECT_FALSE(Work::MyPageTopWork::checkForValidateOneDeck(deck, cards.lookup()));
  EXPECT_EQ((std::vector<std::string>{ "11", "12", "99" }), deck.mainUserCardIds);
  EXPECT_EQ((std::vector<std::string>{ "14" }), deck.subUserCardIds);
}

// Three cards share id 700 but have stages 0, 1 and 2, so no pair is equal, neither within a list
// nor across the two.
TEST(MyPageDeckCheckTest, EqualCardIdsWithOtherStagesPass) {
  Cards cards;
  cards.add(card("1", 700, 0));
  cards.add(card("2", 700, 1));
  cards.add(card("3", 700, 2));
  IUserDeck deck;
  deck.mainUserCardIds = { "3", "1" };
  deck.subUserCardIds = { "2" };
  EXPECT_TRUE(Work::MyPageTopWork::checkForValidateOneDeck(deck, cards.lookup()));
  EXPECT_EQ(2u, deck.mainUserCardIds.size());
  EXPECT_EQ(1u, deck.subUserCardIds.size());
}

TEST(MyPageDeckCheckTest, TheCheckIsDueOnlyMoreThanThreeDaysAfterTheStoredTime) {
  const long stored = ZelvothTime::getTimeFromAPIFormatJST("2026-12-01T12:00:00");
  const std::string text = ZelvothTime::getAPIFormat(stored);
  // Three days are 3 * 24 * 60 * 60 = 259200 seconds. Exactly that age is not yet due; one second
  // more is.
  EXPECT_FALSE(MyPageManager::isDeckCheckDue(text, stored + 259200));
  EXPECT_TRUE(MyPageManager::isDeckCheckDue(text, stored + 259201));
  // Without a stored time the check is due at once, with no age to compare.
  EXPECT_TRUE(MyPageManager::isDeckCheckDue("", stored));
}

// ---- review ----

CCDictionary* plist(std::initializer_list<std::pair<const char*, int>> values) {
  CCDictionary* dictionary = CCDictionary::create();
  // Numbers go in as decimal text, so 3 is stored as "3" and the settings reader has to turn it
  // back into a number.
  for (const auto& value : values) dictionary->setObject(CCString::createWithFormat("%d", value.second), value.first);
  return dictionary;
}

TEST(MyPageReviewTest, ADueRequestPicksOneOfTheScripts) {
  // The random source is shared by the whole process, so it is reset before and after; otherwise a
  // scripted draw could reach another test.
  engine::Random::getInstance()->reset();
  const auto settings = Work::MyPageReview::settingsFrom(plist({ { "novelMax", 3 } }));
  // Only novelMax was given, so 5 and 20 are the defaults for the absent keys.
  EXPECT_EQ(5, settings.loopCount);
  EXPECT_EQ(20, settings.requestLevel);
  // The draw counts from zero and the scripts from one: with novelMax 3, a draw of 2 gives script
  // 3.
  engine::Random::getInstance()->script({ 2 });
  const auto decision = Work::MyPageReview::decide(settings, false, 20, 0);
  EXPECT_TRUE(decision.due);
  EXPECT_EQ(3, decision.novelNumber);
  EXPECT_EQ("novel_req_review_3.spt", Work::MyPageReview::scriptPath(decision.novelNumber));
  engine::Random::getInstance()->reset();
}

TEST(MyPageReviewTest, NoRequestWhenNotDue) {
  const auto settings = Work::MyPageReview::settingsFrom(plist({ { "novelMax", 3 } }));
  // Each call here changes one input of the due case: level 19 is below the required 20, then the
  // flag is set, then the count is 1.
  EXPECT_FALSE(Work::MyPageReview::decide(settings, false, 19, 0).due);
  EXPECT_FALSE(Work::MyPageReview::decide(settings, true, 20, 0).due);
  EXPECT_FALSE(Work::MyPageReview::decide(settings, false, 20, 1).due);
  // With a loop count of 5, counts 0 and 5 are due while 1 is not, so the request comes round
  // again after five.
  EXPECT_TRUE(Work::MyPageReview::decide(settings, false, 20, 5).due);
  EXPECT_FALSE(Work::MyPageReview::decide(Work::MyPageReview::settingsFrom(nullptr), false, 20, 0).due);
  // Due without scripts: the count goes up, no story plays.
  const auto noScripts = Work::MyPageReview::decide(Work::MyPageReview::settingsFrom(plist({})), false, 20, 0);
  // An empty dictionary still gets the default level and loop count, so it can be due, unlike the
  // null dictionary above. Novel number 0 stands for no script, as real ones start at 1.
  EXPECT_TRUE(noScripts.due);
  EXPECT_EQ(0, noScripts.novelNumber);
}

TEST(MyPageReviewTest, ALoopCountOfZeroIsBadInput) {
  // The recorder is shared, so earlier lines are cleared before counting.
  engine::LogRecorder::getInstance()->clear();
  const auto settings = Work::MyPageReview::settingsFrom(plist({ { "novelMax", 3 }, { "loopCount", 0 } }));
  // Level 20 and count 0 would be due with the default loop count, so this also shows that a zero
  // given explicitly is not replaced by 5.
  EXPECT_FALSE(Work::MyPageReview::decide(settings, false, 20, 0).due);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("loopCount"));
}

// ---- voices ----

TEST(MyPageVoiceTest, TimeRangesChooseTheirCategories) {
  // Ranges 10 to 40 have categories of their own; 0 and 50 show that other values fall back to
  // 3001.
  const std::pair<int, int> cases[] = { { 10, 3005 }, { 20, 3006 }, { 30, 3007 }, { 40, 3008 }, { 0, 3001 }, { 50, 3001 } };
  for (const auto& c : cases) EXPECT_EQ(c.second, Work::MyPageTopWork::voiceCategoryForTimeRange(c.first)) << c.first;
}

TEST(MyPageVoiceTest, ChatVoicesNeedTheFileAndTheBelovedPoint) {
  using W = Work::MyPageTopWork;
  // Category 3001 passes although its first flag is false and 0 points are below the 100 asked
  // for.
  EXPECT_TRUE(W::isChatVoiceAllowed(3001, false, true, 100, 0));
  EXPECT_TRUE(W::isChatVoiceAllowed(3003, true, false, 0, 0));
  // The point limit is inclusive: 50 of 50 is enough, 49 is not.
  EXPECT_TRUE(W::isChatVoiceAllowed(3002, true, true, 50, 50));
  EXPECT_FALSE(W::isChatVoiceAllowed(3002, true, true, 50, 49));
  EXPECT_FALSE(W::isChatVoiceAllowed(3004, false, false, 0, 0));
  // The same arguments let 3003 through above, so here the category alone decides.
  EXPECT_FALSE(W::isChatVoiceAllowed(3005, true, false, 0, 0));
}

// ---- notices ----

TEST(MyPageNoticeTest, NoticeTypesMatchWholeKeysOnly) {
  EXPECT_EQ(0, MyPageManager::getNoticeType(nullptr));
  EXPECT_EQ(0, MyPageManager::getNoticeType(""));
  EXPECT_EQ(1, MyPageManager::getNoticeType("GIFT"));
  // A shorter key and a longer one around "GIFT" both give 0, so neither prefix counts as a match.
  // NEW_TALK and NEW_TALK_VOICE below need this to stay apart.
  EXPECT_EQ(0, MyPageManager::getNoticeType("GIF"));
  EXPECT_EQ(0, MyPageManager::getNoticeType("GIFT_COUNT"));
  EXPECT_EQ(10, MyPageManager::getNoticeType("NEW_TALK"));
  EXPECT_EQ(11, MyPageManager::getNoticeType("NEW_TALK_VOICE"));
  EXPECT_EQ(17, MyPageManager::getNoticeType("MAIN_MISSION_CLEAR"));
}

Work::NewArrivals arrival(const char* key, int count) {
  Work::NewArrivals entry;
  std::snprintf(entry.arrivalsType, sizeof entry.arrivalsType, "%s", key);
  entry.count = count;
  return entry;
}

TEST(MyPageNoticeTest, GiftCountsAndTalkEntries) {
  MyPageManager* manager = MyPageManager::sharedManager();
  // The gift count key appears twice, at index 0 and 2, to show that setGiftCount reaches both and
  // leaves the plain GIFT entry at 2.
  manager->setNewArrivalsList({ arrival("GIFT_COUNT", 1), arrival("GIFT", 2), arrival("GIFT_COUNT", 3),
                                arrival("MAIN_MISSION_CLEAR", 1) });
  EXPECT_TRUE(manager->isMissionClear());
  manager->setGiftCount(9);
  manager->setNewTalkArrivalsList();
  // The second call must not add another entry: four arrivals plus one talk entry make five.
  manager->setNewTalkArrivalsList();
  const auto list = manager->getNewArrivalsList();
  // A fatal check, because the lines below index up to 4.
  ASSERT_EQ(5u, list.size());
  EXPECT_EQ(9, list[0].count);
  EXPECT_EQ(2, list[1].count);
  EXPECT_EQ(9, list[2].count);
  EXPECT_STREQ("NEW_TALK", list[4].arrivalsType);
  EXPECT_EQ(1, list[4].count);
  manager->setNewArrivalsList({});
  EXPECT_FALSE(manager->isMissionClear());
  // The manager is shared by the process, so it is destroyed to keep this list out of other tests.
  // The pointer must not be used after this.
  MyPageManager::destroyInstance();
}

}  // namespace
