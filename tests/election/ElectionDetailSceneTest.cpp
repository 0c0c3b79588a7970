// @file The student's voting page on the development layouts: the student on the podium, the top voters and the player's own row, and the curtain opening on arrival.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDetail.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDetailMyData.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodium.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedUser.h"
#include "Classes/ccb/scene/election/CCBSceneElectionDetail.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/event/MEvent.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace electiontest {
namespace {

// Opens the student's voting page over prepared election data and checks its voter rows and its
// podium. SetUp puts the layouts and the student's master row in place; open() then stores the
// election data, and only after that loads the page, which is passed no data directly. The page
// joins the running scene and gets two frames before a test looks at it. Each test opens it twice
// with different arguments and removes the first page before opening the second.
Work::VotedUser voter(int rank, int userId, int point) {
  Work::VotedUser made;
  made.rank = rank;
  made.userId = userId;
  made.point = point;
  made.name = "ユーザー" + std::to_string(userId);
  return made;
}

class ElectionDetailSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // Drops an instance left by earlier code, so that create() works on a fresh one.
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    std::string failed;
    // The layouts have to be in the bundle folder before open() loads the page from them.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    setScene(0);
    testsupport::createMasterTable<MCharacter>();
    // This table stays empty; the one master row inserted is the student's.
    testsupport::createMasterTable<MEvent>();
    MCharacter student;
    student.characterId = 12;
    // The name is a fixed char array; snprintf keeps the copy within it and terminates it.
    std::snprintf(student.name, sizeof student.name, "%s", "ユイ");
    testsupport::insertRow(student);
  }
  // The scene is reset first, so the page's nodes are let go before the game data and SceneConst
  // are cleared away.
  void TearDown() override {
    testsupport::resetScene();
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
    SceneConst::destroyInstance();
  }
  // myUserId decides whether the player is one of the five listed voters, whose ids run from 7 to
  // 11. Returns null if the layout fails to load or its root is of another class, so callers
  // assert on the result before using it.
  CCBSceneElectionDetail* open(int myUserId, int podiumViewType, bool hideVotes = false) {
    Data::ElectionGameData stored;
    // Voting ends an hour from now and the results start a day from now, which keeps the page in
    // the voting period whenever the test runs.
    stored.top.votingEndDatetime = ZelvothTime::getAPIFormat(now() + 3600);
    stored.top.resultAnnounceStartDatetime = ZelvothTime::getAPIFormat(now() + 86400);
    stored.top.hideVotesFlg = hideVotes;
    stored.votingTop.characterRanking.characterId = 12;
    // One past rank 20, the last rank that is shown as a number.
    stored.votingTop.characterRanking.rank = 21;
    // The third voter has no points, which separates the two reasons for a grey row: no votes, and
    // a rank past the third.
    stored.votingTop.votedUserList = { voter(1, 7, 40), voter(2, 8, 30), voter(3, 9, 0), voter(4, 10, 5),
                                       voter(5, 11, 4) };
    stored.votingTop.myVotedUser = voter(9, myUserId, 2);
    stored.votingTop.electionStatus = "VOTING";
    stored.selectedCharacter = stored.votingTop.characterRanking;
    stored.podiumViewType = podiumViewType;
    Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
    auto* detail = dynamic_cast<CCBSceneElectionDetail*>(
        Util::loadCustomParts("CCBSceneElectionDetail", CCBSceneElectionDetailBuilderLoader::loader()));
    if (!detail) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(detail);
    testsupport::advanceFrames(2);
    return detail;
  }
};

TEST_F(ElectionDetailSceneTest, TheTopVotersListGreysPastTheThirdAndAddsTheOwnRowOnlyForAnOutsider) {
  CCBSceneElectionDetail* detail = open(99, 0);
  ASSERT_NE(nullptr, detail);
  ASSERT_NE(nullptr, detail->getDetail());
  EXPECT_STREQ("ユイ 推しTOP5", detail->getDetail()->getTitleLabel()->getString());
  const auto& rows = detail->getDetail()->getRows();
  ASSERT_EQ(5u, rows.size());
  std::vector<bool> white;
  for (auto* row : rows) white.push_back(row->isWhiteView());
  // Ranks 1 and 2 stay plain, rank 3 is grey for its 0 points, and ranks 4 and 5 are grey for
  // their place. The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ((std::vector<bool> { false, false, true, true, true }), white) << "no votes or past the third";
  ASSERT_NE(nullptr, detail->getDetail()->getMyData());
  ASSERT_NE(nullptr, detail->getDetail()->getMyRow());
  EXPECT_EQ(99, detail->getDetail()->getMyRow()->getVoter().userId);
  // The own row hangs under its own part and not in the list. The cast gives both arguments the
  // same pointer type.
  EXPECT_EQ(static_cast<CCNode*>(detail->getDetail()->getMyData()), detail->getDetail()->getMyRow()->getParent());
  // The rank stays hidden although the stored voter has rank 9.
  EXPECT_FALSE(detail->getDetail()->getMyRow()->getRankLabel()->isVisible());
  EXPECT_FLOAT_EQ(90.0f, detail->getDetail()->getMyRow()->getVoteLabel()->getPositionX());
  // The first page is taken out and a frame is run, so that the second one opens alone.
  detail->removeFromParent();
  testsupport::advanceFrames(1);

  detail = open(10, 0);
  ASSERT_NE(nullptr, detail);
  EXPECT_EQ(nullptr, detail->getDetail()->getMyRow()) << "the player is fourth among the voters";
}

TEST_F(ElectionDetailSceneTest, RankPastTwentyShowsAQuestionMarkAndTheCurtainOpensWhenComingFromThePodium) {
  CCBSceneElectionDetail* detail = open(99, 1);
  ASSERT_NE(nullptr, detail);
  CCBPartsElectionPodium* podium = detail->getPodium();
  ASSERT_NE(nullptr, podium);
  EXPECT_EQ(CCBPartsElectionPodium::kViewOne, podium->getViewType());
  ASSERT_NE(nullptr, podium->getRankLabel());
  EXPECT_STREQ("? 位", podium->getRankLabel()->getString()) << "rank 21";
  // Hidden even though open() left hideVotes at false.
  EXPECT_FALSE(podium->getVoteLabel()->isVisible());
  // open() has already run two frames, so the curtain is caught midway; half a second later its
  // node must have removed itself.
  EXPECT_EQ(1u, podium->getEffectNode()->getChildrenCount()) << "the curtain plays out";
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(0u, podium->getEffectNode()->getChildrenCount());
  detail->removeFromParent();
  testsupport::advanceFrames(1);

  // Same data with view type 0: the curtain depends on where the player came from, not on the
  // rank.
  detail = open(99, 0);
  ASSERT_NE(nullptr, detail);
  EXPECT_EQ(0u, detail->getPodium()->getEffectNode()->getChildrenCount()) << "from a list: no curtain";
}

}  // namespace
}  // namespace electiontest
