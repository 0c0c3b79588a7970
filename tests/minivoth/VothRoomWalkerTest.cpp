// @file Tests of the room's walkers on a fixture room: decks, random steps at blocked edges, routes to gimmick masses, the dressing room, absent characters and the high-rarity rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsRoom.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMove.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInterior.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/ccb/scene/miniVoth/CCBSceneVothRoom.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "data/master/minivoth/MMinivothAbsent.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/Random.h"
#include "tests/minivoth/VothCharaTestKit.h"
#include "tests/minivoth/VothInteriorTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using namespace charakit;
using interiorkit::InteriorExtras;
using interiorkit::InteriorLayout;
using interiorkit::placement;
using U = MiniVothUtil;
using Move = CCBPartsVothMove;

constexpr int kRug = 20;     // 1 × 1 at (8, 8), no wall flags
constexpr int kBench = 12;   // 2 × 1 at (3, 4), a wall on its top side
constexpr int kBooth = 41;   // 1 × 1 at (13, 13), walls on every side
constexpr int kSofa = 40;    // 1 × 1 at (10, 5), mass code 12334 on the mass above it
constexpr int kCloset = 50;  // dressing room 1 × 1 at (12, 3), entered from the mass below it
constexpr int kAbsentChara = 8;
constexpr int kInteriorCategory = 3001;  // category type 4
constexpr int kDressCategory = 5001;     // category type 6
constexpr int kOtherCategory = 1;
constexpr int kHighRarityGimmick = 90;

// Packs a zero-based column and row into one mass number, which the tests take apart again with /
// 16 and % 16, so a row has to stay below 16. Masses are 30 units wide: cell(9, 5) is 149 and has
// its centre at (285, 165).
int cell(int column, int row) { return 16 * column + row; }
// Same packing, but for the one-based coordinates a placement uses. The sofa placed at (10, 5) has
// the tag 165 and covers cell(9, 4), number 148, so a tag must not be passed where a mass number
// is expected.
int tagOf(int x, int y) { return 16 * x + y; }

// Keeps the deck numbers of tapped walkers in the order they arrive; the interior callbacks are
// left empty because no test here looks at them.
class RoomListener : public CCBPartsRoomDelegate {
 public:
  void interiorClickCallback(TInteriorData) override {}
  void interiorLongTappedCallback(TInteriorData) override {}
  void interiorStatusChangeCallback(CCBPartsInteriorBase::eInteriorModeType) override {}
  void charaClickCallback(int deckNo) override { taps.push_back(deckNo); }
  std::vector<int> taps;
};

class VothRoomWalkerTest : public VothCharaFixture {
 protected:
  // Everything a room loads has to be on disk or in the master tables before a test creates one,
  // so the layouts, interiors, characters and gimmicks are all written here. The base class goes
  // first because it supplies m_files.
  void SetUp() override {
    VothCharaFixture::SetUp();
    // The random source is shared by the whole process. Resetting it here and in TearDown keeps
    // values scripted by one test out of the next.
    engine::Random::getInstance()->reset();
    engine::LogRecorder::getInstance()->setEcho(false);
    writeWalkerLayouts();
    writeLayout("CCBPartsMinivothCharaIdle_BR.ccbi");  // the poses facing into a dressing room
    writeLayout("CCBPartsMinivothCharaIdle_BL.ccbi");
    const testsupport::TempDir& dir = m_files->bundle();
    interiorkit::writeHolder(dir, "CCBPartsVothInterior.ccbi");
    interiorkit::writeHolder(dir, "CCBPartsVothInteriorWall.ccbi");
    interiorkit::writeRoom(dir, CCPoint(0, 500), CCPoint(250, 500));
    // Shared by the rug, booth, sofa and closet; what sets the last three apart comes from their
    // extras and, for the closet, from its type.
    const InteriorLayout plain { 1, 1, false, 1, true, false };
    writeInterior(kRug, plain, 1);
    writeInterior(kBench, { 2, 1, true, 2, true, false }, 1);
    InteriorExtras booth;
    booth.allWalls = true;
    writeInterior(kBooth, plain, 1, booth);
    InteriorExtras sofa;
    // The third value is the mass code. The route test expects gimmick 123 to play from it, the
    // first three digits of 12334.
    sofa.masses = { { 0, 15, 12334 } };
    writeInterior(kSofa, plain, 1, sofa);
    InteriorExtras closet;
    closet.masses = { { 0, -15, 11 } };
    // The type, not the layout, is what makes the room list this interior among its dressing
    // rooms.
    writeInterior(kCloset, plain, CCBPartsRoom::kDressingRoomType, closet);
    // A second character with resources, absent now.
    characterDownloaded(kChara);
    characterDownloaded(kAbsentChara);
    // The downloaded parts lists that make a character's resources present.
    for (int chara : { kChara, kAbsentChara }) {
      // Both characters get the text of the same list, each under the file name built from its own
      // id.
      m_files->writable().write("vothCharacter" + std::to_string(chara) + "PartsData.plist",
                                dir.read("vothCharacter7PartsData.plist"));
    }
    MMinivothAbsent absent;
    absent.minivothCharacterId = kAbsentChara;
    // The period is wide enough to contain the day of the run, because the absence tests do not
    // set a clock of their own.
    std::strcpy(absent.startDatetime, "2000-01-01T00:00:00");
    std::strcpy(absent.endDatetime, "2099-01-01T00:00:00");
    insertRow(absent);
    category(kInteriorCategory, 100);
    category(kDressCategory, 100);
    category(kOtherCategory, 100);
    MMinivothGimmick high;
    high.minivothGimmickId = kHighRarityGimmick;
    high.minivothGimmickCategoryId = kOtherCategory;
    high.gimmickRarityType = 31;
    // std::string::copy adds no terminator, and the limit of size - 1 keeps it from touching the
    // last byte of ccbiName.
    std::string("Idle").copy(high.ccbiName, sizeof high.ccbiName - 1);
    insertRow(high);
    gimmickDownloaded(kHighRarityGimmick);
  }
  // Undoes what a test may have left in process-wide objects: scripted random values, the tutorial
  // progress and the silenced log. The base class tears down last, the reverse of SetUp.
  void TearDown() override {
    engine::Random::getInstance()->reset();
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
    engine::LogRecorder::getInstance()->setEcho(true);
    VothCharaFixture::TearDown();
  }

  // Writes the two halves of an interior under one id, the layout file and the master row. The
  // row's position is fixed to the floor, so this helper can't make a wall interior.
  void writeInterior(int id, const InteriorLayout& layout, int type1, const InteriorExtras& extras = InteriorExtras {}) {
    interiorkit::writeBase(m_files->bundle(), "CCBPartsVothInterior" + std::to_string(id) + ".ccbi", layout, extras);
    MMinivothInterior row;
    row.minivothInteriorId = id;
    row.interiorPositionType = TInteriorData::kPositionFloor;
    row.interiorType1 = type1;
    insertRow(row);
  }

  // The own room with every fixture interior, and the scene's record of it.
  CCBPartsRoom* openRoom(bool mirroredCloset = false) {
    Data::MinivothGameData record;
    record.roomGet.interiorPositionList = {
      { TInteriorData::kPositionFloor,
        { placement(kRug, 8, 8, "u-20"), placement(kBench, 3, 4, "u-12"), placement(kBooth, 13, 13, "u-41"),
          placement(kSofa, 10, 5, "u-40"), placement(kCloset, 12, 3, "u-50", mirroredCloset) } },
    };
    // createFromCCB takes no arguments, so the record has to be in the game data before the room
    // is created. The same holds for decks: tests call deck() before openRoom().
    Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
    CCBPartsRoom* room = CCBPartsRoom::createFromCCB();
    // gtest's ASSERT macros need a void function, so this helper reports with EXPECT and returns
    // null; callers then stop with their own ASSERT.
    EXPECT_NE(nullptr, room);
    if (!room) return nullptr;
    room->setDelegate(&m_roomListener);
    m_scene->addChild(room);
    // Lets one frame run with the room in the scene, so that a test sees it after its first
    // update.
    testsupport::advanceFrames(1);
    return room;
  }

  // A walker of deck 1 standing on `at`, its gimmick map holding only `entry`.
  Move* walkerAt(CCBPartsRoom* room, int at, const TLotteryGimmick& entry, int deckNo = 1) {
    // Null when the deck has no walker. The helper moves the walker but doesn't stop its running
    // actions or timers, so tests that reuse a walker stop those first.
    Move* walker = room->getVothMoveFromIndex(deckNo);
    EXPECT_NE(nullptr, walker);
    if (!walker) return nullptr;
    room->setMoveVothMapNum(deckNo, at);
    // Emptying the map before adding the single entry makes the result of the next draw certain,
    // whatever the room had put in it.
    walker->getGimmickMap()->init();
    walker->getGimmickMap()->gimmickMap[entry.minivothGimmickCategoryId] = { entry };
    return walker;
  }

  // Decks 1 and 2 standing on (1, 1) and (5, 10), each with only the high-rarity gimmick to draw.
  CCBPartsRoom* openRoomWithTwoWalkers(Move** first, Move** second) {
    // The decks are registered before the room is opened, since the room builds its walkers from
    // them.
    deck(1, kChara);
    deck(2, kChara);
    CCBPartsRoom* room = openRoom();
    if (!room) return nullptr;
    // The last value is -1 because this gimmick is tied to no interior; the sofa tests put the
    // interior's tag there.
    const TLotteryGimmick high { kOtherCategory, kHighRarityGimmick, 0, 0, -1 };
    *first = walkerAt(room, cell(1, 1), high, 1);
    *second = walkerAt(room, cell(5, 10), high, 2);
    return room;
  }

  // Starts the lottery and steps to its draw (the first scripted value 0: five seconds).
  static void drawNow(Move* walker) {
    engine::Random::getInstance()->script({ 0 });
    walker->startGimmickRullet(false);
    // The additional 0.05 seconds carries the clock past the five-second mark, so the draw has
    // happened and its first effects can be checked on return.
    testsupport::advanceSeconds(5.05f);
  }

  // Finds a placed interior by its tag among the children of the map node. An absent tag or a
  // child of another class gives null, as dynamic_cast passes null through. Several tests
  // dereference the result at once, so they must ask for an interior that openRoom() has placed.
  CCBPartsInteriorBase* baseOf(CCBPartsRoom* room, int tag) {
    auto* holder = dynamic_cast<CCBPartsVothInterior*>(room->getMapNode()->getChildByTag(tag));
    return holder ? holder->getInteriorBase() : nullptr;
  }
  // Gives an empty string when there is no interior, no animation manager or no running timeline,
  // so a comparison fails with a readable message instead of a crash.
  std::string timelineOf(CCBPartsRoom* room, int tag) {
    CCBPartsInteriorBase* base = baseOf(room, tag);
    const char* name = base && base->getAnimationManager() ? base->getAnimationManager()->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }

  // The room is handed the address of this listener, so it is a member of the fixture, which
  // outlives the test body.
  RoomListener m_roomListener;
  testsupport::TouchSimulator m_finger;
};

TEST_F(VothRoomWalkerTest, DecksBecomeWalkersOnFreeMassesAndAnEditRebuildsThemInTheirDress) {
  deck(1, kChara);
  deck(3, kChara);
  deck(2, 99);  // no resources
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "キャラリソースがありません。deck->minivothCharacterId = 99"));
  EXPECT_EQ(nullptr, room->getVothMoveFromIndex(2));
  for (int slot : { 1, 3 }) {
    Move* walker = room->getVothMoveFromIndex(slot);
    ASSERT_NE(nullptr, walker) << slot;
    // The walker is a child of the map node under the tag base plus its deck number, which is how
    // its removal is checked further down.
    EXPECT_EQ(walker, room->getMapNode()->getChildByTag(CCBPartsRoom::kWalkerTagBase + slot));
    EXPECT_EQ(slot, walker->getVothMoveIndex());
    const int at = room->getVothMoveMapNumber(slot);
    EXPECT_EQ(0, room->getGrid().floorCell(at / 16, at % 16)) << "on a free mass";
    // A walker stands in the middle of its mass: in column 4 that is x = 30 * 4 + 15 = 135.
    EXPECT_FLOAT_EQ(30 * (at / 16) + 15, walker->getPositionX());
  }
  // Going forward from 1 skips slot 2, whose character 99 gave no walker. Going backward from 1
  // leads through the unused slots 5 and 4 and also stops at 3.
  EXPECT_EQ(3, room->getVothMoveIndex(1, true));
  EXPECT_EQ(3, room->getVothMoveIndex(1, false)) << "backward wraps past the empty slot";

  // The dress is put on the live walker, not into the deck, so finding it again after the edit
  // shows that the room kept it while the walker was deleted.
  room->getVothMoveFromIndex(1)->getVothChara()->setCostume(kCostume);
  room->setRoomMode(CCBPartsRoom::kRoomFloorEdit);
  EXPECT_TRUE(room->isWalkersDeleted());
  EXPECT_EQ(nullptr, room->getVothMoveFromIndex(1));
  room->setRoomMode(CCBPartsRoom::kRoomNormal);
  EXPECT_FALSE(room->isWalkersDeleted());
  // Leaving the edit mode creates new walkers. Pointers taken before the edit are stale, so the
  // walkers are fetched from the room again.
  ASSERT_NE(nullptr, room->getVothMoveFromIndex(1));
  ASSERT_NE(nullptr, room->getVothMoveFromIndex(3));
  EXPECT_EQ(kCostume, room->getVothMoveFromIndex(1)->getVothChara()->getCostume()) << "the saved dress comes back";

  Move* lost = room->getVothMoveFromIndex(3);
  // The map is 16 masses of 30 wide, so it ends at x = 480, and 600 would be column 20. The
  // step-end callback is called by hand and has to notice this, log the position and choose a mass
  // on the map.
  lost->setPosition(CCPoint(600, 15));
  room->vothMoveEndCallback(3, Move::kStatusReady);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("pos.x = 600.000000, pos.y = 15.000000"));
  EXPECT_LE(lost->getPositionX(), 480) << "put back on a free mass";
  const int back = room->getVothMoveMapNumber(3);
  EXPECT_EQ(0, room->getGrid().floorCell(back / 16, back % 16));

  room->deleteDeck(3);
  EXPECT_EQ(nullptr, room->getMapNode()->getChildByTag(CCBPartsRoom::kWalkerTagBase + 3));
  // Deck numbers run from 1 to 5; 9 is rejected with a log line.
  room->setDeck(9);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("iUserMinivothDeck.deckNo is invalid"));
}

TEST_F(VothRoomWalkerTest, RandomStepsCrossRugsButNotWallFlags) {
  deck(1, kChara);
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  Move* walker = room->getVothMoveFromIndex(1);
  ASSERT_NE(nullptr, walker);
  // Each case scripts its draws and compares the position after one step. Directions are 1 up, 2
  // down, 3 right and 4 left.
  struct Case {
    int from;
    std::vector<double> draws;  // indexes into the lottery of facing 3
    CCPoint reached;
    const char* what;
  };
  // The first walker starts at the centre (195, 225) and draws index 0, direction 3, so 30 to the
  // right gives (225, 225). The second starts at (75, 135): index 5 is direction 2, which would
  // lead to cell (2, 3) under the bench, and after the refusal index 0 is direction 3, giving
  // (105, 135).
  const Case cases[] = {
    { cell(6, 7), { 0 }, CCPoint(225, 225), "onto the rug at (7, 7)" },
    // Facing 3: the lottery [3,3,3,3,3,2,1,2,1,4]; 2 (down onto the bench's top wall) is
    // refused and leaves the list, then 3 is drawn.
    { cell(2, 4), { 5, 0 }, CCPoint(105, 135), "the bench's wall refuses the step down" },
  };
  // Without this the end of the first step could begin another one, and the position read
  // afterwards would no longer belong to the scripted draw.
  room->setSceneViewType([] { return 3; });  // a step end idles
  for (const Case& c : cases) {
    // Ends whatever the room or the previous case left running, before the walker is put on its
    // new mass.
    walker->stopAllActions();
    walker->idle(true);
    room->setMoveVothMapNum(1, c.from);
    // Scripted just before the start, so that the step's own lottery is what takes the values.
    engine::Random::getInstance()->script(c.draws);
    room->vothMoveStart(1);
    // A step takes 0.8 seconds; the wait ends just after it.
    testsupport::advanceSeconds(0.81f);
    EXPECT_FLOAT_EQ(c.reached.x, walker->getPositionX()) << c.what;
    EXPECT_FLOAT_EQ(c.reached.y, walker->getPositionY()) << c.what;
  }
}

TEST_F(VothRoomWalkerTest, FourBlockedDrawsIdleFromAStartAndRestartTheLotteryFromAStepEnd) {
  deck(1, kChara);
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  // Cell (12, 12) is the booth placed at (13, 13). With walls on all four sides, each direction
  // the lottery offers is refused.
  Move* walker = walkerAt(room, cell(12, 12), { kOtherCategory, kHighRarityGimmick, 0, 0, -1 });
  ASSERT_NE(nullptr, walker);
  room->vothMoveStart(1);
  EXPECT_EQ(Move::kStatusIdle, walker->getStatus());
  EXPECT_FALSE(walker->isMoving());

  // The lambda holds viewType by reference, so the later assignment changes what the room is told
  // without setting a new function.
  int viewType = 0;
  room->setSceneViewType([&viewType] { return viewType; });
  // The lottery is stopped first, so that finding it running afterwards proves the callback
  // started it.
  walker->stopGimmickRullet();
  room->vothMoveEndCallback(1, Move::kStatusReady);
  EXPECT_EQ(Move::kUpperLottery, walker->getUpperStatus()) << "the lottery restarts";
  EXPECT_FALSE(walker->isMoving());
  // Still in the booth: 30 * 12 + 15 = 375.
  EXPECT_FLOAT_EQ(375, walker->getPositionX());

  viewType = 3;
  // Takes the walker out of the idle status it has had since the first part; otherwise the check
  // below would pass even if the callback did nothing.
  walker->stockNextMoveDirection(U::kMoveUp, 0.3f);  // status 0
  walker->stopAllActions();
  room->vothMoveEndCallback(1, Move::kStatusReady);
  EXPECT_EQ(Move::kStatusIdle, walker->getStatus()) << "other view types idle";
}

TEST_F(VothRoomWalkerTest, ARouteGoesAroundTheSofaToItsMassAndPlaysTheMassGimmickUntilItsUseEnds) {
  deck(1, kChara);
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  const int sofa = tagOf(10, 5);
  // The use ends with the gimmick (status 7) or when the scene starts every walker again.
  const bool byGimmickEnd[] = { true, false };
  // Both rounds use the same room and walker, so the second one also shows that the sofa can be
  // taken again after it was given back.
  for (bool gimmickEnd : byGimmickEnd) {
    Move* walker = room->getVothMoveFromIndex(1);
    ASSERT_NE(nullptr, walker);
    // Stops timers and actions still running from the room's start or from the previous round,
    // which could otherwise draw or move during this one.
    walker->unscheduleAllSelectors();
    walker->stopAllActions();
    // The walker goes from cell (7, 2) to the sofa's mass at cell (9, 5), three up and two to the
    // right. Up column 7 and then along row 5 the way is free, while going along row 2 first would
    // lead up column 9 through the sofa.
    walker = walkerAt(room, cell(7, 2), { kInteriorCategory, 77, -1, 0, sofa });
    ASSERT_NE(nullptr, walker);
    walker->idle(true);
    drawNow(walker);
    // x first would cross the sofa's cell (9, 4): y first, then x.
    EXPECT_EQ((std::vector<int> { 1, 1, 1, 3, 3 }), room->getWalkerRoute(1));
    // The counter is already 1 because the first step begins together with the route.
    EXPECT_EQ(1, room->getWalkerRouteCounter(1));
    EXPECT_EQ(Move::kStatusRoute, walker->getStatus());
    // Five steps of 0.8 seconds and a small margin; the walker then stands at (30 * 9 + 15, 30 * 5
    // + 15).
    testsupport::advanceSeconds(5 * 0.8f + 0.05f);
    EXPECT_FLOAT_EQ(285, walker->getPositionX());
    EXPECT_FLOAT_EQ(165, walker->getPositionY());
    EXPECT_TRUE(room->getWalkerRoute(1).empty());
    EXPECT_EQ(Move::kStatusPlaying, walker->getStatus());
    EXPECT_EQ(Move::kUpperUsing, walker->getUpperStatus());
    EXPECT_EQ(123, walker->getVothChara()->getGimmickId()) << "the mass code 12334";
    EXPECT_EQ(sofa, room->getUsedInterior(1));
    // The sofa has room for one user, so its capacity falls from 1 to 0 while the walker is there
    // and must be back at 1 after either ending.
    EXPECT_EQ(0, baseOf(room, sofa)->getInteriorData().useCapacity);

    if (gimmickEnd) {
      // Called in place of the animation's own end, so the test doesn't depend on how long the
      // gimmick's timeline runs.
      walker->endAnimVothChara("stand", 123, true);
    } else {
      room->vothMoveStartAll();
    }
    // 0 means that the walker holds no interior.
    EXPECT_EQ(0, room->getUsedInterior(1)) << gimmickEnd;
    EXPECT_EQ(1, baseOf(room, sofa)->getInteriorData().useCapacity) << gimmickEnd;
    EXPECT_EQ(Move::kUpperLottery, walker->getUpperStatus()) << "a new lottery, " << gimmickEnd;
  }
}

TEST_F(VothRoomWalkerTest, AWalkerOnTheTargetOrTooFarAwayGoesBackToRandomSteps) {
  deck(1, kChara);
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  const int sofa = tagOf(10, 5);
  struct Case {
    int from;
    float seconds;
    const char* what;
  };
  // Cell (9, 5) is the mass the sofa sends its user to. From (0, 0) it lies nine columns and five
  // rows away, 14 steps, and the wait covers ten of them.
  const Case cases[] = {
    { cell(9, 5), 0.1f, "already on the target: an empty route" },
    { cell(0, 0), 10 * 0.8f + 0.05f, "fourteen steps away: back after ten" },
  };
  for (const Case& c : cases) {
    if (Move* running = room->getVothMoveFromIndex(1)) {
      running->unscheduleAllSelectors();
      running->stopAllActions();
    }
    Move* walker = walkerAt(room, c.from, { kInteriorCategory, 77, -1, 0, sofa });
    ASSERT_NE(nullptr, walker);
    walker->idle(true);
    drawNow(walker);
    testsupport::advanceSeconds(c.seconds);
    EXPECT_TRUE(room->getWalkerRoute(1).empty()) << c.what;
    EXPECT_NE(Move::kStatusPlaying, walker->getStatus()) << c.what;
    EXPECT_NE(Move::kUpperRoute, walker->getUpperStatus()) << c.what;
    // Neither walker got to use the sofa, so its one place must still be free.
    EXPECT_EQ(1, baseOf(room, sofa)->getInteriorData().useCapacity) << c.what;
    EXPECT_EQ(0, room->getUsedInterior(1)) << c.what;
  }
}

TEST_F(VothRoomWalkerTest, ADressChangeRunsItsFourStagesWithTheClosetsTimelines) {
  deck(1, kChara);
  // Holds what differs between a closet as placed and its mirror image: where the walker waits,
  // which way it turns and steps in, and which way it comes out.
  struct Case {
    bool mirrored;
    int from;      // the mass below the closet's entry
    CCPoint into;  // where the step of stage 12 ends
    int arrivalFacing;
    int outDirection;
  };
  // Mirrored, the entry mass is (px + dx − dy, py + dx + dy) and the walker steps in along −x.
  const Case cases[] = {
    { false, cell(11, 0), CCPoint(345, 75), U::kMoveUp, U::kMoveDown },
    { true, cell(12, 0), CCPoint(345, 45), U::kMoveLeft, U::kMoveRight },
  };
  for (const Case& c : cases) {
    // Mirroring is part of the placement, so each case needs a room of its own; the decks
    // registered above serve both.
    CCBPartsRoom* room = openRoom(c.mirrored);
    ASSERT_NE(nullptr, room);
    const int closet = tagOf(12, 3);
    ASSERT_EQ((std::vector<int> { closet }), room->getDressingRooms());
    Move* walker = walkerAt(room, c.from, { kDressCategory, 60, kCostume, 0, -1 });
    ASSERT_NE(nullptr, walker);
    drawNow(walker);
    EXPECT_EQ(closet, walker->getDressRoomTag());
    EXPECT_EQ((std::vector<int> { 1 }), room->getWalkerRoute(1)) << c.mirrored;
    // Slightly longer than one step. The next stages wait for the end of a pose, which the test
    // triggers by hand through endAnimVothChara.
    testsupport::advanceSeconds(0.85f);
    // Arrived at the entry: the closet is taken and opens.
    EXPECT_EQ(Move::kStatusDressArrive, walker->getStatus()) << c.mirrored;
    EXPECT_EQ(U::direction2Vector(c.arrivalFacing), walker->getVothChara()->getAnimVector()) << c.mirrored;
    // Taken on arrival, before the walker steps in, and given back in the last stage.
    EXPECT_EQ(0, baseOf(room, closet)->getInteriorData().useCapacity);
    EXPECT_EQ("in", timelineOf(room, closet));

    walker->endAnimVothChara("stand", 1, true);  // the pose ends: 12, into the closet
    testsupport::advanceSeconds(0.85f);
    EXPECT_FLOAT_EQ(c.into.x, walker->getPositionX()) << c.mirrored;
    EXPECT_FLOAT_EQ(c.into.y, walker->getPositionY()) << c.mirrored;
    EXPECT_EQ(Move::kStatusDressChange, walker->getStatus()) << "13 handled: the walker waits in the closet";
    // The walker is hidden while it is in the closet, and the new dress is put on before it is
    // shown again.
    EXPECT_FALSE(walker->isVisible());
    EXPECT_EQ("out", timelineOf(room, closet));

    walker->endAnimVothChara("stand", 1, true);  // 14: changed and shown
    EXPECT_EQ(kCostume, walker->getVothChara()->getCostume());
    EXPECT_TRUE(walker->isVisible());
    EXPECT_EQ(Move::kStatusDressOut, walker->getStatus());
    EXPECT_EQ("in", timelineOf(room, closet));

    // The last stage starts a new lottery, so the map is given a dress entry again beforehand.
    walker->getGimmickMap()->gimmickMap[kDressCategory] = { { kDressCategory, 60, kCostume, 0, -1 } };
    walker->endAnimVothChara("stand", 1, true);  // 15: out again
    auto* holder = dynamic_cast<CCBPartsVothInterior*>(room->getMapNode()->getChildByTag(closet));
    ASSERT_NE(nullptr, holder);
    EXPECT_TRUE(holder->isOutAnimation()) << "out2 runs";
    EXPECT_EQ(1, baseOf(room, closet)->getInteriorData().useCapacity) << "given back";
    EXPECT_EQ(Move::kStatusWalk, walker->getStatus());
    // The walker leaves the way it came: in by up means out by down, in by left means out by
    // right.
    EXPECT_EQ(c.outDirection, walker->getDirection()) << c.mirrored;
    EXPECT_EQ(Move::kUpperLottery, walker->getUpperStatus());
    // Takes the first room out of the scene before the second is opened, so that the two don't run
    // side by side.
    room->removeFromParentAndCleanup(true);
  }
}

TEST_F(VothRoomWalkerTest, AnAbsentCharacterReservesItsMassAndTheOtherWalkerLeavesIt) {
  // In the player's own room an absence takes effect once the tutorial is complete, so the
  // progress is set before the room is created.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey,
                                                       Work::VothTutorialWork::kProgressComplete);
  deck(1, kChara);
  deck(2, kAbsentChara);
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  Move* present = room->getVothMoveFromIndex(1);
  Move* absent = room->getVothMoveFromIndex(2);
  ASSERT_NE(nullptr, present);
  ASSERT_NE(nullptr, absent);
  EXPECT_TRUE(absent->isAbsent());
  const int mass = room->getVothMoveMapNumber(2);
  const int column = mass / 16;
  const int row = mass % 16;
  // The mass is marked in the floor grid as an interior's would be, which keeps the other walkers'
  // steps and placements away from it.
  EXPECT_EQ(VothRoomGrid::kOccupiedCode, room->getGrid().floorCell(column, row));
  const CCPoint centre(30 * column + 15, 30 * row + 15);
  for (int direction : { U::kMoveUp, U::kMoveDown, U::kMoveRight, U::kMoveLeft }) {
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    // An edge is keyed by its direction and its midpoint, 15 from the centre of the mass. For cell
    // (5, 5), centred at (165, 165), the upper edge is at (165, 180) and the right one at (180,
    // 165).
    const int key = direction == U::kMoveUp     ? VothRoomGrid::edgeKey(1, x, y + 15)
                    : direction == U::kMoveDown ? VothRoomGrid::edgeKey(2, x, y - 15)
                    : direction == U::kMoveRight ? VothRoomGrid::edgeKey(3, x + 15, y)
                                                 : VothRoomGrid::edgeKey(4, x - 15, y);
    EXPECT_TRUE(room->getGrid().hasEdge(key)) << direction;
  }
  EXPECT_EQ(0u, std::count(room->getFreeMasses().begin(), room->getFreeMasses().end(), mass));

  // Forces the overlap that normal walking prevents; the floor sort is where the room resolves it
  // by moving the present walker.
  present->setPosition(centre);
  room->sortZorderFloor();
  EXPECT_NE(mass, room->getVothMoveMapNumber(1)) << "moved off the absent character's mass";
  EXPECT_EQ(0, room->getGrid().floorCell(room->getVothMoveMapNumber(1) / 16, room->getVothMoveMapNumber(1) % 16));

  // Deleting the deck has to release both the cell and its edges, or the mass would stay blocked
  // with nobody on it.
  room->deleteDeck(2);
  EXPECT_EQ(0, room->getGrid().floorCell(column, row));
  EXPECT_FALSE(room->getGrid().hasEdge(VothRoomGrid::edgeKey(1, static_cast<int>(centre.x), static_cast<int>(centre.y) + 15)));
}

TEST_F(VothRoomWalkerTest, OneHighRarityGimmickAtATimeUntilItEndsOrAWalkerIsTapped) {
  Move* first = nullptr;
  Move* second = nullptr;
  CCBPartsRoom* room = openRoomWithTwoWalkers(&first, &second);
  ASSERT_NE(nullptr, room);
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  drawNow(first);
  EXPECT_EQ(Move::kStatusPlaying, first->getStatus());
  EXPECT_TRUE(room->getGimmickPlayRule().isHighRarityPlaying());
  // The second walker draws the same gimmick, the single entry in its map, but the rule is still
  // held by the first walker, whose gimmick hasn't been ended.
  drawNow(second);
  EXPECT_NE(Move::kStatusPlaying, second->getStatus()) << "refused while the first plays";

  first->endAnimVothChara("stand", kHighRarityGimmick, true);
  EXPECT_FALSE(room->getGimmickPlayRule().isHighRarityPlaying()) << "its end (status 7) frees the rule";

  // This call does more than ask: when it returns true for a high-rarity gimmick it also claims
  // the rule, as the check after the disabled tap shows. It sets up the state that the tap is to
  // release.
  EXPECT_TRUE(room->getGimmickPlayRule().checkGimmickPlayable(kHighRarityGimmick));
  // With taps disabled, a touch must neither reach the listener nor release the rule.
  room->setAllCharaTapEnabled(false);
  m_finger.tap(second->getCharaButton());
  EXPECT_TRUE(m_roomListener.taps.empty()) << "taps off";
  EXPECT_TRUE(room->getGimmickPlayRule().isHighRarityPlaying());
  room->setAllCharaTapEnabled(true);
  m_finger.tap(second->getCharaButton());
  EXPECT_FALSE(room->getGimmickPlayRule().isHighRarityPlaying()) << "a tap frees it too";
  // Just the second tap was reported, with the deck number of the tapped walker.
  EXPECT_EQ((std::vector<int> { 2 }), m_roomListener.taps);
}

TEST_F(VothRoomWalkerTest, IdlingAllShowsOnlyTheSelectedWalkerAndStopsTheLotteriesUntilTheyStartAgain) {
  Move* selected = nullptr;
  Move* other = nullptr;
  CCBPartsRoom* room = openRoomWithTwoWalkers(&selected, &other);
  ASSERT_NE(nullptr, room);
  ASSERT_NE(nullptr, selected);
  ASSERT_NE(nullptr, other);
  selected->startGimmickRullet(false);
  other->startGimmickRullet(false);
  // Deck 1 is the selected one and stays visible; the flag asks for the others to be hidden.
  room->vothMoveIdleAll(1, true);
  EXPECT_TRUE(selected->isVisible());
  // The two waits, 0.45 and then 0.1 seconds, lie on either side of the half-second mark.
  testsupport::advanceSeconds(0.45f);
  EXPECT_TRUE(other->isVisible()) << "hidden only after half a second";
  testsupport::advanceSeconds(0.1f);
  EXPECT_FALSE(other->isVisible());
  // Well beyond the five seconds after which a scripted lottery draws, to give a lottery left
  // running the time to show itself.
  testsupport::advanceSeconds(9.0f);
  for (Move* walker : { selected, other }) {
    EXPECT_EQ(Move::kStatusIdle, walker->getStatus()) << "no draw after the idle";
    EXPECT_FALSE(walker->isMoving());
  }

  room->vothMoveStartAll();
  for (Move* walker : { selected, other }) {
    EXPECT_EQ(CCBPartsVothMove::kUpperLottery, walker->getUpperStatus()) << "a fresh lottery";
  }
  // Shorter than a step of 0.8 seconds, so both walkers are caught while moving.
  testsupport::advanceSeconds(0.35f);
  EXPECT_TRUE(selected->isMoving() && other->isMoving()) << "both walk again";
  EXPECT_TRUE(other->isVisible()) << "a start shows a hidden walker";
  room->setAllCharaTapEnabled(false);
  room->vothMoveStart(9);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("vothMoveStart index is 1 ~ 5"));
}

TEST_F(VothRoomWalkerTest, AVisitedRoomsDecksWalkAndTheirAbsentCharacterStaysOnItsMass) {
  // openRoom() describes the player's own room, so the visit builds its record here, with the
  // decks inside it instead of registered through deck().
  Data::MinivothGameData record;
  record.roomVisit.targetUserId = 999;
  Work::MinivothDeck present;
  present.deckNo = 1;
  present.minivothCharacter.minivothCharacterId = kChara;
  // Copied from the first deck, then changed in its number and character.
  Work::MinivothDeck away = present;
  away.deckNo = 4;
  away.minivothCharacter.minivothCharacterId = kAbsentChara;
  record.roomVisit.minivothDeckList = { present, away };
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  manager->setMinivothGameData(&record);
  // The flag has to be set before the room is created, and is cleared after the first frame so
  // that later tests open the player's own room.
  manager->m_minivothVisitFlag = true;
  CCBPartsRoom* room = CCBPartsRoom::createFromCCB();
  ASSERT_NE(nullptr, room);
  m_scene->addChild(room);
  testsupport::advanceFrames(1);
  manager->m_minivothVisitFlag = false;
  ASSERT_NE(nullptr, room->getVothMoveFromIndex(1));
  ASSERT_NE(nullptr, room->getVothMoveFromIndex(4));
  EXPECT_FALSE(room->getVothMoveFromIndex(1)->isAbsent());
  EXPECT_TRUE(room->getVothMoveFromIndex(4)->isAbsent()) << "a visit shows absences whatever the tutorial";
  const int mass = room->getVothMoveMapNumber(4);
  EXPECT_EQ(VothRoomGrid::kOccupiedCode, room->getGrid().floorCell(mass / 16, mass % 16));
  // Asks the absent walker to start directly, then waits longer than one step would take.
  room->vothMoveStart(4);
  testsupport::advanceSeconds(0.9f);
  EXPECT_EQ(mass, room->getVothMoveMapNumber(4)) << "an absent character never walks";
}

// The room scene around the fixture room (its scroll view's container) with its tutorial node,
// and the tutorial overlay with the room's entry and absence page sets.
CCBSceneVothRoom* openRoomScene(const testsupport::TempDir& bundle) {
  // The scroll view's container is filled from the CCBPartsRoom layout written in SetUp, so
  // loading the scene also creates the room inside it. The member names tie the nodes to the
  // scene's fields.
  LayoutNode view("CCBPartsScrollTemplateView");
  view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).contentSize(320, 480).propCCBFile("container", "CCBPartsRoom");
  LayoutNode tutorialNode("CCNode");
  tutorialNode.member("ccbNodeTutorial_", kCCBTargetTypeDocumentRoot);
  LayoutNode screen(CCBSceneVothRoom::kLayout);
  LayoutBuilder().root(screen.contentSize(320, 480).child(view).child(tutorialNode)).writeTo(bundle, "CCBSceneVothRoom.ccbi");
  LayoutBuilder overlay;
  // The overlay gets each timeline with a length of 0.1 seconds.
  for (const char* timeline : { "show", "hide", "TextFadeOut", "TextFadeIn" }) overlay.sequence(timeline, 0.1f);
  overlay.root(LayoutNode("CCBPartsSimpleTutorial")).writeTo(bundle, "CCBPartsSimpleTutorial.ccbi");
  // One page with a one-letter message is enough, since the tests count overlays and don't read
  // their text.
  const std::string page = "<array><dict><key>message</key><string>p</string></dict></array>";
  bundle.write("simpleTutorial.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>minivoth_enter</key>" + page + "<key>minivoth_absent</key>" + page +
                                       "</dict></plist>\n");
  // Returns null when the loaded node isn't the expected scene; the callers check for that.
  auto* scene = dynamic_cast<CCBSceneVothRoom*>(Util::loadCustomParts(CCBSceneVothRoom::kLayout,
                                                                      CCBSceneVothRoomBuilderLoader::loader()));
  if (!scene) return nullptr;
  CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
  testsupport::advanceFrames(1);
  return scene;
}

TEST_F(VothRoomWalkerTest, TheRoomTutorialStandsCharacterOneOnItsCell) {
  // Set before the scene is opened, because the scene decides on its tutorial from the stored
  // progress.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 31);
  deck(1, kChara);
  deck(2, kChara);
  // Called for its side effect: it leaves the room record in the game data. The room it returns is
  // removed at once, so that the one inside the scene is the room under test.
  openRoom()->removeFromParent();  // the scene's record of the room
  CCBSceneVothRoom* scene = openRoomScene(m_files->bundle());
  ASSERT_NE(nullptr, scene);
  CCBPartsRoom* room = scene->getRoom();
  ASSERT_NE(nullptr, room);
  // 150 = 16 * 9 + 6, so column 9 and row 6, with the centre at (285, 195).
  EXPECT_EQ(150, room->getVothMoveMapNumber(1));
  EXPECT_EQ(1, scene->getSelectedCharacterIndex());
  EXPECT_EQ(1u, scene->getTutorialNode()->getChildrenCount()) << "set 12";
  scene->removeFromParent();
}

TEST_F(VothRoomWalkerTest, TheFirstAbsentCharacterShowsItsPagesOnce) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 1000);
  // Starts as a player who hasn't seen the pages yet; the scene itself sets the flag when it shows
  // them.
  defaults->setBoolForKey(CCBSceneVothRoom::kFirstAbsentKey, false);
  deck(1, kChara);
  deck(2, kAbsentChara);
  openRoom()->removeFromParent();
  // Each value is the number of overlays expected: one when the scene is first opened, none when
  // it is opened again with the flag set.
  for (size_t shown : { 1u, 0u }) {
    SCOPED_TRACE(shown);
    CCBSceneVothRoom* scene = openRoomScene(m_files->bundle());
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(shown, scene->getTutorialNode()->getChildrenCount());
    EXPECT_TRUE(defaults->getBoolForKey(CCBSceneVothRoom::kFirstAbsentKey, false));
    scene->removeFromParent();
    // Lets a frame pass after the removal, before the next scene is opened.
    testsupport::advanceFrames(1);
  }
  // TearDown resets the tutorial progress but not this flag, so the test restores it itself.
  defaults->setBoolForKey(CCBSceneVothRoom::kFirstAbsentKey, false);
}

}  // namespace
}  // namespace minivothtest
