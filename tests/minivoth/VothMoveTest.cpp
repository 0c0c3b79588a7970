// @file Tests of the walking mini character: steps, turns, the gimmick lottery's timing, absent characters and load failures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothMove.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "engine/platform/Random.h"
#include "tests/minivoth/VothCharaTestKit.h"

namespace minivothtest {
namespace {

using namespace charakit;
using U = MiniVothUtil;

// Keeps the walker's callbacks in the order they arrive, so that a test can compare the whole list
// and also catch a report that comes twice or too early.
class MoveListener : public CCBPartsVothMoveDelegate {
 public:
  void charaClicked(int slot) override { clicks.push_back(slot); }
  // Pairs the slot with the end status. The slot is 3 in these tests because walker() sets that
  // index, and a plain step ends with status 0.
  void vothMoveEndCallback(int slot, int status) override { ends.emplace_back(slot, status); }
  std::vector<int> clicks;
  std::vector<std::pair<int, int>> ends;
};

class VothMoveTest : public VothCharaFixture {
 protected:
  void SetUp() override {
    VothCharaFixture::SetUp();
    // The random source is a singleton, so draws scripted by one test would carry over to the
    // next. It is reset here and again in TearDown.
    engine::Random::getInstance()->reset();
    writeWalkerLayouts();
  }
  void TearDown() override {
    engine::Random::getInstance()->reset();
    VothCharaFixture::TearDown();
  }

  // Puts a character at (45, 45) in the scene, with index and delegate set before setCharacter so
  // that reports have a slot and a receiver from the start. Returns null after a recorded failure;
  // callers therefore assert on the result before using it.
  CCBPartsVothMove* walker(bool absent = false) {
    CCBPartsVothMove* made = CCBPartsVothMove::createFromCCB();
    // An ASSERT macro returns without a value and would not compile in this function, so the check
    // is an EXPECT followed by an explicit return.
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    made->setVothMoveIndex(3);
    made->setDelegate(&m_listener);
    made->setPosition(CCPoint(45, 45));
    m_scene->addChild(made);
    made->setCharacter(kChara, absent, false);
    return made;
  }

  MoveListener m_listener;
};

TEST_F(VothMoveTest, AStepMovesOneMassInPointEightSeconds) {
  CCBPartsVothMove* move = walker();
  ASSERT_NE(nullptr, move);
  EXPECT_EQ(3, move->getSchoolUniformRate());
  EXPECT_EQ((std::vector<int> { 20, 21 }), move->getWalkGimmickIdList());

  move->move(U::kMoveUp);
  EXPECT_EQ(CCBPartsVothMove::kStatusWalk, move->getStatus());
  EXPECT_EQ(CCBPartsVothMove::kUpperWalk, move->getUpperStatus());
  EXPECT_EQ(U::kMoveUp, move->getDirection());
  move->move(U::kMoveRight);  // ignored while walking
  // Stops at 0.7 s, short of the step's 0.8 s. The next advance brings the total to 0.85 s, just
  // past the end.
  testsupport::advanceSeconds(0.7f);
  EXPECT_TRUE(m_listener.ends.empty());
  testsupport::advanceSeconds(0.15f);
  // The unchanged x proves that the move to the right was dropped, not queued. Only y grew, by one
  // mass: 45 + 30 = 75.
  EXPECT_FLOAT_EQ(45, move->getPositionX());
  EXPECT_NEAR(75, move->getPositionY(), 0.01);
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, 0 } }), m_listener.ends);
  EXPECT_EQ(CCBPartsVothMove::kStatusReady, move->getStatus());
}

TEST_F(VothMoveTest, ATurnWaitsThenSteps) {
  CCBPartsVothMove* move = walker();
  ASSERT_NE(nullptr, move);
  // The wait is 0.3 s. At 0.25 s nothing has moved, at 0.35 s the step is running, and at 1.2 s it
  // is over, since 0.3 + 0.8 = 1.1.
  move->stockNextMoveDirection(U::kMoveRight, 0.3f);
  EXPECT_EQ(CCBPartsVothMove::kStatusReady, move->getStatus());
  testsupport::advanceSeconds(0.25f);
  EXPECT_FLOAT_EQ(45, move->getPositionX());
  EXPECT_FALSE(move->isMoving());
  testsupport::advanceSeconds(0.1f);
  EXPECT_TRUE(move->isMoving());
  testsupport::advanceSeconds(0.85f);
  EXPECT_NEAR(75, move->getPositionX(), 0.01);
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, 0 } }), m_listener.ends);
}

TEST_F(VothMoveTest, TheLotteryDrawnDuringAStepIsHandedOnAtTheStepsEnd) {
  CCBPartsVothMove* move = walker();
  ASSERT_NE(nullptr, move);
  engine::Random::getInstance()->script({ 2 });  // 2 & 3 + 5: seven seconds
  move->startGimmickRullet(false);
  EXPECT_EQ(CCBPartsVothMove::kUpperLottery, move->getUpperStatus());
  testsupport::advanceSeconds(6.5f);
  // The step starts at 6.5 s and runs until 7.3 s, so the draw at 7.0 s falls inside it. The
  // checks at 7.1 s and 7.4 s lie on either side of the step's end.
  move->move(U::kMoveRight);
  testsupport::advanceSeconds(0.6f);  // the draw falls in the step
  EXPECT_EQ(CCBPartsVothMove::kStatusGimmickDrawn, move->getStatus());
  EXPECT_TRUE(m_listener.ends.empty()) << "nothing reported while the step runs";
  testsupport::advanceSeconds(0.3f);
  // The map is empty, so the draw failed: the room hears "restart walking".
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, CCBPartsVothMove::kStatusRestart } }), m_listener.ends);
}

TEST_F(VothMoveTest, WalkNowEndsAtOnceAndTheDelayIsFiveToEight) {
  // The four draws cover each delay the mask can give: 0 to 3 plus 5 makes 5, 6, 7 and 8 seconds.
  for (int draw = 0; draw < 4; ++draw) {
    m_listener.ends.clear();
    CCBPartsVothMove* move = walker();
    ASSERT_NE(nullptr, move);
    engine::Random::getInstance()->script({ static_cast<double>(draw) });
    // With true the end is reported inside the call, with status 0, before any time passes. The
    // lottery still runs on and reports the restart later.
    move->startGimmickRullet(true);
    EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, 0 } }), m_listener.ends) << draw;
    m_listener.ends.clear();
    // Brackets the draw by 0.1 s on both sides. For draw 3 nothing has come at 7.9 s, and the
    // restart is there at 8.1 s.
    testsupport::advanceSeconds(5.0f + draw - 0.1f);
    EXPECT_TRUE(m_listener.ends.empty()) << draw;
    testsupport::advanceSeconds(0.2f);
    EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, CCBPartsVothMove::kStatusRestart } }), m_listener.ends)
        << draw;
    // The listener is shared by all passes, so this walker's lottery is stopped and its node
    // removed before the next one is made.
    move->stopGimmickRullet();
    move->removeFromParentAndCleanup(true);
  }
}

TEST_F(VothMoveTest, AnAbsentCharacterNeverWalksNorDraws) {
  CCBPartsVothMove* move = walker(true);
  ASSERT_NE(nullptr, move);
  move->move(U::kMoveRight);
  move->startGimmickRullet(true);
  // Nine seconds outlast both the longest delay of 8 s and a 0.8 s step, so silence here means
  // that neither was started.
  testsupport::advanceSeconds(9.0f);
  EXPECT_FLOAT_EQ(45, move->getPositionX());
  EXPECT_TRUE(m_listener.ends.empty());
}

TEST_F(VothMoveTest, ALostWalkLayoutLeavesTheMapAndTheWalkList) {
  CCBPartsVothMove* move = walker();
  ASSERT_NE(nullptr, move);
  move->updateEnableGimmickMap(nullptr, 0);
  GimmickListMap* map = move->getGimmickMap();
  ASSERT_NE(nullptr, map);
  // Edits go through the pointer to the walker's own map, which is why the removals below can be
  // read back from it. Key 1001 holds both walk gimmicks, key 1 a single other one.
  map->gimmickMap[1001] = { { 1001, 20, 0, 0, -1 }, { 1001, 21, 0, 0, -1 } };
  map->gimmickMap[1] = { { 1, 2, 0, 0, -1 } };
  // The current walk id may be either of the two, so the test loses whichever it is and works out
  // the survivor: losing 20 keeps 21.
  const int lost = move->getWalkGimmickId();
  const int kept = lost == 20 ? 21 : 20;
  engine::LogRecorder::getInstance()->clear();
  move->errorCharaCcbiLoad("CCBPartsMinivothCharaWalk_FR", lost, 0, 4);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("errorCharaCcbiLoad!! ccbiName = "
                                                                     "CCBPartsMinivothCharaWalk_FR"));
  EXPECT_EQ((std::vector<int> { kept }), move->getWalkGimmickIdList());
  EXPECT_EQ(kept, move->getWalkGimmickId());
  // Indexing with a missing key would insert an empty list. The size assertion stops the test in
  // that case, before element 0 is read.
  ASSERT_EQ(1u, map->gimmickMap[1001].size());
  EXPECT_EQ(kept, map->gimmickMap[1001][0].minivothGimmickId);
  EXPECT_EQ(1u, map->gimmickMap.count(1));
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, CCBPartsVothMove::kStatusGimmickEnd } }), m_listener.ends);

  move->errorCharaCcbiLoad("CCBPartsMinivothCharaWalk_FR", 2, 0, 4);
  // Uses count and not the index operator, which would create the key again and hide whether it
  // had been erased.
  EXPECT_EQ(0u, map->gimmickMap.count(1)) << "an emptied list goes";
}

}  // namespace
}  // namespace minivothtest
