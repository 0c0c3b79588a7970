// @file Tests of the gimmick rules: costume conditions, weighted and uniform draws, building a character's gimmick table.
#include <vector>

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/platform/Random.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

class GimmickLotteryTest : public MiniRoomTest {
 protected:
  void TearDown() override {
    engine::Random::getInstance()->reset();
    MiniRoomTest::TearDown();
  }
  static size_t countOf(const GimmickListMap& map, int categoryId) {
    const auto found = map.gimmickMap.find(categoryId);
    return found == map.gimmickMap.end() ? 0 : found->second.size();
  }
};

TEST_F(GimmickLotteryTest, CostumeConditionsByTargetType) {
  // Costume 500 allows gimmicks 3 and 6 and is excluded from the plain ones; costume 501 has no rows.
  for (int type = 1; type <= 8; ++type) gimmick(type, 1001, type);
  for (int allowed : { 3, 6 }) {
    MMinivothCostumeGimmick row;
    row.costumeGimmickType = 1;
    row.costumeMinivothItemId = 500;
    row.minivothGimmickId = allowed;
    insertRow(row);
  }
  MMinivothGimmickExclusionCostume exclusion;
  exclusion.costumeGimmickType = 1;
  exclusion.costumeMinivothItemId = 500;
  insertRow(exclusion);
  struct Case {
    int costume;
    std::vector<bool> enabled;  // target types 1 to 8
  };
  const Case cases[] = {
    { 0, { true, true, false, true, false, true, true, false } },
    { 500, { true, false, true, false, false, true, false, true } },
    { 501, { true, false, false, true, false, false, true, true } },
  };
  Data::MiniVothDataWork room;
  for (const Case& c : cases) {
    for (int type = 1; type <= 8; ++type) {
      MMinivothGimmick row;
      ASSERT_TRUE(room.getMMinivothGimmick(type, &row));
      EXPECT_EQ(c.enabled[type - 1], MiniVothUtil::isCostumeGimmickEnable(&row, c.costume))
          << "costume " << c.costume << " type " << type;
    }
  }
  EXPECT_FALSE(MiniVothUtil::isCostumeGimmickEnable(nullptr, 0));
}

TEST_F(GimmickLotteryTest, WeightedDrawsGiveTheFirstKeyItsWeightPlusOne) {
  const std::vector<MiniVothUtil::KeyProbability> weights = { { 11, 5 }, { 22, 5 } };
  for (int r = 0; r <= 10; ++r) EXPECT_EQ(r >= 5 ? 11 : 22, MiniVothUtil::pickByProbability(weights, r)) << r;

  // The draw is Util::createRand(0, 10) on the game's seeded generator.
  Util::resetRandomSeed(7);
  const int r = Util::createRand(0, 10);
  Util::resetRandomSeed(7);
  EXPECT_EQ(MiniVothUtil::pickByProbability(weights, r), MiniVothUtil::lotteryRandByProbability(weights));

  EXPECT_EQ(0, MiniVothUtil::lotteryRandByProbability({}));
  EXPECT_EQ(1u, assertionsContaining("keyProbabilityList is empty"));
  EXPECT_EQ(7, MiniVothUtil::pickByProbability({ { 7, 1 }, { 8, 1 } }, -1));
  EXPECT_EQ(1u, assertionsContaining("当たりなし"));
}

TEST_F(GimmickLotteryTest, UniformPicksComeFromThePlatformRandomSource) {
  category(1001, 10);
  GimmickListMap map;
  map.gimmickMap[1001] = { { 1001, 40, 0, 0, -1 }, { 1001, 41, 0, 0, -1 }, { 1001, 42, 0, 0, -1 } };
  engine::Random::getInstance()->script({ 4 });  // 4 mod 3
  TLotteryGimmick drawn;
  ASSERT_TRUE(MiniVothUtil::lotteryGimmick(&map, &drawn));
  EXPECT_EQ(41, drawn.minivothGimmickId);
  EXPECT_EQ(1001, map.lastCategoryId);

  // A category without a master row is never drawn; an empty table draws nothing.
  GimmickListMap unknown;
  unknown.gimmickMap[1002] = { { 1002, 50, 0, 0, -1 } };
  EXPECT_FALSE(MiniVothUtil::lotteryGimmick(&unknown, &drawn));
  GimmickListMap empty;
  EXPECT_FALSE(MiniVothUtil::lotteryGimmick(&empty, &drawn));

  // Dress changes: an empty 5001 vector answers false and leaves the result alone.
  GimmickListMap dress;
  dress.gimmickMap[5001] = {};
  TLotteryGimmick untouched { 9, 9, 9, 9, 9 };
  EXPECT_FALSE(MiniVothUtil::forceLotteryDressChangeGimmick(&dress, &untouched));
  EXPECT_EQ(9, untouched.minivothGimmickId);
  EXPECT_EQ(0, dress.lastCategoryId);
  dress.gimmickMap[5001] = { { 5001, 60, 0, 0, -1 }, { 5001, 61, 0, 0, -1 } };
  engine::Random::getInstance()->script({ 1 });
  ASSERT_TRUE(MiniVothUtil::forceLotteryDressChangeGimmick(&dress, &untouched));
  EXPECT_EQ(61, untouched.minivothGimmickId);
  EXPECT_EQ(5001, dress.lastCategoryId);
}

TEST_F(GimmickLotteryTest, ItemGimmicksAreDrawnByTheirItemsRate) {
  const std::vector<TLotteryGimmick> list = { { 1001, 1, 0, 50, -1 }, { 4001, 3, 8, 10, -1 }, { 4001, 2, 7, 0, -1 } };
  TLotteryGimmick drawn;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(MiniVothUtil::lotteryItemGimmick(list, &drawn));
    // The walk entry is no candidate; the first item entry takes every r of 0 to 10.
    EXPECT_EQ(3, drawn.minivothGimmickId);
  }
  EXPECT_FALSE(MiniVothUtil::lotteryItemGimmick({ { 1001, 1, 0, 50, -1 } }, &drawn));
}

TEST_F(GimmickLotteryTest, BuildingATableFromTheDeckTheFloorAndTheCharacter) {
  character(1, 1);
  character(2, 1);
  levelVoice(1, 1, 77);
  gimmick(10, 4001);  // brought by the costume
  gimmick(20, 3001);  // brought by the interior
  gimmick(30, 4001);  // brought by a held item
  gimmick(31, 1001);  // the character's own
  itemGimmick(500, 10);
  itemGimmick(600, 30);
  interiorGimmick(300, 20);
  characterGimmick(1, 31);
  characterGimmick(2, 31);
  const MMinivothItem costume = item(500, 0, 0, 0, 0, 2);
  const MMinivothItem held = item(600, 0, 0, 0, 0, 1, 25);

  Data::TVothDeckInfo deck = slot(1, {}, { costume, held }, { held });
  deck.charaInfo.mMinivothCharacter.minivothCharacterId = 1;
  deck.charaInfo.iUserMinivothCharacter.level = 1;
  Work::MinivothInteriorPosition floor;
  floor.positionType = 3;
  Work::MinivothInterior placed;
  placed.minivothInteriorId = 300;
  placed.positionX = 1;
  placed.positionY = 1;
  floor.interiorList.push_back(placed);
  placed.positionX = 2;
  placed.positionY = 3;
  floor.interiorList.push_back(placed);

  GimmickListMap map;
  MiniVothUtil::createEnableGimmickMap(&deck, 500, &map, &floor);
  EXPECT_EQ(std::vector<int> { 500 }, map.itemIdList);
  ASSERT_EQ(1u, countOf(map, 4001));  // the worn costume's gimmick is left out; the held item's twice in a row is once
  EXPECT_EQ(30, map.gimmickMap[4001][0].minivothGimmickId);
  EXPECT_EQ(600, map.gimmickMap[4001][0].minivothItemId);
  EXPECT_EQ(25, map.gimmickMap[4001][0].rate);
  ASSERT_EQ(2u, countOf(map, 3001));
  EXPECT_EQ(17, map.gimmickMap[3001][0].mapNumber);
  EXPECT_EQ(35, map.gimmickMap[3001][1].mapNumber);
  EXPECT_EQ(1u, countOf(map, 1001));
  ASSERT_EQ(1u, countOf(map, 2001));
  EXPECT_EQ(std::vector<int> { 77 }, map.voiceIdList);

  // Without a costume worn, the costume item's gimmick plays; without voices there is no voice entry.
  deck.charaInfo.mMinivothCharacter.minivothCharacterId = 2;
  MiniVothUtil::createEnableGimmickMap(&deck, 0, &map, &floor);
  EXPECT_EQ(2u, countOf(map, 4001));
  EXPECT_EQ(0u, countOf(map, 2001));
  EXPECT_TRUE(map.voiceIdList.empty());

  GimmickListMap untouched;
  MiniVothUtil::createEnableGimmickMap(&deck, 0, &untouched, nullptr);
  EXPECT_TRUE(untouched.gimmickMap.empty());
}

TEST_F(GimmickLotteryTest, AVisitedCharactersTableTakesItsItemsAndUnlocksFromTheVisit) {
  gimmick(30, 4001);
  gimmick(32, 1001);
  itemGimmick(600, 30);
  item(600, 0, 0, 0, 0, 1, 5);
  Work::MinivothDeck deck;
  deck.minivothCharacter.minivothCharacterId = 9;
  deck.minivothCharacter.minivothGimmickIdList = { 32 };
  Work::MinivothDeckItem equipped;
  equipped.minivothItemId = 600;
  deck.minivothDeckItemList = { equipped };
  Work::MinivothInteriorPosition floor;
  GimmickListMap map;
  MiniVothUtil::createEnableGimmickMapForVisit(&deck, 0, &map, &floor);
  EXPECT_EQ(1u, countOf(map, 4001));
  EXPECT_EQ(1u, countOf(map, 1001));
}

}  // namespace
}  // namespace minivothtest
