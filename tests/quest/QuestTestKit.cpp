// @file The quest parts' test fixture.
#include "tests/quest/QuestTestKit.h"

#include <cstdio>
#include <string>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUser.h"
#include "data/user/UserDataManager.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace questtest {

// The two texts go into fixed arrays: snprintf cuts what does not fit and always ends the text
// with a zero.
Work::Turn bossTurn(const char* type, int deckHp, int bossHp, int attack, const char* result) {
  Work::Turn turn;
  turn.deckHp = deckHp;
  turn.bossHp = bossHp;
  turn.attackPoint = attack;
  std::snprintf(turn.turnType, sizeof turn.turnType, "%s", type);
  std::snprintf(turn.battleResultType, sizeof turn.battleResultType, "%s", result);
  return turn;
}

void QuestPartsTest::SetUp() {
  PopupsTest::SetUp();
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<IUser>();
  // A new clock object for each test, set only after the old one is gone.
  ZelvothTime::destroyInstance();
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
}

// Drops the clock, so the next test cannot pick up this one's time.
void QuestPartsTest::TearDown() {
  ZelvothTime::destroyInstance();
  PopupsTest::TearDown();
}

// Reads the same game clock that SetUp() sets, so a limit of now() + n lies n seconds ahead in
// game time.
long QuestPartsTest::now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

// Reloads after the insert, because holders that are already filled would not see the new row.
void QuestPartsTest::config(const char* key, const char* value) {
  MConfig row {};
  std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
  std::snprintf(row.value, sizeof row.value, "%s", value);
  testsupport::insertRow(row);
  reload();
}

// The user row goes in before config(), whose reload covers both rows.
void QuestPartsTest::beginnerPlayer() {
  IUser user {};
  std::snprintf(user.registerDatetime, sizeof user.registerDatetime, "%s", "2026-12-30T11:00:00");
  testsupport::insertRow(user);
  config("BEGINNER_EFFECTIVE_TERM_HOURS", "24");
}

// Leaves the game clock alone, so limits made with now() stay valid.
void QuestPartsTest::reload() {
  Data::MDataManager::destroyInstance();
  Data::UserDataManager::destroyInstance();
}

}  // namespace questtest
