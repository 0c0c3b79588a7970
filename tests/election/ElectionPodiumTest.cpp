// @file The election podium on fixture layouts over loopback: its four views, the end of voting, the curtain, the vote with and without a present, and the sharing flow.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessage.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodium.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodiumDelegate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/election/CCBSceneElectionDetail.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/election/MElectionEvent.h"
#include "data/master/election/MElectionVotingSerif.h"
#include "data/master/event/MEvent.h"
#include "data/master/sns/MSnsCampaign.h"
#include "data/master/voice/MVoice.h"
#include "data/user/IUserConsumeItem.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/election/ElectionSceneKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace electiontest {
namespace {

using PopupMasterTypes::kNegative;
using PopupMasterTypes::kNeutral;
using PopupMasterTypes::kPositive;
using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

constexpr int kElectionTop = 264;
constexpr int kVotingTop = 265;
// The request ids are turned into paths with pathOf, both to set the server's answer and to count
// or read what was sent.
constexpr int kVote = 266;
constexpr int kMessageShow = 268;
constexpr int kTwitterPost = 269;
constexpr int kGiftUnopened = 146;
// The item spent on a vote. The election row, the held count and the itemId in the vote replies
// all have to agree on it.
constexpr int kVoteItem = 50;

// Records the podium's calls as strings in order. Comparing the whole vector also catches a call
// too many or one out of turn, which a flag for each call would miss.
struct Owner : CCBPartsElectionPodiumDelegate {
  std::vector<std::string> told;
  void pressedPodiumHeart(int viewType, int characterId) override {
    told.push_back("heart " + std::to_string(viewType) + "," + std::to_string(characterId));
  }
  void voteSucceed() override { told.push_back("voted"); }
  void curtainAnimationStart() override { told.push_back("curtain"); }
};

std::string reply(const std::string& members) { return replyAtGameTime(members); }

std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
// A missing node counts as not shown, so a true result proves both that the node was bound and
// that it is visible.
bool shown(CCNode* node) { return node && node->isVisible(); }

// Each test starts with fresh layouts, fresh master tables, three students and a running election,
// but with no stored election data: a test calls storeElection before it creates a podium.
class ElectionPodiumTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    // The scene table is a singleton, so one left by an earlier test is dropped before a new one
    // is filled.
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    // The tables have to exist before the rows below are inserted. The list holds pointers to
    // instances of one function template, which all share a signature, so a single loop can call
    // them.
    for (auto create : { &testsupport::createMasterTable<MCharacter>, &testsupport::createMasterTable<MEvent>,
                         &testsupport::createMasterTable<MElectionEvent>,
                         &testsupport::createMasterTable<IUserConsumeItem>,
                         &testsupport::createMasterTable<MElectionVotingSerif>,
                         &testsupport::createMasterTable<MVoice>, &testsupport::createMasterTable<MSnsCampaign>,
                         &testsupport::createMasterTable<MCharacterStandImage> }) {
      create();
    }
    // The ids match those of storeElection, where rank 1 is student 11 and rank 3 is student 13.
    // The names are built from the id, so a plate's label tells which student it shows.
    for (int id : { 11, 12, 13 }) {
      MCharacter student;
      student.characterId = id;
      student.attribute = 2;
      std::snprintf(student.name, sizeof student.name, "生徒%d", id);
      testsupport::insertRow(student);
    }
    insertRunningElection();
    MElectionEvent election;
    election.eventId = 40;
    election.voteItemId = kVoteItem;
    testsupport::insertRow(election);
    // The stored line for student 12, the one storeElection selects. It is what the podium says
    // after a vote whose reply carries an empty serif.
    MElectionVotingSerif serif;
    serif.eventId = 40;
    serif.characterId = 12;
    serif.serifType = 2;
    serif.faceType = 3;
    std::snprintf(serif.serif, sizeof serif.serif, "%s", "ありがとう！");
    testsupport::insertRow(serif);
    writeLayouts();
    // Answers here carry no data versions: no version check on this screen's requests.
    setScene(0);
    // The post time is kept in the user defaults, outside the tables created above. Setting it
    // back to 0 keeps an earlier test's post from disabling the sharing in this one.
    CCUserDefault::sharedUserDefault()->setDoubleForKey("electionTwitterPostTime_1", 0.0);
  }
  void TearDown() override {
    // The shared game data outlives a test, so it is emptied here; otherwise the next test would
    // begin with this one's election.
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
    SceneConst::destroyInstance();
    m_sound.reset();
  }

  // A date in the API's format, `offset` seconds from the current game time; a negative offset
  // lies in the past. The clock is read at the call, so advancing it later brings the date nearer.
  static std::string at(long offset) { return ZelvothTime::getAPIFormat(now() + offset); }

  // Each named sequence lasts 0.3 seconds. The tests step 0.5 seconds after starting one, which is
  // enough for it to end and its completion to be handled; a longer sequence here would need
  // longer steps there.
  void write(const std::string& name, const LayoutNode& root, const std::vector<const char*>& sequences = {}) {
    testsupport::LayoutBuilder builder;
    for (const char* sequence : sequences) builder.sequence(sequence, 0.3f);
    builder.root(root);
    builder.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }

  // The nodes are bound to the classes by member name, so a name changed here leaves the matching
  // getter without its node. Only the members the tests need are laid out, with plain positions.
  void writeLayouts() {
    LayoutNode twitter("CCControlButton");
    twitter.member("ccbButtonTwitter_", kCCBTargetTypeDocumentRoot)
        .position(280, 30)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedTwitter:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    // Both labels hang under the group's node, so hiding that one node hides the remaining time
    // and the item count together.
    LayoutNode rest = node("ccbNodeRest_");
    rest.child(label("ccbLabelRestTime_", 100, 20)).child(label("ccbLabelItemCount_", 200, 20));
    LayoutNode ranking = node("ccbNodeRanking_");
    // The plates stand as on a podium: first in the middle (160), second on the left (60), third
    // on the right (260). getPlate counts from 0, so getPlate(2) is the third.
    ranking.child(node("ccbNodeThree_"))
        .child(node("ccbNodePlate1_", 160, 60))
        .child(node("ccbNodePlate2_", 60, 60))
        .child(node("ccbNodePlate3_", 260, 60));
    LayoutNode board = node("ccbNodeBoard_");
    board.child(label("ccbLabelBoard_", 160, 200));
    LayoutNode podium("CCBPartsElectionPodium");
    podium.contentSize(320, 300)
        .child(node("ccbNodeBg_"))
        .child(node("ccbNodeCharacter_", 160, 0))
        .child(node("ccbNodeChara1_", 160, 80))
        .child(node("ccbNodeChara2_", 60, 80))
        .child(node("ccbNodeChara3_", 260, 80))
        .child(ranking)
        .child(rest)
        .child(node("ccbNodeVote_"))
        .child(board)
        .child(node("ccbNodeNavi_"))
        .child(node("ccbNodeEffect_"))
        .child(node("ccbNodeMessage_", 160, 250))
        .child(node("ccbNodeHeart_"))
        .child(sprite("ccbSpriteBase_"))
        .child(label("ccbLabelRank_", 60, 280))
        .child(label("ccbLabelVote_", 260, 280))
        .child(twitter);
    write("CCBPartsElectionPodium", podium, { "voteRewardIn", "voteRewardOut", "loop" });
    // The curtain needs both sequences: the scene changes at the end of "in", and the curtain is
    // removed at the end of "out".
    write("CCBPartsElectionPodiumCurtain", LayoutNode("CCBPartsBasicAnim"), { "in", "out" });
    LayoutNode plate("CCBPartsElectionPlate");
    plate.contentSize(100, 40)
        .child(sprite("ccbSpritePlate_"))
        .child(sprite("ccbSpriteBadge_"))
        .child(label("ccbLabelVote_"))
        .child(label("ccbLabelName_"))
        .child(node("ccbNodeHeart_"));
    write("CCBPartsElectionPlate", plate);
    LayoutNode bubble("CCBPartsElectionCharaMessage");
    bubble.child(label("ccbLabelMessage_"));
    write("CCBPartsElectionCharaMessage", bubble, { "IN", "OUT", "none", "defalut" });
    LayoutNode before = node("ccbNodeBefore_");
    before.child(label("ccbLabelHeld_", 135, 160)).child(label("ccbLabelCount_", 135, 100));
    LayoutNode after = node("ccbNodeAfter_");
    after.child(label("ccbLabelResult_", 135, 100));
    LayoutNode vote("CCBPartsElectionVoteContainer");
    vote.contentSize(270, 180).child(node("ccbNodeIcon_", 135, 150)).child(before).child(after);
    write("CCBPartsElectionVoteContainer", vote);
    LayoutNode check = node("ccbNodeCheck_");
    check.child(label("ccbLabelCheck_", 135, 150)).child(label("ccbLabelNotice_", 135, 100));
    LayoutNode share("CCBPartsElectionTwitterContainer");
    share.contentSize(270, 200)
        .child(check)
        .child(sprite("ccbSpriteThumb_"))
        .child(node("ccbNodeEnd_"))
        .child(node("ccbNodePosted_"));
    write("CCBPartsElectionTwitterContainer", share);
  }

  // The stored election: three students, voting open for `votingLeft` seconds.
  static void storeElection(long votingLeft, bool hide = false, bool calc = false) {
    Data::ElectionGameData election;
    // Rank, id and points follow from one counter: rank 2 is student 12 with 98 points. The former
    // rank equals the present one, so no student has moved.
    for (int rank = 1; rank <= 3; ++rank) {
      Work::CharacterRanking row;
      row.rank = rank;
      row.characterId = 10 + rank;
      row.point = 100 - rank;
      row.beforeRank = rank;
      election.top.characterRankingList.push_back(row);
    }
    election.top.rankingHideFlg = hide;
    election.top.calcFlg = calc;
    // All dates are relative to the game time at this call. A test that moves the clock first must
    // store the election afterwards, or the voting time left would be shorter than it asked for.
    election.top.votingEndDatetime = at(votingLeft);
    election.top.resultAnnounceStartDatetime = at(86400 * 2);
    election.top.rankingStartDatetime = at(3600);
    // Index 1 is rank 2, student 12: the same student as in the stored voting line and in the vote
    // replies.
    election.selectedCharacter = election.top.characterRankingList[1];
    Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  }
  // Starts from the cached row and changes only its count, so the row's other fields keep their
  // values.
  static void holdVotes(int count) {
    IUserConsumeItem row = Work::UserRowStore::cachedConsumeItem(kVoteItem);
    row.count = count;
    Work::UserRowStore::storeConsumeItem(row);
  }
  // Returns null when the layout can't be loaded, which callers check. The podium joins the scene
  // and gets its delegate before the view is chosen, and one frame then runs. Every call adds
  // another podium, so a test that shows several removes the previous one first.
  CCBPartsElectionPodium* podiumOnScreen(CCBPartsElectionPodium::eViewType view) {
    CCBPartsElectionPodium* podium = CCBPartsElectionPodium::createFromCCB();
    if (!podium) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(podium);
    podium->setDelegate(&m_owner);
    podium->setViewType(view);
    testsupport::advanceFrames(1);
    return podium;
  }
  // Looks for the presents popup by its type rather than by a tag, among the scene's direct
  // children only. Returns null when none is open.
  static Zorvik::CCB::Parts::Popup::CCBPartsPopupGift* presentsOnScene() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(children->objectAtIndex(i));
      if (popup) return popup;
    }
    return nullptr;
  }
  // The node that blocks the screen is found by its tag on the running scene; null means that
  // nothing is blocked.
  static CCNode* guard() { return CCDirector::sharedDirector()->getRunningScene()->getChildByTag(5678); }
  void tap(CCBPartsPopupMaster* popup, int type) {
    // A fatal assertion in a helper leaves the helper, not the test. It also requires the helper
    // to return void.
    ASSERT_NE(nullptr, popup);
    m_finger.tap(popup->getButton(type));
    testsupport::advanceSeconds(0.5f);
  }
  // Runs a whole vote: ten items are held, the heart opens the vote popup, the count is set, the
  // positive button sends the request, and the frames after the reply bring up the result popup.
  // That popup is left open, because what follows a vote starts only when the caller closes it.
  void vote(CCBPartsElectionPodium* podium, int count) {
    holdVotes(10);
    podium->actionElectionDetailHeart();
    testsupport::advanceSeconds(0.5f);
    CCBPartsPopupMaster* popup = popupTagged(CCBPartsElectionPodium::kTagVotePopup);
    ASSERT_NE(nullptr, popup);
    auto* content = dynamic_cast<CCBPartsElectionVoteContainer*>(popup->getContainer());
    ASSERT_NE(nullptr, content);
    // The count is set on the popup's container instead of by tapping, so a test can ask for any
    // number up to the ten held.
    content->changeVoteCount(count, false);
    tap(popup, kPositive);
    pump(2);
    testsupport::advanceSeconds(0.5f);
  }

  // One recorder serves every podium of a test, so `told` keeps growing across them.
  Owner m_owner;
  testsupport::TouchSimulator m_finger;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(ElectionPodiumTest, EachViewShowsItsNodes) {
  storeElection(3600);
  CCBPartsElectionPodium* ranking = podiumOnScreen(CCBPartsElectionPodium::kViewRanking);
  ASSERT_NE(nullptr, ranking);
  EXPECT_TRUE(shown(ranking->getNode("ranking")));
  EXPECT_TRUE(shown(ranking->getNode("rest")));
  EXPECT_FALSE(shown(ranking->getNode("board")));
  EXPECT_FALSE(text(ranking->getRestTimeLabel()).empty());
  ASSERT_NE(nullptr, ranking->getPlate(2));
  EXPECT_EQ("生徒13", text(ranking->getPlate(2)->getNameLabel())) << "third on the right";
  // Plate 0 belongs to the winner, student 11. The press reaches the delegate with the ranking's
  // view type, 1, and that id.
  ranking->getPlate(0)->pressedHeart();
  EXPECT_EQ(std::vector<std::string> { "heart 1,11" }, m_owner.told);
  ranking->removeFromParent();

  CCBPartsElectionPodium* first = podiumOnScreen(CCBPartsElectionPodium::kViewFirst);
  ASSERT_NE(nullptr, first);
  EXPECT_FALSE(shown(first->getNode("three")));
  EXPECT_TRUE(shown(first->getNode("board")));
  EXPECT_TRUE(shown(first->getNode("rest")));
  // Only the end of the sentence is compared, since the text before it holds a time that depends
  // on the clock.
  EXPECT_NE(std::string::npos, text(first->getBoardLabel()).find("頃に\n最新順位が発表されます。"));
  first->removeFromParent();

  CCBPartsElectionPodium* calc = podiumOnScreen(CCBPartsElectionPodium::kViewAggregate);
  ASSERT_NE(nullptr, calc);
  EXPECT_NE(std::string::npos, text(calc->getBoardLabel()).find("頃に\n発表予定です。"));
  EXPECT_FALSE(shown(calc->getNode("rest")));
  calc->removeFromParent();

  CCBPartsElectionPodium* one = podiumOnScreen(CCBPartsElectionPodium::kViewOne);
  ASSERT_NE(nullptr, one);
  EXPECT_TRUE(shown(one->getNode("character")));
  EXPECT_TRUE(shown(one->getNode("vote")));
  EXPECT_FALSE(shown(one->getTwitterButton())) << "no sharing campaign";
  // Rank 21 lies far outside the three stored students and gives the podium a character set
  // directly, not read from the election.
  Work::CharacterRanking far;
  far.rank = 21;
  far.point = 5;
  one->setCharacterData(far);
  // The list must not be empty, or the loop below would pass without checking a single delay. The
  // small margin on the upper bound allows for float rounding.
  EXPECT_FALSE(one->getFaceDelays().empty());
  for (float delay : one->getFaceDelays()) {
    EXPECT_GE(delay, 0.0f);
    EXPECT_LE(delay, 1.35f + 1e-4f);
  }
}

TEST_F(ElectionPodiumTest, ACampaignShowsTheSharingButtonAndAPostAt2359HoldsItUntilARebuildAfterMidnight) {
  MSnsCampaign campaign;
  campaign.snsCampaignId = 7;
  campaign.snsCampaignType = ElectionCommon::kSnsTypeTwitter;
  std::snprintf(campaign.startDatetime, sizeof campaign.startDatetime, "%s", at(-86400).c_str());
  // The campaign runs from a day before to three days after, so it is still open after the clock
  // moves to the end of the day and past midnight.
  std::snprintf(campaign.endDatetime, sizeof campaign.endDatetime, "%s", at(86400 * 3).c_str());
  testsupport::insertRow(campaign);
  // Moves the clock to one minute before the day changes. From 10:00:00, midnight is 50400 seconds
  // away, so the step is 50340 and ends at 23:59:00.
  m_clock->advance(static_cast<double>(ZelvothTime::getChangeStartTime(now(), 0) - 60 - now()));
  ElectionCommon::updateSnsPostTime(ElectionCommon::kSnsTypeTwitter);
  storeElection(3600);
  CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewOne);
  ASSERT_NE(nullptr, podium);
  EXPECT_TRUE(shown(podium->getTwitterButton())) << "the sharing campaign runs";
  EXPECT_EQ(CCBPartsElectionPodium::kTwitterDisabledImage, podium->getTwitterImage()) << "posted at 23:59";

  // Two minutes later it is 00:01 of the next day. Posting is allowed again because the day has
  // changed, not because 24 hours have passed, but the button keeps the image chosen when the view
  // was built.
  m_clock->advance(120);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(CCBPartsElectionPodium::kTwitterDisabledImage, podium->getTwitterImage()) << "until the screen is rebuilt";
  EXPECT_TRUE(ElectionCommon::isSnsPostEnable(ElectionCommon::kSnsTypeTwitter));
  // Setting the same view again counts as a rebuild, and that is what reads the post time anew.
  podium->setViewType(CCBPartsElectionPodium::kViewOne);
  testsupport::advanceFrames(1);
  EXPECT_TRUE(shown(podium->getTwitterButton()));
  EXPECT_EQ(CCBPartsElectionPodium::kTwitterEnabledImage, podium->getTwitterImage());
}

TEST_F(ElectionPodiumTest, CrossingTheEndOfVotingChangesToTheTopOnceWithinASecond) {
  storeElection(2);
  CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewRanking);
  ASSERT_NE(nullptr, podium);
  SceneManager* scenes = SceneManager::getInstance();
  // The next scene is set to 0 first so that a change requested by the podium can be told from an
  // older value.
  scenes->setNextSceneId(0);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0, scenes->getNextSceneId());
  m_clock->advance(2);
  // A little more than one second of frames, so a check made once a second falls inside it
  // whatever its phase.
  testsupport::advanceSeconds(1.05f);
  EXPECT_EQ(25000, scenes->getNextSceneId()) << "within a second of the end";
  // Cleared again after the change: a second request would put 25000 back, although voting has
  // been over for several seconds.
  scenes->setNextSceneId(0);
  m_clock->advance(3);
  testsupport::advanceSeconds(3.0f);
  EXPECT_EQ(0, scenes->getNextSceneId()) << "only once";
}

TEST_F(ElectionPodiumTest, WithoutAReadableVotingEndNoRestTimeIsShownAndTheTopIsNotReloaded) {
  // An empty date and one with slashes both count as unreadable. Neither may be taken for a time
  // already past, because the podium would then change to the top, and the top would do so again.
  for (const char* end : { "", "2020/06/15 10:00:00" }) {
    storeElection(3600);
    Data::ElectionGameData election;
    Data::GameDataManager::sharedManager()->getElectionGameData(&election);
    election.top.votingEndDatetime = end;
    Data::GameDataManager::sharedManager()->setElectionGameData(&election);
    SceneManager* scenes = SceneManager::getInstance();
    scenes->setNextSceneId(0);
    CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewFirst);
    ASSERT_NE(nullptr, podium);
    // Longer than the second within which a real end of voting is noticed, so a wrong change would
    // have shown by now.
    testsupport::advanceSeconds(3.0f);
    EXPECT_EQ(0, scenes->getNextSceneId()) << "'" << end << "'";
    EXPECT_EQ("", text(podium->getRestTimeLabel())) << "'" << end << "'";
    podium->removeFromParent();
  }
}

TEST_F(ElectionPodiumTest, TheCurtainClosesOnTheChosenStudentAndOpensTheirPage) {
  storeElection(3600);
  CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewRanking);
  ASSERT_NE(nullptr, podium);
  SceneManager::getInstance()->setNextSceneId(0);
  // Student 12 is selected by storeElection, so finding 13 in the stored data proves that the
  // press saved the choice. That has to happen before the scene changes, for the next page to show
  // the right student.
  podium->actionElectionTopHeart(13);
  Data::ElectionGameData stored;
  Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
  EXPECT_EQ(13, stored.selectedCharacter.characterId);
  EXPECT_EQ(std::vector<std::string> { "curtain" }, m_owner.told);
  EXPECT_EQ(1u, podium->getEffectNode()->getChildrenCount());
  EXPECT_EQ(std::vector<std::string> { "se_7003.mp3" }, m_sound->effectFileNames());
  EXPECT_EQ(0, SceneManager::getInstance()->getNextSceneId()) << "not before the curtain is closed";
  // The closing sequence takes 0.3 seconds, and the change to the student's page waits for its
  // end.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(25001, SceneManager::getInstance()->getNextSceneId());

  podium->playCurtainEffect(CCBPartsElectionPodium::kCurtainOut);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(0u, podium->getEffectNode()->getChildrenCount()) << "the curtain goes once open";
}

TEST_F(ElectionPodiumTest, AVoteWithoutAPresentNeitherGuardsNorZooms) {
  // The reply has no rewardList, which makes it a vote without a present, and its serif is empty,
  // so the words checked below can only come from the stored line.
  m_server.setReply(pathOf(kVote), LoopbackReply::json(reply(
      "\"itemId\":50,\"remainCount\":7,\"voteReward\":{\"characterId\":12,\"serif\":\"\"}")));
  storeElection(3600);
  CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewOne);
  ASSERT_NE(nullptr, podium);
  vote(podium, 3);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kVote)));
  EXPECT_EQ(3.0, apitest::numberOf(bodyOf(pathOf(kVote)), "voteCount"));
  EXPECT_EQ(12.0, apitest::numberOf(bodyOf(pathOf(kVote)), "characterId"));
  CCBPartsPopupMaster* result = popupTagged(CCBPartsElectionPodium::kTagResultPopup);
  ASSERT_NE(nullptr, result);
  tap(result, kNeutral);
  EXPECT_EQ(std::vector<std::string> { "voted" }, m_owner.told);
  EXPECT_EQ(nullptr, guard());
  // A plain thank-you is message type 1; the words that come with a present are type 2.
  EXPECT_EQ(1, podium->getMessageType());
  ASSERT_NE(nullptr, podium->getMessage());
  EXPECT_EQ("ありがとう！", podium->getMessage()->getText());
  // In the test with a present the student is already speaking after this time, so a sequence
  // started by mistake would show in the state.
  testsupport::advanceSeconds(5.0f);
  EXPECT_EQ(CCBPartsElectionPodium::kPresentIdle, podium->getPresentState()) << "no zoom";
  EXPECT_EQ(nullptr, popupTagged(CCBPartsElectionPodium::kTagPresentPopup));
}

TEST_F(ElectionPodiumTest, AVoteOnTheStudentsPageScrollsThePageBackToItsTop) {
  m_server.setReply(pathOf(kVote), LoopbackReply::json(reply(
      "\"itemId\":50,\"remainCount\":7,\"voteReward\":{\"characterId\":12,\"serif\":\"\"}")));
  storeElection(3600);
  Data::ElectionGameData stored;
  Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
  // storeElection fills only the top's data and the selected student. The student's page also
  // needs the voting data, so it is added here and stored before the page is loaded.
  stored.votingTop.characterRanking = stored.selectedCharacter;
  stored.votingTop.electionStatus = "VOTING";
  Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
  // The page scrolls: its podium and voter list stand in a scroll view of 300 points.
  LayoutNode view("CCScrollView");
  view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).contentSize(320, 300).propIntegerLabeled("direction", 1);
  LayoutNode root("CCBSceneElectionDetail");
  root.contentSize(320, 480)
      .child(view)
      .child(node("ccbNodePodium_", 0, 120))
      .child(node("ccbNodeDetail_", 0, 100));
  write("CCBSceneElectionDetail", root);
  auto* detail = dynamic_cast<CCBSceneElectionDetail*>(
      Util::loadCustomParts("CCBSceneElectionDetail", CCBSceneElectionDetailBuilderLoader::loader()));
  ASSERT_NE(nullptr, detail);
  CCDirector::sharedDirector()->getRunningScene()->addChild(detail);
  testsupport::advanceFrames(2);
  CCScrollView* scroll = detail->getScrollView();
  ASSERT_NE(nullptr, scroll);
  ASSERT_NE(nullptr, detail->getPodium());
  // With 900 points of content in a view of 300, the offset runs from -600, where the top is in
  // view, to 0, where the bottom is. The page is put at the bottom first.
  scroll->setContentSize(CCSize(320, 900));
  scroll->setContentOffset(scroll->maxContainerOffset());
  // Makes sure the page does not already stand at its top, since the last check would then pass
  // without any scrolling.
  ASSERT_NE(scroll->minContainerOffset().y, scroll->getContentOffset().y);

  vote(detail->getPodium(), 3);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kVote)));
  EXPECT_EQ(scroll->maxContainerOffset().y, scroll->getContentOffset().y) << "no scroll before the result closes";
  tap(popupTagged(CCBPartsElectionPodium::kTagResultPopup), kNeutral);
  EXPECT_FLOAT_EQ(scroll->minContainerOffset().y, scroll->getContentOffset().y) << "the page's top";
}

TEST_F(ElectionPodiumTest, APresentGuardsTheScreenUntilItsPopupCloses) {
  // The rewardList with one entry is what makes this a vote with a present; the serif and the face
  // come from the reply this time.
  m_server.setReply(pathOf(kVote), LoopbackReply::json(reply(
      "\"itemId\":50,\"remainCount\":7,\"voteReward\":{\"characterId\":12,\"serif\":\"これあげる\",\"faceType\":2,"
      "\"rewardList\":[{\"rewardType\":1,\"rewardId\":5,\"rewardCount\":1}]}")));
  storeElection(3600);
  CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewOne);
  ASSERT_NE(nullptr, podium);
  vote(podium, 1);
  tap(popupTagged(CCBPartsElectionPodium::kTagResultPopup), kNeutral);
  EXPECT_NE(nullptr, guard()) << "tag 5678 blocks the screen";
  // The present comes in stages: after these five seconds the student speaks, and six seconds
  // later the popup is shown. The guard stays up through both stages.
  testsupport::advanceSeconds(5.0f);
  EXPECT_EQ(CCBPartsElectionPodium::kPresentSpeaking, podium->getPresentState());
  EXPECT_EQ(2, podium->getMessageType());
  testsupport::advanceSeconds(6.0f);
  EXPECT_EQ(CCBPartsElectionPodium::kPresentShown, podium->getPresentState());
  CCBPartsPopupMaster* present = popupTagged(CCBPartsElectionPodium::kTagPresentPopup);
  ASSERT_NE(nullptr, present);
  EXPECT_NE(nullptr, guard());
  // Holding a reference keeps the node alive after the scene lets go of it, so its parent can
  // still be asked for. Looking up the tag again would not tell this guard from another with the
  // same tag.
  const engine::RetainPtr<CCNode> ownGuard(guard());
  ASSERT_NE(nullptr, ownGuard.get());
  tap(present, kPositive);
  EXPECT_NE(nullptr, presentsOnScene()) << "受け取る opens the presents, which read the unopened gifts again";
  EXPECT_EQ(nullptr, ownGuard->getParent()) << "the guard goes with the present popup";
  EXPECT_EQ(CCBPartsElectionPodium::kPresentIdle, podium->getPresentState());
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kGiftUnopened))) << "the unopened gifts are asked for again";
}

}  // namespace
}  // namespace electiontest

namespace electiontest {
namespace {

// Members of a reply, without the outer braces, to be joined to others. The entry of type 2 comes
// first, so a flow that took the first message instead of the one of type 1 would post "other" and
// fail.
constexpr const char* kMessages =
    "\"snsCampaignId\":7,\"snsMessageList\":[{\"snsType\":2,\"message\":\"other\"},"
    "{\"snsType\":1,\"message\":\"応援してね\",\"elapsedDays\":4,\"characterId\":12}]";

// Uses the same setup as the podium tests. No campaign row is stored, so the button is hidden and
// the tests call its handler directly.
class ElectionPodiumShareTest : public ElectionPodiumTest {
 protected:
  // An empty address means that the account is already linked; any other asks the player to
  // authorise first. It is pasted into the JSON as it is, so it must not hold quotes or
  // backslashes.
  void answerMessages(const std::string& url) {
    m_server.setReply(pathOf(kMessageShow),
                      LoopbackReply::json(reply("\"authenticateUrl\":\"" + url + "\"," + kMessages)));
  }
  // Ends with the first popup of the flow open: the confirmation for a linked account, the
  // question about authorising for any other.
  CCBPartsElectionPodium* pressShare() {
    storeElection(3600);
    CCBPartsElectionPodium* podium = podiumOnScreen(CCBPartsElectionPodium::kViewOne);
    if (!podium) return nullptr;
    podium->pressedTwitter(nullptr, CCControlEventTouchUpInside);
    pump(2);
    testsupport::advanceSeconds(0.5f);
    return podium;
  }
};

TEST_F(ElectionPodiumShareTest, ALinkedAccountConfirmsPostsAndDisablesTheButtonForToday) {
  answerMessages("");
  m_server.setReply(pathOf(kTwitterPost), LoopbackReply::json(reply("\"authenticateUrl\":\"\"")));
  CCBPartsElectionPodium* podium = pressShare();
  ASSERT_NE(nullptr, podium);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kMessageShow)));
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(pathOf(kMessageShow)), "campaignType"));
  EXPECT_EQ(12.0, apitest::numberOf(bodyOf(pathOf(kMessageShow)), "characterId"));
  // The flow's popups are told apart by tag: 2000 confirms the post, 2001 gives thanks, 2002 is
  // the web view and 2003 asks for the authorisation. Single notices and errors use 0.
  CCBPartsPopupMaster* confirm = popupTagged(2000);
  ASSERT_NE(nullptr, confirm);
  tap(confirm, kPositive);
  pump(2);
  testsupport::advanceSeconds(0.5f);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kTwitterPost)));
  // Campaign, message and days must be those of the message reply, passed on unchanged.
  CCDictionary* post = bodyOf(pathOf(kTwitterPost));
  EXPECT_EQ(7.0, apitest::numberOf(post, "snsCampaignId"));
  EXPECT_EQ("応援してね", apitest::textOf(post, "message"));
  EXPECT_EQ(4.0, apitest::numberOf(post, "elapsedDays"));
  EXPECT_EQ(12.0, apitest::numberOf(post, "characterId"));
  EXPECT_NE(nullptr, popupTagged(2001));
  EXPECT_EQ("ui_sousenkyo_btn_twitter_001_desable.png", podium->getTwitterImage());
  EXPECT_FALSE(ElectionCommon::isSnsPostEnable(ElectionCommon::kSnsTypeTwitter));

  // The thanks have to be closed before the second press. Its count of message requests stays at
  // 1, because the flow now stops before asking the server.
  tap(popupTagged(2001), kNeutral);
  podium->pressedTwitter(nullptr, CCControlEventTouchUpInside);
  pump(2);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kMessageShow))) << "today's post is made: only the thanks";
  EXPECT_NE(nullptr, popupTagged(0));
}

TEST_F(ElectionPodiumShareTest, DecliningTheConfirmationOrTheAuthorisationLeavesTheButtonEnabled) {
  answerMessages("");
  CCBPartsElectionPodium* podium = pressShare();
  ASSERT_NE(nullptr, podium);
  tap(popupTagged(2000), kNegative);
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kTwitterPost)));
  EXPECT_NE("ui_sousenkyo_btn_twitter_001_desable.png", podium->getTwitterImage());
  EXPECT_TRUE(ElectionCommon::isSnsPostEnable(ElectionCommon::kSnsTypeTwitter));

  // The same podium is pressed again with a new answer: declining must leave the flow ready for
  // another start.
  answerMessages("https://zelvoth.example/sns/auth");
  podium->pressedTwitter(nullptr, CCControlEventTouchUpInside);
  pump(2);
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* ask = popupTagged(2003);
  ASSERT_NE(nullptr, ask);
  tap(ask, kNegative);
  EXPECT_EQ(nullptr, popupTagged(2002)) << "no web view";
  EXPECT_TRUE(ElectionCommon::isSnsPostEnable(ElectionCommon::kSnsTypeTwitter));
}

TEST_F(ElectionPodiumShareTest, AnUnlinkedAccountAuthorisesInTheWebViewThenConfirms) {
  answerMessages("https://zelvoth.example/sns/auth");
  CCBPartsElectionPodium* podium = pressShare();
  ASSERT_NE(nullptr, podium);
  // The callback arrives while the player is still being asked, so it must change nothing. Only
  // after the web view opens does the same call count: it closes the view and returns to the
  // confirmation.
  podium->snsTwitterAuthenticateSucceeded();
  EXPECT_FALSE(podium->getTwitterFlow().isAuthorised()) << "no authorisation page open";
  tap(popupTagged(2003), kPositive);
  ASSERT_NE(nullptr, popupTagged(2002));
  podium->snsTwitterAuthenticateSucceeded();
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(nullptr, popupTagged(2002));
  EXPECT_NE(nullptr, popupTagged(2000)) << "asked again after authorising";
}

TEST_F(ElectionPodiumShareTest, AnAddressOffTheTrustedHostsOpensNothingAndShowsTheError) {
  // Each address fails in one respect only: the first has the accepted host but not https, the
  // second has https but another host. Both parts therefore have to be checked.
  for (const char* url : { "http://zelvoth.example/sns/auth", "https://evil.test/sns/auth" }) {
    SCOPED_TRACE(url);
    answerMessages(url);
    CCBPartsElectionPodium* podium = pressShare();
    ASSERT_NE(nullptr, podium);
    tap(popupTagged(2003), kPositive);
    EXPECT_EQ(nullptr, popupTagged(2002));
    EXPECT_NE(nullptr, popupTagged(0)) << "the error popup";
    // Takes the first round's popups away; otherwise the second would find the old error popup
    // under tag 0 and pass without showing its own.
    clearRunningScene();
  }
}

}  // namespace
}  // namespace electiontest
