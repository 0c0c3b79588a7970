// @file The vote-history row over loopback: its labels, the vote popup by the votes held, the vote it sends, the result popup, the present that opens the student's page and a refused vote.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteContainer.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacter.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacterDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/election/MElectionEvent.h"
#include "data/master/event/MEvent.h"
#include "data/user/IUserConsumeItem.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace electiontest {
namespace {

using PopupMasterTypes::kNegative;
using PopupMasterTypes::kNeutral;
using PopupMasterTypes::kPositive;
using popupstest::layouts::label;
using popupstest::layouts::node;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Passed to pathOf to find the path where the loopback server answers the vote and counts the
// sends.
constexpr int kVote = 266;
constexpr int kStudent = 12;
// The election row, the held votes and the "itemId" in the replies must all name this same item;
// the replies spell it out as 50.
constexpr int kVoteItem = 50;

// Records each call as one string, so (12, 3, true) becomes "12,3,reload". Comparing the whole
// vector checks the arguments and the number of calls together.
struct Owner : CCBPartsCellVotedCharacterDelegate {
  std::vector<std::string> told;
  void voteSucceed(int characterId, int count, bool reload) override {
    told.push_back(std::to_string(characterId) + "," + std::to_string(count) + "," + (reload ? "reload" : "keep"));
  }
};

// A missing popup, a missing or hidden button and a button without a label all give "", so a title
// check fails with a readable difference instead of crashing.
std::string buttonTitle(CCBPartsPopupMaster* popup, int type) {
  CCBPartsPopupButton* button = popup ? popup->getButton(type) : nullptr;
  if (!button || !button->isVisible() || !button->getButtonLabel()) return "";
  return button->getButtonLabel()->getString();
}

void writeLayout(const testsupport::TempDir& bundle, const std::string& name, const LayoutNode& root) {
  testsupport::LayoutBuilder builder;
  builder.root(root);
  builder.writeTo(bundle, name + ".ccbi");
}

// Each test sets the server's reply, puts a row on the scene, votes through real taps, and then
// reads the owner's record, the popups on the scene and the shared election data.
class ElectionVotedCellTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    // The inherited part runs first, before anything below uses the inherited sandbox and clock.
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    // Replaces the singleton so that no scene constants from an earlier test are carried over.
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MElectionEvent>();
    testsupport::createMasterTable<IUserConsumeItem>();
    MCharacter student;
    student.characterId = kStudent;
    std::snprintf(student.name, sizeof student.name, "%s", "ユイ");
    testsupport::insertRow(student);
    MEvent event;
    event.eventId = 40;
    event.eventType = 8;
    // Both start times lie an hour back and both end times a day ahead, so the event is running
    // during the test. The bound has to name the array: field is a pointer here, and its sizeof
    // would cut the text short. It serves both fields, so the public one must be at least as
    // large.
    for (char* field : { event.startDatetime, event.publicStartDatetime }) {
      std::snprintf(field, sizeof event.startDatetime, "%s", ZelvothTime::getAPIFormat(now() - 3600).c_str());
    }
    for (char* field : { event.endDatetime, event.publicEndDatetime }) {
      std::snprintf(field, sizeof event.endDatetime, "%s", ZelvothTime::getAPIFormat(now() + 86400).c_str());
    }
    testsupport::insertRow(event);
    MElectionEvent election;
    // Must equal the event's id, 40, since that is what ties the vote item to the running event.
    election.eventId = 40;
    election.voteItemId = kVoteItem;
    testsupport::insertRow(election);

    LayoutNode cell("CCBPartsCellVotedCharacter");
    LayoutNode vote("CCControlButton");
    // The button's touch-up-inside event goes to pressedVote: on the document root, which is the
    // cell, so a simulated tap takes the same way as a player's.
    vote.member("ccbButtonVote_", kCCBTargetTypeDocumentRoot)
        .position(250, 15)
        .propSize("preferedSize", 40, 30, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedVote:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    cell.contentSize(300, 30).child(label("ccbLabelPoint_", 200, 15)).child(label("ccbLabelName_", 60, 15)).child(vote);
    writeLayout(m_sandbox.bundle(), "CCBPartsCellVotedCharacter", cell);
    // One layout serves both popups: the "before" labels go with choosing a count, the "after"
    // label with the result that is read through getResultLabel.
    LayoutNode before = node("ccbNodeBefore_");
    before.child(label("ccbLabelHeld_", 135, 160)).child(label("ccbLabelCount_", 135, 100));
    LayoutNode after = node("ccbNodeAfter_");
    after.child(label("ccbLabelResult_", 135, 100));
    LayoutNode content("CCBPartsElectionVoteContainer");
    content.contentSize(270, 180).child(node("ccbNodeIcon_", 135, 150)).child(before).child(after);
    writeLayout(m_sandbox.bundle(), "CCBPartsElectionVoteContainer", content);
  }
  void TearDown() override {
    // The manager is shared between tests. Without this, a ranking left by one test could be found
    // by the one that needs the student to be missing from it.
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
    SceneConst::destroyInstance();
  }

  // Starts from the cached row and changes only the count, so the row's other fields stay as they
  // were.
  static void holdVotes(int count) {
    IUserConsumeItem row = Work::UserRowStore::cachedConsumeItem(kVoteItem);
    row.count = count;
    Work::UserRowStore::storeConsumeItem(row);
  }
  // A row on the running scene, told about the student.
  CCBPartsCellVotedCharacter* rowOnScreen() {
    CCBPartsCellVotedCharacter* row = CCBPartsCellVotedCharacter::createFromCCB();
    // A null row goes back to the caller, whose ASSERT_NE stops the test before the row is used.
    if (!row) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(row);
    row->setCellData(kStudent, 25);
    row->setDelegate(&m_owner);
    testsupport::advanceFrames(1);
    return row;
  }
  // Looks only at direct children of the running scene, and checks the type before the tag, so
  // another kind of node with the same tag is passed over. Null means that no such popup is open.
  static CCBPartsPopupMaster* popupTagged(int tag) {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (popup && popup->getTag() == tag) return popup;
    }
    return nullptr;
  }
  // Returns the first popup whatever its tag, for results and errors that have no tag to look for;
  // null shows that every popup on the scene has closed.
  static CCBPartsPopupMaster* anyPopup() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) return popup;
    }
    return nullptr;
  }
  void tap(CCBPartsPopupMaster* popup, int type) {
    // A failed ASSERT leaves only this helper, not the test that called it. It does keep the null
    // popup from being used.
    ASSERT_NE(nullptr, popup);
    m_finger.tap(popup->getButton(type));
    // Gives the popup time to open or close before the next check looks at the scene.
    testsupport::advanceSeconds(0.5f);
  }
  // Opens the vote popup with `held` votes, chooses `count` and votes.
  void voteFromRow(CCBPartsCellVotedCharacter* row, int held, int count) {
    // The votes must be stored before the tap, because the popup settles its buttons and starting
    // count from them when it opens.
    holdVotes(held);
    m_finger.tap(row->getVoteButton());
    testsupport::advanceSeconds(0.5f);
    CCBPartsPopupMaster* popup = popupTagged(CCBPartsCellVotedCharacter::kTagVotePopup);
    ASSERT_NE(nullptr, popup);
    auto* content = dynamic_cast<CCBPartsElectionVoteContainer*>(popup->getContainer());
    ASSERT_NE(nullptr, content);
    // Sets the count directly on the popup's content, so no step buttons are needed in the layout.
    content->changeVoteCount(count, false);
    tap(popup, kPositive);
    // The reply has to arrive before a result popup can exist; the half second after it lets that
    // popup open.
    pump(2);
    testsupport::advanceSeconds(0.5f);
  }

  // The row is given this object's address, so it has to outlive the row's callbacks; as a fixture
  // member it lasts until after TearDown.
  Owner m_owner;
  testsupport::TouchSimulator m_finger;
};

TEST_F(ElectionVotedCellTest, TheRowShowsTheVotesAndTheStudent) {
  CCBPartsCellVotedCharacter* row = rowOnScreen();
  ASSERT_NE(nullptr, row);
  // The row was given 25 votes for student 12, and the name comes from the master row stored in
  // SetUp.
  EXPECT_STREQ("25票", row->getPointLabel()->getString());
  EXPECT_STREQ("・ユイ", row->getNameLabel()->getString());
  row->setVoteVisible(false);
  EXPECT_FALSE(row->getVoteButton()->isVisible());
}

TEST_F(ElectionVotedCellTest, TheVotePopupOffersAVoteOnlyWhileVotesAreHeld) {
  CCBPartsCellVotedCharacter* row = rowOnScreen();
  ASSERT_NE(nullptr, row);
  // No votes have been stored yet, so the popup opens with a count of 0 and a close button only.
  m_finger.tap(row->getVoteButton());
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* none = popupTagged(CCBPartsCellVotedCharacter::kTagVotePopup);
  ASSERT_NE(nullptr, none);
  EXPECT_STREQ("投票数選択", none->getTitleLabel()->getString());
  EXPECT_EQ(PopupMasterTypes::kQuantityNeutral, none->getButtonQuantity());
  EXPECT_EQ("閉じる", buttonTitle(none, kNeutral));
  auto* content = dynamic_cast<CCBPartsElectionVoteContainer*>(none->getContainer());
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(0, content->getVoteCount());
  tap(none, kNeutral);
  EXPECT_EQ(nullptr, popupTagged(CCBPartsCellVotedCharacter::kTagVotePopup));

  // The same row is tapped again, which shows that the votes are read anew for each popup and not
  // kept from the first one.
  holdVotes(10);
  m_finger.tap(row->getVoteButton());
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* some = popupTagged(CCBPartsCellVotedCharacter::kTagVotePopup);
  ASSERT_NE(nullptr, some);
  EXPECT_EQ(PopupMasterTypes::kQuantityPositiveNegative, some->getButtonQuantity());
  EXPECT_EQ("投票する", buttonTitle(some, kPositive));
  EXPECT_EQ("閉じる", buttonTitle(some, kNegative));
  content = dynamic_cast<CCBPartsElectionVoteContainer*>(some->getContainer());
  ASSERT_NE(nullptr, content);
  // With votes in hand the choice starts at 1, not 0, so the vote button can be pressed at once.
  EXPECT_EQ(1, content->getVoteCount());
  EXPECT_EQ(10, content->getHeldCount());
  // Opening the popup sends nothing; the request waits for the positive button.
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kVote)));
}

TEST_F(ElectionVotedCellTest, AVoteWithoutAPresentShowsTheCountsAndAsksForAReload) {
  // The reply has no rewardList, which is what makes this a vote without a present.
  m_server.setReply(pathOf(kVote), LoopbackReply::json(apitest::okReply(
      "\"itemId\":50,\"remainCount\":7,\"voteReward\":{\"characterId\":12,\"serif\":\"ありがとう\"}")));
  CCBPartsCellVotedCharacter* row = rowOnScreen();
  ASSERT_NE(nullptr, row);
  voteFromRow(row, 10, 3);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kVote)));
  EXPECT_EQ(12.0, apitest::numberOf(bodyOf(pathOf(kVote)), "characterId"));
  EXPECT_EQ(3.0, apitest::numberOf(bodyOf(pathOf(kVote)), "voteCount"));
  // Without a present the owner is told to reload; the vote that brings one reports "keep"
  // instead.
  EXPECT_EQ(std::vector<std::string> { "12,3,reload" }, m_owner.told);
  CCBPartsPopupMaster* result = anyPopup();
  ASSERT_NE(nullptr, result);
  // The reward tag marks only the popup whose closing opens the student's page, so a plain result
  // must not carry it.
  EXPECT_NE(CCBPartsCellVotedCharacter::kTagRewardPopup, result->getTag());
  EXPECT_STREQ("確認", result->getTitleLabel()->getString());
  EXPECT_EQ("閉じる", buttonTitle(result, kNeutral));
  auto* content = dynamic_cast<CCBPartsElectionVoteContainer*>(result->getContainer());
  ASSERT_NE(nullptr, content);
  // Ten votes were held and three were cast, which agrees with the remainCount of 7 in the reply.
  EXPECT_STREQ("所持票数:10票→7票", content->getResultLabel()->getString());
  tap(result, kNeutral);
  EXPECT_EQ(nullptr, anyPopup());
  // Closing a plain result must not lead to the scene that a present opens.
  EXPECT_NE(25001, SceneManager::getInstance()->getNextSceneId());
}

TEST_F(ElectionVotedCellTest, APresentIsKeptForTheStudentsPageThatOpensWhenItsPopupCloses) {
  Data::ElectionGameData election;
  Work::CharacterRanking ranked;
  ranked.rank = 4;
  ranked.characterId = kStudent;
  ranked.point = 900;
  election.top.characterRankingList = { ranked };
  // Stored before the vote, so that the student's row with rank 4 and 900 points can be found when
  // the page is prepared.
  Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  m_server.setReply(pathOf(kVote), LoopbackReply::json(apitest::okReply(
      "\"itemId\":50,\"remainCount\":9,\"voteReward\":{\"characterId\":12,\"serif\":\"どうぞ\","
      "\"rewardList\":[{\"rewardType\":3,\"rewardId\":5,\"count\":2}]}")));
  CCBPartsCellVotedCharacter* row = rowOnScreen();
  ASSERT_NE(nullptr, row);
  voteFromRow(row, 10, 1);
  EXPECT_EQ(std::vector<std::string> { "12,1,keep" }, m_owner.told);
  CCBPartsPopupMaster* result = popupTagged(CCBPartsCellVotedCharacter::kTagRewardPopup);
  ASSERT_NE(nullptr, result);
  // Reads the stored data back into the local copy, which still holds only what the test put
  // there.
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  EXPECT_TRUE(election.voteReward.rewardList.empty()) << "kept until the popup closes";

  // Closing is the step that stores the present and asks for the next scene, so everything below
  // depends on this tap.
  tap(result, kNeutral);
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getElectionGameData(&election));
  ASSERT_EQ(1u, election.voteReward.rewardList.size());
  EXPECT_EQ("どうぞ", election.voteReward.serif);
  EXPECT_EQ(2, election.voteReward.rewardList[0].count);
  // The page gets the student's whole ranking row, not just the id: rank 4 and 900 points are the
  // values stored at the start.
  EXPECT_EQ(4, election.selectedCharacter.rank);
  EXPECT_EQ(900, election.selectedCharacter.point);
  EXPECT_EQ(25001, SceneManager::getInstance()->getNextSceneId());
}

TEST_F(ElectionVotedCellTest, AStudentMissingFromTheRankingOpensOnAnEmptyRow) {
  // No ranking is stored in this test, so the lookup for student 12 finds no row.
  m_server.setReply(pathOf(kVote), LoopbackReply::json(apitest::okReply(
      "\"itemId\":50,\"remainCount\":9,\"voteReward\":{\"characterId\":12,"
      "\"rewardList\":[{\"rewardType\":3,\"rewardId\":5,\"count\":2}]}")));
  CCBPartsCellVotedCharacter* row = rowOnScreen();
  ASSERT_NE(nullptr, row);
  voteFromRow(row, 10, 1);
  tap(popupTagged(CCBPartsCellVotedCharacter::kTagRewardPopup), kNeutral);
  Data::ElectionGameData election;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getElectionGameData(&election));
  // The id is 0 and not 12: the selected row stays wholly empty instead of being filled in from
  // the vote. An empty row has a rank of 0 but a dailyRank of -1.
  EXPECT_EQ(0, election.selectedCharacter.characterId);
  EXPECT_EQ(0, election.selectedCharacter.rank);
  EXPECT_EQ(-1, election.selectedCharacter.dailyRank);
}

TEST_F(ElectionVotedCellTest, ARefusedVoteShowsTheServersTextAndTellsTheOwnerNothing) {
  // The code marks the vote as refused, and the reply brings its own text for the popup.
  m_server.setReply(pathOf(kVote),
                    LoopbackReply::json(apitest::codeReply(25999, "\"errorMessage\":\"投票期間外です\"")));
  CCBPartsCellVotedCharacter* row = rowOnScreen();
  ASSERT_NE(nullptr, row);
  voteFromRow(row, 10, 2);
  EXPECT_TRUE(m_owner.told.empty());
  CCBPartsPopupMaster* error = anyPopup();
  ASSERT_NE(nullptr, error);
  EXPECT_STREQ("投票期間外です", error->getContainerStringLabel()->getString());
  // The count is still 10 and not 8, so the two votes are not taken off before the server accepts
  // them.
  EXPECT_EQ(10, Work::UserRowStore::cachedConsumeItem(kVoteItem).count) << "nothing is stored";
}

}  // namespace
}  // namespace electiontest
