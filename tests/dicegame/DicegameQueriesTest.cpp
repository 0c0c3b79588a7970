// @file The dice work's lookups over master data on the game clock: the running dice event, its session, raise experience and the levels to the next card copy.
#include <gtest/gtest.h>


#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/event/MEvent.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/EventRows.h"
#include "tests/support/MasterRows.h"

namespace {

using Work::DicegameWork;

using testsupport::eventRow;

// Checks the static lookups of DicegameWork against master rows made for each test. The fixture
// creates the empty tables, the tests fill them through eventRow() and the two insert helpers, and
// only then ask for an event, a distance in levels or a sum of experience. Event periods are given
// in seconds relative to now, first the start and end of play, then those of the public period.
void distribution(int eventId, int cardId, int level, int count) {
  MRaiseLevelDistributionCount row;
  row.eventId = eventId;
  row.cardId = cardId;
  row.raiseLevel = level;
  row.count = count;
  testsupport::insertRow(row);
}

// The experience belongs to this one level and is not a running total; the lookup does the adding.
void raiseLevel(int level, int exp) {
  MRaiseLevel row;
  row.raiseLevel = level;
  row.raiseExp = exp;
  testsupport::insertRow(row);
}

// The tables are read once and kept, so each test inserts its rows before the first look.
class DicegameQueriesTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MRaiseLevel>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
  }
};

TEST_F(DicegameQueriesTest, ThePlayingDiceEventComesBeforeOneThatIsOnlyPublic) {
  // Play ended an hour ago while the public period runs for another hour.
  testsupport::insertRow(eventRow(40, 9, true, -7200, -3600, -7200, 3600));   // only public
  testsupport::insertRow(eventRow(41, 10, true, -60, 3600, -60, 7200));       // another kind playing
  testsupport::insertRow(eventRow(42, 9, false, -60, 3600, -60, 7200));       // not enabled
  testsupport::insertRow(eventRow(43, 9, true, -60, 3600, -60, 7200));
  // 43 wins although it was inserted last: 40 is past its play, 41 is of another kind and 42 is
  // disabled.
  EXPECT_EQ(43, DicegameWork::getDicegameEventId());
  EXPECT_TRUE(DicegameWork::isInSession(43));
  EXPECT_FALSE(DicegameWork::isInSession(40)) << "past its playing period";
  EXPECT_FALSE(DicegameWork::isInSession(99)) << "no row";
}

TEST_F(DicegameQueriesTest, ThePublicDiceEventWhenNonePlays) {
  testsupport::insertRow(eventRow(41, 10, true, -60, 3600, -60, 7200));
  testsupport::insertRow(eventRow(40, 9, true, -7200, -3600, -7200, 3600));
  // The running event 41 is of another kind, so it does not keep the lookup from falling back to
  // the public dice event.
  EXPECT_EQ(40, DicegameWork::getDicegameEventId());
}

TEST_F(DicegameQueriesTest, NoDiceEventGivesMinusOne) {
  testsupport::insertRow(eventRow(41, 10, true, -60, 3600, -60, 7200));
  testsupport::insertRow(eventRow(40, 9, true, -7200, -3600, -7200, -60));  // its public period is over
  EXPECT_EQ(-1, DicegameWork::getDicegameEventId());
}

TEST_F(DicegameQueriesTest, TheLevelsToTheNextCardCopy) {
  // The levels go in as 1, 20, 10, so a right result cannot rest on the order of the rows.
  distribution(7, 900, 1, 1);
  distribution(7, 900, 20, 3);
  distribution(7, 900, 10, 2);
  distribution(7, 901, 15, 2);  // another card's row
  // Pairs of current level and levels still to go. From 12 the next row is 20, so 8 remain;
  // counting card 901's row at 15 would give 3. A level with its own row, such as 10, gives 0, and
  // so does 25 beyond the last row.
  const std::pair<int, int> cases[] = { { 10, 0 }, { 12, 8 }, { 25, 0 }, { 1, 0 }, { 5, 5 }, { 19, 1 } };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.first);
    EXPECT_EQ(test.second, DicegameWork::getNextRaiseLevelForCardGet(7, test.first, 900));
  }
  EXPECT_EQ(0, DicegameWork::getNextRaiseLevelForCardGet(8, 5, 900)) << "no rows of the event";
}

TEST_F(DicegameQueriesTest, TheTotalExperienceOfTheLevelsUpToOne) {
  raiseLevel(1, 0);
  raiseLevel(2, 100);
  raiseLevel(3, 150);
  raiseLevel(4, 400);
  // Levels 1 to 3 add up to 0 + 100 + 150.
  EXPECT_EQ(250, DicegameWork::getTotalExpForMRaiseCardLevel(3));
  EXPECT_EQ(0, DicegameWork::getTotalExpForMRaiseCardLevel(0));
  // A level above the last row adds up all there are: 250 + 400 = 650.
  EXPECT_EQ(650, DicegameWork::getTotalExpForMRaiseCardLevel(9));
}

}  // namespace
