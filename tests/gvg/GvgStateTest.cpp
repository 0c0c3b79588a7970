// @file The guild-battle manager's life with data group 25, and the running guild-battle event by the master tables and the game clock.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "data/master/gvg/MGvgEvent.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCLog.h"
#include "platform/FeatureServices.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/MasterRows.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

// Places event and battle rows around the current game clock and checks what the guild-battle work
// and manager make of them. This helper turns an offset from now into the date text the rows hold,
// so a window from -60 to 3600 is open whenever the tests run. Each test starts with the fixture's
// empty tables and a new manager, inserts or sets what it needs, and reads the result through the
// static calls or a newly fetched manager.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

// The date fields are fixed arrays, so each text is bounded by its field's size and stays
// terminated. The clock is read once per date, and the tests keep every window edge at least 60
// away from now, so a tick between the reads changes no case.
MEvent gvgEvent(int eventId, bool enabled, long start, long end, long publicStart, long publicEnd) {
  MEvent row;
  row.eventId = eventId;
  row.eventType = 7;
  row.enableFlg = enabled ? 1 : 0;
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", at(start).c_str());
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", at(end).c_str());
  std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", at(publicStart).c_str());
  std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", at(publicEnd).c_str());
  return row;
}

MGvgEvent battle(int eventId, int battleId, long start, long end) {
  MGvgEvent row;
  row.eventId = eventId;
  row.gvgBattleId = battleId;
  row.titleName = "battle " + std::to_string(battleId);
  row.gvgStartDatetime = at(start);
  row.gvgEndDatetime = at(end);
  return row;
}

// The count includes entries recorded earlier, so a caller takes it before the step and compares
// the difference.
size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

using GvgStateTest = GvgTest;

// Life 30, one history entry and the enemy side all differ from the defaults, so a manager that
// kept one of them would fail the reads below.
TEST_F(GvgStateTest, ClearingGroup25LeavesTheNextReaderAnEmptyManager) {
  GvgManager* manager = GvgManager::sharedManager();
  Work::GvgBattleHistory entry;
  entry.hat = 6;
  manager->setGvgBattleHistoryList({ entry });
  manager->setLife(30);
  manager->setGvgGuildType(GvgCommon::kGvgGuildTypeEnemy);
  ASSERT_FALSE(manager->isGvgMyGuild());

  Data::GameDataManager::sharedManager()->clearGroup(Data::GameDataManager::GAME_DATA_GROUP_GVG);
  // Fetched again because the clearing may have ended the manager the earlier pointer names.
  GvgManager* fresh = GvgManager::sharedManager();
  EXPECT_TRUE(fresh->getGvgBattleHistoryList().empty());
  EXPECT_EQ(0, fresh->getLife());
  EXPECT_EQ(GvgCommon::kGvgGuildTypeMine, fresh->getGvgGuildType());
  EXPECT_TRUE(fresh->isGvgMyGuild());

  // Another group leaves it alone; the title's clearing of everything does not.
  fresh->setLife(12);
  Data::GameDataManager::sharedManager()->clearGroup(Data::GameDataManager::GAME_DATA_GROUP_PVP);
  EXPECT_EQ(12, GvgManager::sharedManager()->getLife());
  Data::GameDataManager::clearAll();
  EXPECT_EQ(0, GvgManager::sharedManager()->getLife());
}

TEST_F(GvgStateTest, BaseStatusesBeforeAnyBaseAnswerAreEmpty) {
  const Work::GvgBattleBaseStatus enemy = GvgManager::sharedManager()->getGvgBattleBaseStatus(true);
  EXPECT_EQ("", enemy.gn);
  EXPECT_EQ("", enemy.un);
  EXPECT_EQ(0, enemy.p.cardId);
}

TEST_F(GvgStateTest, TheEventIdPrefersTheRunningEventThenAPublicOne) {
  EXPECT_EQ(-1, GvgWork::getGvgEventId());
  EXPECT_FALSE(GvgWork::isEnableGvgEvent());
  EXPECT_EQ(-1, FeatureServices::get().gvgEventId()) << "the scene music asks the same";

  testsupport::insertRow(gvgEvent(20, false, -3600, 3600, -3600, 3600));  // public, not enabled
  testsupport::insertRow(gvgEvent(21, true, -7200, -60, -7200, 3600));    // past its window, still public
  EXPECT_EQ(20, GvgWork::getGvgEventId()) << "the first public row";
  EXPECT_FALSE(GvgWork::isEnableGvgEvent());

  // Row 30 is enabled and inside its window, so only its type 5 sets it apart from a running guild
  // battle; the answer must still be 22.
  MEvent otherKind = gvgEvent(30, true, -60, 3600, -60, 3600);
  otherKind.eventType = 5;
  testsupport::insertRow(otherKind);
  testsupport::insertRow(gvgEvent(22, true, -60, 3600, -60, 7200));
  Data::EventDataWork().loadMasterData();
  EXPECT_EQ(22, GvgWork::getGvgEventId());
  EXPECT_TRUE(GvgWork::isEnableGvgEvent());
  EXPECT_EQ(22, FeatureServices::get().gvgEventId());
}

TEST_F(GvgStateTest, TheRunningBattleComesFromItsWindowAndItsAbsenceIsLogged) {
  testsupport::insertRow(battle(22, 1, -7200, -60));
  testsupport::insertRow(battle(22, 2, -60, 3600));
  testsupport::insertRow(battle(23, 3, -60, 3600));
  // Battle 1 ended 60 ago and battle 3 belongs to event 23, which leaves battle 2 as the open one
  // for event 22.
  EXPECT_EQ(2u, GvgWork::getEnableGvgBattleId(22));

  const size_t before = logged("Assert failed: 開催中のGvgEventIdがありません。");
  EXPECT_EQ(0u, GvgWork::getEnableGvgBattleId(99));
  EXPECT_EQ(before + 1, logged("Assert failed: 開催中のGvgEventIdがありません。"));

  // Battle rows for event 22 exist by now, but no event row is running to lead to them, so a
  // default row comes back.
  EXPECT_EQ(0, GvgWork::getEnableMGvgEvent().gvgBattleId) << "no running event yet";
  testsupport::insertRow(gvgEvent(22, true, -60, 3600, -60, 7200));
  const MGvgEvent running = GvgWork::getEnableMGvgEvent();
  EXPECT_EQ(22, running.eventId);
  EXPECT_EQ(2, running.gvgBattleId);
  EXPECT_EQ("battle 2", running.titleName);
}

TEST_F(GvgStateTest, ThePlaybacksStandImagesAreTheKeptAttacksCutinCharactersOnce) {
  auto line = [](int characterId, int poseType) {
    MSuperCooperationSkillSerif serif {};
    serif.characterId = characterId;
    serif.poseType = poseType;
    return serif;
  };
  Work::APIGvgBattleParam answer;
  answer.superCooperationSerifMap[2] = { line(7, 1), line(8, 2) };
  answer.superCooperationSerifMap[-1] = { line(7, 1), line(9, 1), line(0, 1) };  // the opponent's card
  GvgManager::sharedManager()->setApiGvgBattleParam(answer);
  std::vector<std::pair<int, int>> images;
  for (const auto& image : GvgFeature::collectStandImages()) {
    EXPECT_EQ(CCBPartsSCSkillEffect::kCostumeType, image.costumeType);
    images.emplace_back(image.characterId, image.poseType);
  }
  // Key -1 sorts before 2, so the opponent's lines give (7,1) and (9,1) first and character 0 is
  // dropped. Key 2 then repeats (7,1), which is skipped, and adds (8,2).
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 7, 1 }, { 9, 1 }, { 8, 2 } }), images) << "map order, each once";
}

}  // namespace
}  // namespace gvgtest
