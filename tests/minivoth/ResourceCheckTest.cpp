// @file Tests of the checks of missing room resources: the room, the deck slot and the scenes that show mini characters.
#include <vector>

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/GameDataManager.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

// Checks which missing characters, interiors and gimmicks MiniVothUtil asks for before a room or
// scene is shown. A test stores a hand-over record or table rows, marks some resources as
// downloaded, and then passes the three id lists, which the checks extend in place. Battle scenes
// also draw on collectors registered per scene number, which is state shared between tests. The
// numbers passed to checkNeedResources are scene ids that choose which of these sources is used.
class ResourceCheckTest : public MiniRoomTest {
 protected:
  void TearDown() override {
    // A null collector unregisters the scene, so a lambda set by one test is not called in the
    // next.
    for (int scene : { 6001, 6008, 15005, 16008 }) MiniVothUtil::registerBattleCharacterCollector(scene, nullptr);
    MiniRoomTest::TearDown();
  }
  static void store(const Data::MinivothGameData& record) {
    Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  }
  // Fills only the ids, in the nested form in which a room answer lists a deck with its equipped
  // items.
  static Work::MinivothDeck roomDeck(int minivothCharacterId, std::vector<int> itemIds = {}) {
    Work::MinivothDeck deck;
    deck.minivothCharacter.minivothCharacterId = minivothCharacterId;
    for (int id : itemIds) {
      Work::MinivothDeckItem equipped;
      equipped.minivothItemId = id;
      deck.minivothDeckItemList.push_back(equipped);
    }
    return deck;
  }
  static Work::MinivothInteriorPosition group(int positionType, std::vector<int> interiorIds) {
    Work::MinivothInteriorPosition placed;
    placed.positionType = positionType;
    for (int id : interiorIds) {
      Work::MinivothInterior interior;
      interior.minivothInteriorId = id;
      placed.interiorList.push_back(interior);
    }
    return placed;
  }

  // The lists start with -1 to show that a check appends and does not clear: the -1 has to be
  // still there afterwards, and a list that is only -1 means nothing was asked for.
  std::vector<int> interiors { -1 };
  std::vector<int> gimmicks { -1 };
  std::vector<int> characters { -1 };
};

TEST_F(ResourceCheckTest, TheRoomAsksForEachDecksCharacterAndForEveryGimmickOnce) {
  characterGimmick(5, 70);
  itemGimmick(8, 70);  // the same gimmick by an item
  interiorGimmick(300, 73);
  interiorGimmick(310, 74);  // a wall interior brings no gimmicks
  gimmick(70, 4001);
  gimmick(71, 1001);  // a walk, downloaded
  // Neither 71 nor 72 is tied to a character, item or interior; their category alone brings them
  // in. Gimmick 72 is expected in the result, and 71 is missing only because it is downloaded.
  gimmick(72, 500);  // a pose
  gimmickDownloaded(71);
  interiorDownloaded(301);
  Data::MinivothGameData record;
  record.roomGet.minivothDeckList = { roomDeck(5, { 8 }), roomDeck(5) };
  record.roomGet.interiorPositionList = { group(3, { 300, 301 }), group(1, { 310 }) };
  store(record);
  MiniVothUtil::checkNeedResourcesToRoom(interiors, gimmicks, characters);
  // Two decks hold character 5, and the id is listed twice: characters are not freed of duplicates
  // here, whereas gimmick 70, reached by character and by item, appears once.
  EXPECT_EQ((std::vector<int> { -1, 5, 5 }), characters);
  // Interior 301 is downloaded and drops out. The wall interior 310 is still asked for itself,
  // although its gimmick 74 is not.
  EXPECT_EQ((std::vector<int> { -1, 300, 310 }), interiors);
  EXPECT_EQ((std::vector<int> { -1, 70, 72, 73 }), gimmicks);
}

TEST_F(ResourceCheckTest, AVisitAlsoAsksForTheGimmicksItsAnswerUnlocks) {
  characterDownloaded(6);
  Data::MinivothGameData record;
  Work::MinivothDeck deck = roomDeck(6);
  // No table row links gimmick 80 to character 6, so it can only come from the list in the answer.
  // The visit check reads roomVisit, not roomGet.
  deck.minivothCharacter.minivothGimmickIdList = { 80 };
  record.roomVisit.minivothDeckList = { deck };
  store(record);
  MiniVothUtil::checkNeedResourcesToRoomForVisit(interiors, gimmicks, characters);
  EXPECT_EQ(std::vector<int> { -1 }, characters);
  EXPECT_EQ((std::vector<int> { -1, 80 }), gimmicks);
}

TEST_F(ResourceCheckTest, WithoutARoomRecordTheRoomChecksAddNothing) {
  MiniVothUtil::checkNeedResourcesToRoom(interiors, gimmicks, characters);
  MiniVothUtil::checkNeedResourcesForBoardUpdate(5, gimmicks);
  MiniVothUtil::checkNeedResourcesForInterior(300, interiors, gimmicks);
  EXPECT_EQ(std::vector<int> { -1 }, interiors);
  EXPECT_EQ(std::vector<int> { -1 }, gimmicks);
  EXPECT_EQ(std::vector<int> { -1 }, characters);
}

TEST_F(ResourceCheckTest, TheGachaAnimationAsksForItsCharactersAndPrizeGimmicks) {
  itemGimmick(8, 70);
  characterDownloaded(6);
  Data::GachaGameDataStruct gacha;
  gacha.minivothCharacterList.resize(2);
  gacha.minivothCharacterList[0].minivothCharacterId = 5;
  gacha.minivothCharacterList[1].minivothCharacterId = 6;
  // Item 8 is in two prizes, yet its gimmick 70 is asked for once. The 300 in the third prize adds
  // nothing to the interiors.
  gacha.minivothPrizeList = { { { 5 }, { 8 }, {} }, { { 5 }, { 8 }, {} }, { { 5 }, {}, { 300 } } };
  Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
  MiniVothUtil::checkNeedResources(4001, interiors, gimmicks, characters);
  EXPECT_EQ((std::vector<int> { -1, 5 }), characters);
  EXPECT_EQ((std::vector<int> { -1, 70 }), gimmicks);
  EXPECT_EQ(std::vector<int> { -1 }, interiors);
}

TEST_F(ResourceCheckTest, BattleScenesAskForTheLeaderAndWhatTheirFeatureCollects) {
  MiniVothUtil::checkNeedResources(6001, interiors, gimmicks, characters);  // no leader, no collector
  EXPECT_EQ(std::vector<int> { -1 }, characters);

  characterDownloaded(8);
  // Of the four collected ids only 7 remains: 0 and -1 are not character ids, and 8 is already
  // downloaded.
  MiniVothUtil::registerBattleCharacterCollector(6008, [] { return std::vector<int> { 7, 0, 8, -1 }; });
  MiniVothUtil::checkNeedResources(6008, interiors, gimmicks, characters);
  EXPECT_EQ((std::vector<int> { -1, 7 }), characters);

  // For these scene numbers even a registered collector adds nothing, so the 9 must never show up.
  // Each one is unregistered inside the loop because TearDown clears only its own four scenes.
  for (int scene : { 1000, 4000, 6002, 15000, 16007, 29999, 30001 }) {
    MiniVothUtil::registerBattleCharacterCollector(scene, [] { return std::vector<int> { 9 }; });
    MiniVothUtil::checkNeedResources(scene, interiors, gimmicks, characters);
    MiniVothUtil::registerBattleCharacterCollector(scene, nullptr);
  }
  EXPECT_EQ((std::vector<int> { -1, 7 }), characters);
  EXPECT_EQ(std::vector<int> { -1 }, gimmicks);
}

TEST_F(ResourceCheckTest, ThePvpPreparationAsksForThePlayersLeader) {
  deck(1, 5, 1, 0);
  deck(2, 6, 1, 1);
  MiniVothUtil::registerBattleCharacterCollector(6001, [] { return std::vector<int> { 7 }; });
  MiniVothUtil::checkNeedResources(6001, interiors, gimmicks, characters);
  // Character 6 comes from the deck with the leader flag, not from the first deck, and stands
  // before the collector's 7.
  EXPECT_EQ((std::vector<int> { -1, 6, 7 }), characters);
}

TEST_F(ResourceCheckTest, TheRoomSceneAsksForTheDeckSlotsCharacterAndGimmicks) {
  Data::MinivothGameData record;
  store(record);
  // The stored record has an empty deck slot, which is reported by an assertion and adds no
  // character.
  MiniVothUtil::checkNeedResources(30000, interiors, gimmicks, characters);
  EXPECT_EQ(1u, assertionsContaining("ミニヴォスデッキ情報が空です。"));
  EXPECT_EQ(std::vector<int> { -1 }, characters);

  itemGimmick(8, 90);
  unlockedGimmick(5, 85);
  MMinivothCharacterInteriorGimmick atInterior;
  atInterior.minivothCharacterId = 5;
  atInterior.minivothInteriorId = 300;
  atInterior.minivothGimmickId = 60;
  insertRow(atInterior);
  // Gimmick 85 is unlocked for the character but already present, so it is missing from the
  // result.
  gimmickDownloaded(85);
  record.deckInfo.deckNo = 1;
  record.deckInfo.charaInfo.mMinivothCharacter.minivothCharacterId = 5;
  record.deckInfo.subItemList.resize(1);
  record.deckInfo.subItemList[0].minivothItemId = 8;
  // The interior has to stand in the room for gimmick 60 to count, since that gimmick is tied to
  // character 5 and interior 300 together.
  record.roomGet.interiorPositionList = { group(3, { 300 }) };
  store(record);
  // Both ids are there beforehand: 90 is found again through item 8 and must not be doubled, and
  // 95 has no source in the tables but is kept.
  gimmicks = { 95, 90 };
  MiniVothUtil::checkNeedResources(30000, interiors, gimmicks, characters);
  EXPECT_EQ((std::vector<int> { -1, 5 }), characters);
  EXPECT_EQ((std::vector<int> { 60, 90, 95 }), gimmicks);  // the whole list sorted and freed of duplicates
}

}  // namespace
}  // namespace minivothtest
