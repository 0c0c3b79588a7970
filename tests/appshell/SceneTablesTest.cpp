// @file The scene tables: lookups by id and by layout name, duplicate rows, unknown ids, loaders by class.
#include <cstring>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "engine/layout/CCLayerLoader.h"
#include "tests/appshell/AppShellTest.h"

namespace appshelltest {
namespace {

// Checks the fixed scene tables behind SceneConst, which answer by scene id with name, flags,
// group, layout and loader, and by layout name with the id. The lookups work only between create
// and destroy, so the tests start with tables already built and the last ones take them down.
// Loaders are not part of the tables: a row gives a class name, and the registry is asked for it.
class SceneTablesTest : public AppShellTest {
 protected:
  SceneConst* tables() const { return SceneConst::getInstance(); }
};

// Adding or removing a row means changing these counts. The difference of 3 matches the ids -1, 0
// and 90015, which have no layout in the tests below.
TEST_F(SceneTablesTest, TablesHoldEveryRowInTheirFixedOrder) {
  EXPECT_EQ(188u, SceneConst::sceneDataCount());
  EXPECT_EQ(185u, SceneConst::sceneCcbDataCount());
}

// The samples include rows whose layout and class differ: 2350 reads CCBSceneCardSelect with a
// class of its own. Id -1 is a real row named "None", unlike -2, which is unknown.
TEST_F(SceneTablesTest, RowsByIdCarryNameTallFlagGroupAndLayout) {
  struct Row {
    int id;
    const char* name;
    bool tall;
    int group;
    const char* layout;
    const char* className;
  };
  const Row rows[] = {
    { -1, "None", false, 0, nullptr, nullptr },
    { 1, "Drama", true, 0, "CCBSceneDrama", "CCBSceneDrama" },
    { 2, "Title", false, 20, "CCBSceneTitle", "CCBSceneTitle" },
    { 150, "NovelScript", true, 6, "CCBSceneNovelScript", "CCBSceneNovelScript" },
    { 1000, "Mypage", true, 1, "CCBSceneMypage", "CCBSceneMypage" },
    { 1003, "MyData", true, 24, "CCBSceneMyData", "CCBSceneMyData" },
    { 2350, "PvpSeasonCardSelect", true, 13, "CCBSceneCardSelect", "CCBScenePvpSeasonCardSelect" },
    { 6008, "PvpBattleAnimeZv", false, 5, "CCBScenePvpBattleAnime", "CCBScenePvpBattleAnimeZv" },
    { 7000, "QuestBattleZv", false, 4, "CCBSceneQuestBattleZv", "CCBSceneQuestBattleZv" },
    { 10200, "ItemList", true, 10, "CCBSceneItemList", "Zorvik::CCB::Scene::CCBSceneItemList" },
    { 14008, "RaidDeckForm", true, 22, "CCBSceneRaidDeckForm", "CCBSceneRaidDeckForm" },
    { 15005, "WishBattleAnimeZv", false, 33, "CCBSceneWishBattleAnime", "CCBSceneWishBattleAnimeZv" },
    { 31000, "Warehouse", true, 2, "CCBSceneWarehouse", "CCBSceneWarehouse" },
    { 90008, "SSCharaFileCheckDebug", false, 3, "CCBSceneSSCharaFileCheckDebug", "CCBSceneSSCharaFileCheckDebug" },
    { 90015, "RaidBossDebug", true, 0, nullptr, nullptr },
    { 90018, "SelectLoginDebug", false, 0, "CCBSceneSelectLoginDebug", "CCBSceneSelectLoginDebug" },
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_STREQ(row.name, tables()->getSceneName(row.id));
    EXPECT_EQ(row.tall, tables()->getSceneEnable4inch(row.id));
    EXPECT_FALSE(tables()->getSceneEnableLoadUti(row.id));
    EXPECT_EQ(row.group, tables()->getSceneGameDataGroup(row.id));
    // EXPECT_STREQ takes null pointers and treats null as equal only to null, so the rows without
    // a layout need no separate branch.
    EXPECT_STREQ(row.layout, tables()->getCcbName(row.id));
    EXPECT_STREQ(row.className, tables()->getCcbLoaderClassName(row.id));
  }
  // Asking for the layout of a known row that has none, such as 90015, must not count as an error.
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
}

TEST_F(SceneTablesTest, TheSplashHasNoLayoutAndCountsAsTall) {
  EXPECT_EQ(nullptr, tables()->getCcbName(0));
  EXPECT_EQ(nullptr, tables()->getCcbLoaderCreateFunc(0));
  EXPECT_TRUE(tables()->getSceneEnable4inch(0));
  EXPECT_STREQ("Splash", tables()->getSceneName(0));
}

// A layout name or a loader class name both lead to 6008. CCBSceneCardSelect is used by 2303 and
// 2350, and 2303 is returned. The match is case-sensitive, and null or an unknown name gives -1.
TEST_F(SceneTablesTest, LayoutNamesLeadBackToTheFirstRowThatUsesThem) {
  EXPECT_EQ(6008, SceneConst::getSceneIdFromCcbName("CCBScenePvpBattleAnimeZv"));
  EXPECT_EQ(6008, SceneConst::getSceneIdFromCcbName("CCBScenePvpBattleAnime"));
  EXPECT_EQ(2303, SceneConst::getSceneIdFromCcbName("CCBSceneCardSelect"));
  EXPECT_EQ(2, SceneConst::getSceneIdFromCcbName("CCBSceneTitle"));
  EXPECT_EQ(-1, SceneConst::getSceneIdFromCcbName("nothing"));
  EXPECT_EQ(-1, SceneConst::getSceneIdFromCcbName("ccbscenetitle"));
  EXPECT_EQ(-1, SceneConst::getSceneIdFromCcbName(nullptr));
}

TEST_F(SceneTablesTest, UnknownIdsLogAndAnswerNeutralValues) {
  for (int id : { 3, 99999, 100000, -2 }) {
    SCOPED_TRACE(id);
    // The log is emptied for each id, so the count below covers one round of lookups.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(nullptr, tables()->getSceneName(id));
    EXPECT_FALSE(tables()->getSceneEnable4inch(id));
    EXPECT_FALSE(tables()->getSceneEnableLoadUti(id));
    EXPECT_EQ(0, tables()->getSceneGameDataGroup(id));
    EXPECT_EQ(nullptr, tables()->getCcbName(id));
    EXPECT_EQ(nullptr, tables()->getCcbLoaderCreateFunc(id));
    // Six lookups are made but only four messages are expected, so two of them answer without
    // logging.
    EXPECT_EQ(4u, assertionsContaining("不正なシーンID"));
  }
}

// getInstance still makes an object here, but it logs and leaves the tables unbuilt; create has to
// be called separately.
TEST_F(SceneTablesTest, ReachingTheTablesBeforeStartUpLogs) {
  SceneConst::destroyInstance();
  SceneConst* made = SceneConst::getInstance();
  EXPECT_EQ(1u, assertionsContaining("未生成だよ"));
  EXPECT_FALSE(made->isCreated());
}

// The registry is asked at every lookup, so the answer for 2303 follows add and remove at once,
// with no rebuild of the tables.
TEST_F(SceneTablesTest, LoadersAreFoundByTheClassTheRowNames) {
  // The card selection (2303) names its own class, which no feature registers yet.
  EXPECT_EQ(nullptr, tables()->getCcbLoaderCreateFunc(2303));
  SceneLoaderRegistry::add<CCLayerLoader>("CCBSceneCardSelect");
  EXPECT_NE(nullptr, tables()->getCcbLoaderCreateFunc(2303));
  // The guild-battle playback's row names its class, which its feature registers.
  EXPECT_NE(nullptr, tables()->getCcbLoaderCreateFunc(16008));
  // Also the clean-up, as this fixture does not track registered names.
  SceneLoaderRegistry::remove("CCBSceneCardSelect");
  EXPECT_EQ(nullptr, tables()->getCcbLoaderCreateFunc(2303));
}

// destroy empties the tables but keeps the object, so the same instance answers null for scene 2
// until create fills it again.
TEST_F(SceneTablesTest, DestroyForgetsTheIndex) {
  tables()->destroy();
  EXPECT_FALSE(tables()->isCreated());
  EXPECT_EQ(nullptr, tables()->getSceneName(2));
  tables()->create();
  EXPECT_STREQ("Title", tables()->getSceneName(2));
}

}  // namespace
}  // namespace appshelltest
