// @file The back picker's filter and sort: the first visit takes "新着順" and all cards, later ones the user defaults, and a chosen sort stores its status.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/pvpdeck/PvpDeckCardSelectMode.h"
#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"
#include "Classes/core/GameDataManager.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"

namespace {

// Covers the order in which load() looks for a mode: the shared record first, then the user
// defaults, then fixed starting values.
class PvpDeckCardSelectModeTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The record is shared between tests; a sort left in it would hide the user defaults and the
    // first-visit values.
    Data::GameDataManager::sharedManager()->clearCardSelectTypeData();
  }
  static CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }
};

TEST_F(PvpDeckCardSelectModeTest, TheFirstVisitTakesTheNewestSortAndEveryCard) {
  const PvpDeckCardSelectMode mode = PvpDeckCardSelectMode::load();
  // Neither source holds a value, so the starting values apply. Sort 0 is a real choice, so
  // "unset" in the record has to be something other than 0.
  EXPECT_EQ(0, mode.sort);
  EXPECT_STREQ("新着順", PvpDeckFormRules::sortName(mode.sort));
  EXPECT_EQ(1, mode.filter);
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getCardSelectSortType()) << "stored back: no longer unset";
}

TEST_F(PvpDeckCardSelectModeTest, TheUserDefaultsGiveTheModeUntilTheRecordHoldsOne) {
  defaults()->setIntegerForKey(PvpDeckCardSelectMode::kSortKey, 4);
  defaults()->setIntegerForKey(PvpDeckCardSelectMode::kFilterKey, 7);
  PvpDeckCardSelectMode mode = PvpDeckCardSelectMode::load();
  EXPECT_EQ(4, mode.sort);
  EXPECT_EQ(7, mode.filter);

  PvpDeckCardSelectMode::storeSort(1);
  // Replaces the 7 in the record and also writes 3 to the user defaults, which the last check
  // reads.
  PvpDeckCardSelectMode::storeFilter(3);
  defaults()->setIntegerForKey(PvpDeckCardSelectMode::kSortKey, 12);  // the record wins now
  mode = PvpDeckCardSelectMode::load();
  EXPECT_EQ(1, mode.sort);
  EXPECT_EQ(3, mode.filter);
  // The status is derived from the stored sort: choosing sort 1 sets it to 4.
  EXPECT_EQ(4, mode.status) << "the total shows with the power sort";
  EXPECT_EQ(3, defaults()->getIntegerForKey(PvpDeckCardSelectMode::kFilterKey, 0));
}

}  // namespace
