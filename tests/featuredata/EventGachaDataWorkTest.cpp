// @file Tests of the event and gacha facades: running, public and last-ended events around their times, displayed stories, and presentation odds by rarity.
#include <cstring>
#include <vector>

#include "data/work/EventDataWork.h"
#include "data/work/GachaDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::EventDataWork;
using Data::GachaDataWork;

// Takes the running period first and the public period second, since the two are judged
// separately. An empty string stands for a time that is not set.
MEvent event(int eventId, int eventType, const char* start, const char* end, const char* publicStart,
             const char* publicEnd) {
  MEvent row;
  row.eventId = eventId;
  row.eventType = eventType;
  std::strcpy(row.startDatetime, start);
  std::strcpy(row.endDatetime, end);
  std::strcpy(row.publicStartDatetime, publicStart);
  std::strcpy(row.publicEndDatetime, publicEnd);
  return row;
}

// Keeps the order of the list, so expectations on the ids check the order of the rows as well.
std::vector<int> eventIds(const std::vector<MEvent>& events) {
  std::vector<int> ids;
  for (const MEvent& e : events) ids.push_back(e.eventId);
  return ids;
}

MGachaChanceupSpecialCharacterOdds ally(int rarityType, int chanceupCharacterId, int rate) {
  MGachaChanceupSpecialCharacterOdds row;
  row.rarityType = rarityType;
  row.chanceupCharacterId = chanceupCharacterId;
  row.rate = rate;
  return row;
}

class EventDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MEvent>();
    createMasterTable<MEventStory>();
  }
  EventDataWork events;
};

TEST_F(EventDataWorkTest, AnEventRunsFromItsStartSecondUntilItsEndSecond) {
  // Now is 2020-06-15 12:00:00.
  insertRow(event(1, 5, "2020-06-15T12:00:00", "2020-06-20T00:00:00", "", "2020-06-21T00:00:00"));
  // Ends exactly now, so it no longer runs, but its public period lasts until the 16th.
  insertRow(event(2, 3, "2020-06-10T00:00:00", "2020-06-15T12:00:00", "2020-06-09T00:00:00", "2020-06-16T00:00:00"));
  insertRow(event(3, 4, "", "2020-06-20T00:00:00", "", ""));  // no start: started; no public end: never public
  insertRow(event(4, 8, "2020-06-10T00:00:00", "", "", ""));  // no end: never runs

  // Event 1 starts in the present second and already counts, while event 2 ends in that second and
  // no longer does: the start belongs to the period and the end does not.
  EXPECT_EQ((std::vector<int> { 1, 3 }), eventIds(events.getEnableMEventListAll()));
  EXPECT_TRUE(events.isEnableMEvent(5));
  EXPECT_FALSE(events.isEnableMEvent(3));
  EXPECT_FALSE(events.isEnableMEvent(8));
  // Without a kind the question is whether a feature event of kinds 3 to 8 runs; event 1, of kind
  // 5, is enough.
  EXPECT_TRUE(events.isEnableMEvent());

  // Ended but still public: public, not running.
  MEvent found;
  EXPECT_FALSE(events.getEnableMEvent(3, &found));
  ASSERT_TRUE(events.getPublicMEvent(3, &found));
  EXPECT_EQ(2, found.eventId);
  // Event 3 is running, but without a public end it is not public. Neither answer can be derived
  // from the other.
  EXPECT_FALSE(events.getPublicMEvent(4, &found));

  MEvent byId;
  ASSERT_TRUE(events.getMEvent(4, &byId));
  EXPECT_EQ(8, byId.eventType);
  // A failed lookup must leave the caller's row alone, so the row of event 4 is reused here to
  // reveal a write.
  EXPECT_FALSE(events.getMEvent(99, &byId));
  EXPECT_EQ(4, byId.eventId);  // untouched
}

TEST_F(EventDataWorkTest, OfTwoRunningEventsOfAKindTheLaterRowIsAnswered) {
  insertRow(event(11, 9, "2020-06-01T00:00:00", "2020-07-01T00:00:00", "2020-06-01T00:00:00", "2020-07-01T00:00:00"));
  insertRow(event(12, 9, "2020-06-10T00:00:00", "2020-06-20T00:00:00", "2020-06-10T00:00:00", "2020-06-20T00:00:00"));
  insertRow(event(13, 10, "2020-06-10T00:00:00", "2020-06-20T00:00:00", "", ""));
  MEvent found;
  // Both events of kind 9 cover the present moment, and the one inserted last is answered. The
  // public lookup below follows the same rule.
  ASSERT_TRUE(events.getEnableMEvent(9, &found));
  EXPECT_EQ(12, found.eventId);
  ASSERT_TRUE(events.getPublicMEvent(9, &found));
  EXPECT_EQ(12, found.eventId);
  // Only dice-game and wish events run: no feature event of kind 3 to 8.
  EXPECT_FALSE(events.isEnableMEvent());
}

TEST_F(EventDataWorkTest, TheMostRecentlyEndedEventIsTheLatestPublicEndThatHasCome) {
  insertRow(event(21, 4, "", "2020-06-01T00:00:00", "", "2020-06-15T12:00:01"));  // not ended yet
  insertRow(event(22, 4, "", "2020-05-01T00:00:00", "", "2020-05-02T00:00:00"));
  // This event and the next share one end that is due now. On such a tie the first row stays, the
  // reverse of the running-event lookup, where the later row is answered.
  insertRow(event(23, 4, "", "2020-06-01T00:00:00", "", "2020-06-15T12:00:00"));  // ends now: has come
  insertRow(event(24, 4, "", "2020-06-01T00:00:00", "", "2020-06-15T12:00:00"));  // the same end, later row
  insertRow(event(25, 5, "", "2020-06-14T00:00:00", "", "2020-06-15T00:00:00"));  // another kind
  insertRow(event(26, 7, "", "2020-06-14T00:00:00", "", "2020-06-20T00:00:00"));
  MEvent found;
  found.eventId = 99;
  // The one event of kind 7 ended its run on the 14th but is public until the 20th, so none counts
  // as ended. The marker 99 shows that the output was not written.
  EXPECT_FALSE(events.getMostRecentEndedEvent(7, &found));
  EXPECT_EQ(99, found.eventId);
  ASSERT_TRUE(events.getMostRecentEndedEvent(4, &found));
  EXPECT_EQ(23, found.eventId);
  // One second later the public end of event 21 has come. It is one second after that of 23, so 21
  // takes over.
  advanceSeconds(1);
  ASSERT_TRUE(events.getMostRecentEndedEvent(4, &found));
  EXPECT_EQ(21, found.eventId);
}

TEST_F(EventDataWorkTest, AStoryIsDisplayedFromItsDisplayStart) {
  MEventStory story;
  story.eventId = 1;
  std::strcpy(story.displayStartDatetime, "2020-06-15T12:00:00");
  insertRow(story);
  story.eventId = 2;
  std::strcpy(story.displayStartDatetime, "2020-06-15T12:00:01");
  insertRow(story);
  // The first story starts in the present second and is shown; the second, one second ahead, is
  // held back until the clock moves.
  ASSERT_EQ(1u, events.getDisplayedMEventStoryList().size());
  EXPECT_EQ(1, events.getDisplayedMEventStoryList()[0].eventId);
  advanceSeconds(1);
  EXPECT_EQ(2u, events.getDisplayedMEventStoryList().size());
}

class GachaDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MGachaChanceupSpecialCharacterOdds>();
    createMasterTable<MGachaChanceupEnemyTypeOdds>();
    createMasterTable<MGachaSpecialAnimationDetail>();
  }
  GachaDataWork gacha;
};

// The list opens with an extra row for character 0, which is not in the table. Its rate is worked
// out as 100 minus the rates of the rarity's allies.
TEST_F(GachaDataWorkTest, TheNoAllyRowTakesWhatTheRaritysAlliesLeave) {
  insertRow(ally(4, 11, 30));
  insertRow(ally(5, 12, 60));
  insertRow(ally(4, 13, 20));
  insertRow(ally(6, 14, 70));
  insertRow(ally(6, 15, 50));  // 120 in all
  struct Case {
    int rarity;
    std::vector<int> characters;
    std::vector<int> rates;
  };
  // Rarity 4 leaves 100 - 30 - 20 = 50 for the no-ally row. Rarity 6 adds up to 120, so its rest
  // is cut to 0 and the ally rates stay as stored. Rarity 7 has no allies and leaves the full 100.
  const Case cases[] = {
      { 4, { 0, 11, 13 }, { 50, 30, 20 } },
      { 5, { 0, 12 }, { 40, 60 } },
      { 6, { 0, 14, 15 }, { 0, 70, 50 } },  // past the total: no negative weight
      { 7, { 0 }, { 100 } },
  };
  for (const Case& c : cases) {
    std::vector<int> characters;
    std::vector<int> rates;
    for (const auto& row : gacha.getCharacterOddsListFromRarity(c.rarity)) {
      // The added row has to carry the requested rarity too, not just the rows read from the
      // table.
      EXPECT_EQ(c.rarity, row.rarityType);
      characters.push_back(row.chanceupCharacterId);
      rates.push_back(row.rate);
    }
    EXPECT_EQ(c.characters, characters) << c.rarity;
    EXPECT_EQ(c.rates, rates) << c.rarity;
  }
}

TEST_F(GachaDataWorkTest, EnemyOddsNeedTheAppearanceAndAnimationDetailsIgnoreTheirNumber) {
  MGachaChanceupEnemyTypeOdds enemy;
  enemy.rarityType = 4;
  enemy.chanceupEnemyAppearenceType = 1;
  enemy.chanceupEnemyType = 1;
  insertRow(enemy);
  // The same object is inserted again with one field changed each time, giving the pairs of rarity
  // and appearance (4, 1), (4, 2) and (5, 2).
  enemy.chanceupEnemyAppearenceType = 2;
  insertRow(enemy);
  enemy.rarityType = 5;
  insertRow(enemy);
  // Rarity and appearance must both match: rarity alone would return two rows here, and so would
  // appearance alone.
  EXPECT_EQ(1u, gacha.getEnemyTypeOddsListFromRarity(4, 2).size());
  EXPECT_EQ(1u, gacha.getEnemyTypeOddsListFromRarity(4, 1).size());
  EXPECT_TRUE(gacha.getEnemyTypeOddsListFromRarity(6, 1).empty());

  MGachaSpecialAnimationDetail detail;
  detail.gachaSpecialAnimationGroupId = 1;
  detail.animationNo = 2;
  detail.rarityType = 4;
  for (int internalNo : { 1, 2 }) {
    detail.internalNo = internalNo;
    insertRow(detail);
  }
  // The list is selected by group, animation and rarity, so both internal numbers are in it. The
  // single lookup below takes the internal number as a fourth key.
  EXPECT_EQ(2u, gacha.getGachaSpecialAnimationDetailList(1, 2, 4).size());
  MGachaSpecialAnimationDetail found;
  found.rate = 55;
  EXPECT_TRUE(gacha.getMGachaSpecialAnimationDetail(1, 2, 4, 2, &found));
  // No row has number 3, so the call fails and found keeps the row from the call before, with
  // number 2.
  EXPECT_FALSE(gacha.getMGachaSpecialAnimationDetail(1, 2, 4, 3, &found));
  EXPECT_EQ(2, found.internalNo);
}

}  // namespace
}  // namespace userdatatest
