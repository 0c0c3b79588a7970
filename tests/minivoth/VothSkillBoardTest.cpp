// @file Tests of the skill board panel against a loopback server: paging, the release confirmation, the release request and the animations after it, the next board, the announcement of unlocked gimmicks and voices, the board check, the download of a released gimmick's files and server errors.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "engine/platform/http/CCHttpClient.h"
#include "data/master/common/MConfig.h"
#include "data/master/minivoth/MMinivothGimmick.h"
#include "data/user/IUserMinivothGimmick.h"
#include "data/work/MiniVothDataWork.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/base/CCNumber.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "platform/FeatureServices.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/minivoth/VothSkillBoardTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using apitest::numberOf;
using testsupport::LoopbackReply;
using Rules = VothSkillBoardRules;
using Panel = CCBPartsVothSkillBoard;
using namespace skillboard;
// The answers built below spell these ids out as 21 and 77 inside JSON text, and the gimmick stone
// holds "77" as its value. Changing a constant alone would break the match.
constexpr int kChara = 21;
constexpr int kOneBoardChara = 22;
constexpr int kGimmick = 77;

// The fixture is its own delegate: what the panel reports lands in m_calls in order, so tests can
// check both that a release went through and what was announced before it. The server side comes
// from the base class, whose replies are set before the action that sends the request.
class VothSkillBoardTest : public RoomRequestTest, public CCBPartsVothSkillBoardDelegate {
 protected:
  // The base goes first because the layouts are written into its sandbox. Tables must exist before
  // rows are inserted, and layouts before a panel is created from them.
  void SetUp() override {
    RoomRequestTest::SetUp();
    m_frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    // 1136 / 640 = 1.775 selects the tall layout, so board size and touch positions do not depend
    // on the machine. The view is shared by the whole process, hence the saved size.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, 1136);
    createBoardTables();
    testsupport::createMasterTable<MMinivothGimmick>();
    testsupport::createMasterTable<IUserMinivothGimmick>();
    testsupport::createMasterTable<MConfig>();
    writeSkillBoardLayouts(m_sandbox.bundle());
    character(kChara);
    character(kOneBoardChara);
    // Board 1: start 1; love 2 after it; trust 3, gimmick 4 and voice 5 after 2. Board 2: start 11, friendship 12.
    board(kChara, 1);
    board(kChara, 2);
    // After the type come the stone before this one, with 0 for none, and the position. Stone 2 is
    // the one stone that follows the start directly, which makes it the first that can be
    // released.
    stone(kChara, 1, 1, Rules::kStoneStart, 0, 100, 100);
    stone(kChara, 1, 2, Rules::kStoneLove, 1, 100, 200);
    stone(kChara, 1, 3, Rules::kStoneTrust, 2, 200, 200);
    // The value is the gimmick's id as text; the confirmation uses it to find the name inserted
    // below.
    stone(kChara, 1, 4, Rules::kStoneCommonGimmick, 2, 200, 300, 10, "77");
    stone(kChara, 1, 5, Rules::kStoneVoice, 2, 50, 300, 10, "0");
    stone(kChara, 2, 11, Rules::kStoneStart, 0, 100, 100);
    stone(kChara, 2, 12, Rules::kStoneFriendship, 11, 150, 150);
    // With a single board there is nothing to page to, which is the case where pager and arrows
    // stay hidden.
    board(kOneBoardChara, 1);
    stone(kOneBoardChara, 1, 1, Rules::kStoneStart, 0, 100, 100);
    MMinivothGimmick gimmick;
    gimmick.minivothGimmickId = kGimmick;
    std::strcpy(gimmick.name, "お昼寝");
    testsupport::insertRow(gimmick);
    // Enough for several releases at 10 points; tests that need a shortage overwrite this row.
    money(me(), 100);
    // Answers announce version 0 of everything: stored, so that no master update starts.
    Data::OResouceData* versions = Data::OtherDataManager::sharedManager()->getOResouceData();
    for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                      Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
      versions->setODLResourceVer({ kind, 0, 0 });
    }
    // Messages sent through this service are recorded instead of shown. The replacement captures
    // this fixture, so it must be put back before the fixture is destroyed.
    m_savedPopup = FeatureServices::get().singleButtonPopup;
    FeatureServices::get().singleButtonPopup = [this](const std::string&, const std::string& message,
                                                      const std::string&) -> CCNode* {
      m_workPopups.push_back(message);
      return nullptr;
    };
  }
  // Shared state is restored before the base is torn down, so that the next test starts with the
  // real popup function and the earlier frame size.
  void TearDown() override {
    FeatureServices::get().singleButtonPopup = m_savedPopup;
    CCEGLView::sharedOpenGLView()->setFrameSize(m_frame.width, m_frame.height);
    RoomRequestTest::TearDown();
  }

  // Counts are written as gimmicks/voices, so one gimmick without a voice reads "unlocked 1/0".
  void skillBoardUnlocked(const Work::ApiMinivothBoardUpdate& answer) override {
    m_calls.push_back("unlocked " + std::to_string(answer.minivothGimmickList.size()) + "/" +
                      std::to_string(answer.minivothVoiceList.size()));
  }
  void updateMinivothMoneyInfo() override { m_calls.push_back("released"); }

  static int me() { return Work::MyUserWork::getUserId(); }
  static CCScene* scene() { return CCDirector::sharedDirector()->getRunningScene(); }
  // The delegate is in place before the character is set, so no report can be missed. The scene
  // owns the panel, and one frame is run before it is returned because callers read the board at
  // once. EXPECT does not stop the helper, hence the null return that callers assert on.
  Panel* open(int chara) {
    Panel* panel = Panel::createFromCCB();
    EXPECT_NE(nullptr, panel);
    if (!panel) return nullptr;
    panel->setDelegate(this);
    scene()->addChild(panel);
    panel->setMinivothCharacterId(chara);
    testsupport::advanceFrames(1);
    return panel;
  }
  // Searches the board shown at the moment, so after paging the stones of the new board are found.
  // Children of another type are skipped, and the array itself may be null when the parent has no
  // children.
  static CCBPartsVothSkillBoardStone* stoneOf(Panel* panel, int number) {
    CCArray* children = panel->getBoard()->getStoneParent()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* found = dynamic_cast<CCBPartsVothSkillBoardStone*>(children->objectAtIndex(i));
      if (found && found->getStoneNumber() == number) return found;
    }
    return nullptr;
  }
  // ASSERT leaves just this helper, not the calling test, and requires the void return type.
  static void tapStone(Panel* panel, int number) {
    CCBPartsVothSkillBoardStone* target = stoneOf(panel, number);
    ASSERT_NE(nullptr, target) << number;
    testsupport::TouchSimulator().tap(target);
  }
  // A missing button or image also gives false; a true result proves that the button is there and
  // can be pressed.
  static bool positiveEnabled(CCBPartsPopupMaster* confirm) {
    CCBPartsPopupButton* button = confirm->getButton(PopupMasterTypes::kPositive);
    return button && button->getButtonImage() && button->getButtonImage()->isEnabled();
  }
  static CCBPartsVothSkillBoardConfirm* confirmation() {
    CCBPartsPopupMaster* shown = popup(Panel::kTagConfirm);
    return shown ? dynamic_cast<CCBPartsVothSkillBoardConfirm*>(shown->getContainer()) : nullptr;
  }
  // The half second lets the popup finish closing, since taps on stones are ignored while one is
  // open. Without a popup under this tag only the time passes.
  static void close(int tag) {
    if (CCBPartsPopupMaster* shown = popup(tag)) shown->removePopup(PopupMasterTypes::kNeutral);
    testsupport::advanceSeconds(0.5f);
  }
  // Taps the stone, accepts its confirmation and waits for the answer.
  void release(Panel* panel, int number) {
    tapStone(panel, number);
    CCBPartsPopupMaster* confirm = popup(Panel::kTagConfirm);
    ASSERT_NE(nullptr, confirm);
    // The press is handed straight to the panel instead of being tapped, then the popup is removed
    // and the request pumped. The reply must therefore have been set before release() is called.
    panel->pressedPopupPositiveButton(confirm);
    close(Panel::kTagConfirm);
    pump(3);
  }
  // Gimmicks and voices are ready JSON objects placed into their arrays; an empty string gives an
  // empty array and thus no announcement. The 90 points are the initial 100 less one stone at 10.
  // A next board number of 0 means that no board follows.
  void answerRelease(int nextBoardNumber, const std::string& gimmicks = "", const std::string& voices = "") {
    answerOk(Work::MiniVothWork::kApiBoardUpdate,
             "\"minivothMoney\":{\"boardPoint\":90},\"minivothCharacter\":{\"minivothCharacterId\":21},"
             "\"minivothVoiceList\":[" + voices + "],\"minivothGimmickList\":[" + gimmicks +
                 "],\"nextBoardNumber\":" + std::to_string(nextBoardNumber));
  }
  size_t sent(int apiType) const { return m_server.requestsTo(pathOf(apiType)).size(); }
  // The guard hangs on the running scene, not on the panel, so it is looked up there.
  static bool guarded() { return scene()->getChildByTag(Panel::kTagGuard) != nullptr; }
  // For work that takes real time, such as a file transfer, where stepping frames alone is not
  // enough. Each round lets the HTTP client go idle, runs one frame to deliver results and sleeps
  // 2 ms, so a condition that stays false costs at least 3000 * 2 ms = 6 seconds. A client still
  // busy after 20 seconds ends the wait with false.
  bool waitFor(const std::function<bool()>& done) {
    for (int round = 0; round < 3000; ++round) {
      if (done()) return true;
      if (!CCHttpClient::getInstance()->waitForIdle(std::chrono::seconds(20))) return false;
      testsupport::advanceFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The last round may have met the condition after its check, so it is tested once more.
    return done();
  }

  std::vector<std::string> m_calls;
  // Kept apart from the popups in the scene, so a test can tell which of the two ways an error was
  // shown.
  std::vector<std::string> m_workPopups;
  std::function<CCNode*(const std::string&, const std::string&, const std::string&)> m_savedPopup;
  CCSize m_frame;
};

// No board row is written beforehand, unlike in the other panel tests. Opening the panel has to
// create it.
TEST_F(VothSkillBoardTest, OneBoardShowsNoPagerNorArrowsAndAFirstVisitStartsOnBoardOne) {
  Panel* panel = open(kOneBoardChara);
  ASSERT_NE(nullptr, panel);
  EXPECT_FALSE(panel->getPager()->isVisible());
  EXPECT_FALSE(panel->getLeftArrow()->isVisible());
  EXPECT_FALSE(panel->getRightArrow()->isVisible());
  EXPECT_EQ(0, panel->getCurrentPage());
  EXPECT_EQ(1, panel->getBoard()->getBoardNumber());
  IUserMinivothCharacterBoard row;
  // Read back from storage, since the panel could show board 1 without having stored it.
  ASSERT_TRUE(Data::MiniVothDataWork().getIUserMinivothCharacterBoard(me(), kOneBoardChara, &row));
  EXPECT_EQ(1, row.minivothCharacterBoardNumber);
}

TEST_F(VothSkillBoardTest, ArrowsAndSwipesPageBetweenTheBoards) {
  boardRow(me(), kChara, 1);
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  EXPECT_TRUE(panel->getPager()->isVisible());
  EXPECT_EQ(2, panel->getPager()->getMaxPage());
  EXPECT_FALSE(panel->getLeftArrow()->isVisible());
  EXPECT_TRUE(panel->getRightArrow()->isVisible());
  testsupport::TouchSimulator finger;
  finger.tap(CCPoint(kLeftButtonX, kButtonY));
  // On page 0 the hidden left arrow must not start a move; a move that ran and came back would
  // leave the page number the same, so the moving flag is checked.
  EXPECT_FALSE(panel->isMoving()) << "no page before the first";
  finger.tap(CCPoint(kRightButtonX, kButtonY));
  EXPECT_TRUE(panel->isMoving());
  finger.tap(CCPoint(kRightButtonX, kButtonY));
  testsupport::advanceSeconds(kPageSeconds + 0.1f);
  EXPECT_FALSE(panel->isMoving());
  EXPECT_EQ(1, panel->getCurrentPage()) << "a tap during the move is ignored";
  EXPECT_EQ(2, panel->getBoard()->getBoardNumber());
  EXPECT_TRUE(panel->getLeftArrow()->isVisible());
  EXPECT_FALSE(panel->getRightArrow()->isVisible());

  // A finger moving right (direction 0) acts as the left button, moving left as the right one.
  finger.drag(CCPoint(60, 150), CCPoint(260, 150), 10);
  testsupport::advanceSeconds(kPageSeconds + 0.1f);
  EXPECT_EQ(0, panel->getCurrentPage());
  EXPECT_EQ(1, panel->getBoard()->getBoardNumber());
  finger.drag(CCPoint(260, 150), CCPoint(60, 150), 10);
  testsupport::advanceSeconds(kPageSeconds + 0.1f);
  EXPECT_EQ(1, panel->getCurrentPage());
}

// Stone 3 follows stone 2, which is not released, so it is locked whatever the points. Stone 2
// follows the start and can be released, which leaves points as the one thing that decides its
// button.
TEST_F(VothSkillBoardTest, ALockedStoneOpensTheConfirmationWithReleaseDisabledEvenWithEnoughPoints) {
  boardRow(me(), kChara, 1);
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  tapStone(panel, 3);
  CCBPartsPopupMaster* confirm = popup(Panel::kTagConfirm);
  ASSERT_NE(nullptr, confirm);
  EXPECT_FALSE(positiveEnabled(confirm));
  EXPECT_TRUE(panel->isPopupOpen());
  // The selected number must stay 3; a tap that got through would change what the open popup
  // releases.
  tapStone(panel, 2);
  EXPECT_EQ(3, panel->getSelectedStoneNumber()) << "taps wait while the popup is open";
  close(Panel::kTagConfirm);
  EXPECT_FALSE(panel->isPopupOpen());

  tapStone(panel, 2);
  ASSERT_NE(nullptr, popup(Panel::kTagConfirm));
  EXPECT_TRUE(positiveEnabled(popup(Panel::kTagConfirm)));
  close(Panel::kTagConfirm);

  // Written while the panel is open: the confirmation has to read the points at the tap, not keep
  // the 100 from opening. 9 is less than the stone costs.
  Data::MiniVothDataWork().setIUserMinivothMoney(IUserMinivothMoney { me(), 9 });
  tapStone(panel, 2);
  ASSERT_NE(nullptr, popup(Panel::kTagConfirm));
  EXPECT_FALSE(positiveEnabled(popup(Panel::kTagConfirm)));
  ASSERT_NE(nullptr, confirmation());
  EXPECT_TRUE(confirmation()->getNotEnoughPt()->isVisible());
  EXPECT_FALSE(confirmation()->getNowBoardPtNode()->isVisible());
}

// Runs the popup's body without a panel or a server. Love goes from 3 to 8 by its value 5, and
// trust at cost 30 with 20 owned covers the shortage.
TEST_F(VothSkillBoardTest, ConfirmationTexts) {
  struct Case {
    int type;
    const char* value;
    int before, after, cost, own;
    const char* comment;
    const char* top;
    bool parameter, enough;
  } cases[] = {
    { Rules::kStoneLove, "5", 3, 8, 10, 20, "愛情のパラメータが5アップします。", "", true, true },
    { Rules::kStoneTrust, "2", 0, 2, 30, 20, "信頼のパラメータが2アップします。", "", true, false },
    { Rules::kStoneCommonGimmick, "77", 0, 0, 10, 20, "「お昼寝」が解放されます。", "ミニアリスの", false, true },
    { Rules::kStoneVoice, "0", 0, 0, 10, 20, "新しい「セリフ」が解放されます。", "ミニアリスの", false, true },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    CCBPartsVothSkillBoardConfirm* body = CCBPartsVothSkillBoardConfirm::createFromCCB();
    ASSERT_NE(nullptr, body);
    // The body is not added to a scene, so nothing else keeps it alive while it is checked.
    engine::RetainPtr<CCNode> held(body);
    body->setBoardConfirmData({ c.type, kChara, c.before, c.after, c.cost, c.own, c.value });
    EXPECT_EQ(c.comment, std::string(body->getComment()->getString()));
    // The upper line is compared for gimmick and voice stones, where it names the character;
    // parameter stones show the before and after values instead.
    if (!c.parameter) {
      EXPECT_EQ(c.top, std::string(body->getCommentTop()->getString()));
    }
    EXPECT_EQ(c.parameter, body->getParameterInfo()->isVisible());
    if (c.parameter) {
      EXPECT_EQ(std::to_string(c.before), body->getParamBefore()->getString());
      EXPECT_EQ(std::to_string(c.after), body->getParamResult()->getString());
    }
    EXPECT_EQ(std::to_string(c.cost) + "pt", body->getUseBoardPt()->getString());
    EXPECT_EQ(c.enough, body->getNowBoardPtNode()->isVisible());
    EXPECT_EQ(!c.enough, body->getNotEnoughPt()->isVisible());
    if (c.enough) {
      EXPECT_EQ(std::to_string(c.own) + "pt", body->getNowBoardPt()->getString());
    }
    // The popup draws its stone in the picture state, so it appears in full colour even when the
    // stone on the board is locked.
    EXPECT_EQ(Rules::kStatusPicture, body->getStone()->getStatus());
  }
}

// Nothing is released yet, so the start stone has to go along with stone 2. The next board number
// 0 then keeps the panel on its page after the animation.
TEST_F(VothSkillBoardTest, ReleasingTheStoneNextToTheStartSendsBothAndAnEndingBoardStaysOnItsPage) {
  boardRow(me(), kChara, 1);
  answerRelease(0);
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  release(panel, 2);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiBoardUpdate));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kChara, numberOf(body, "minivothCharacterId"));
  EXPECT_EQ(1, numberOf(body, "minivothCharacterBoardNumber"));
  auto* stones = dynamic_cast<CCArray*>(body->objectForKey("stoneNumberList"));
  ASSERT_NE(nullptr, stones);
  ASSERT_EQ(2u, stones->count());
  // Returns -1, which is no stone number, for an entry that is not a number. The count was
  // asserted before, so both indexes are in range.
  const auto at = [&](unsigned i) {
    auto* number = dynamic_cast<CCNumber*>(stones->objectAtIndex(i));
    return number ? number->getDoubleValue() : -1;
  };
  EXPECT_EQ(2, at(0));
  EXPECT_EQ(1, at(1));

  // The answer is applied at once: stored, reported to the delegate and redrawn, while the
  // animation still runs and the guard is up.
  EXPECT_NE(nullptr, panel->getChildByTag(Panel::kTagStoneAnim));
  EXPECT_TRUE(guarded());
  EXPECT_EQ(std::vector<std::string> { "released" }, m_calls);
  EXPECT_EQ(Rules::kStatusReleased, stoneOf(panel, 2)->getStatus()) << "redrawn from the stored answer";
  testsupport::advanceSeconds(kAnimSeconds + 0.1f);
  EXPECT_EQ(nullptr, panel->getChildByTag(Panel::kTagStoneAnim));
  EXPECT_FALSE(guarded());
  // Longer than the two seconds after which a following board would be shown, so a wrongly started
  // move would be seen here.
  testsupport::advanceSeconds(4.0f);
  EXPECT_EQ(0, panel->getCurrentPage());
  EXPECT_FALSE(panel->isMoving());
}

// Timeline: stone animation, two seconds of waiting, page move, one more second, board animation.
// The guard has to stay up through all of it. Stone 2 is released beforehand so that stone 3 can
// be.
TEST_F(VothSkillBoardTest, WithALaterBoardThePageMovesOnAfterTwoSecondsAndTheBoardOpensOneSecondLater) {
  boardRow(me(), kChara, 1);
  released(me(), kChara, 2);
  answerRelease(2);
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  release(panel, 3);
  EXPECT_EQ(1u, sent(Work::MiniVothWork::kApiBoardUpdate));
  testsupport::advanceSeconds(kAnimSeconds + 0.05f);
  EXPECT_TRUE(guarded()) << "the wait for the next board is guarded";
  // 0.05 + 1.8 = 1.85 seconds after the animation, just short of the two; the next step adds 0.3
  // and the page time, which ends 0.15 seconds after the move.
  testsupport::advanceSeconds(1.8f);
  EXPECT_EQ(0, panel->getCurrentPage());
  testsupport::advanceSeconds(0.3f + kPageSeconds);
  EXPECT_EQ(1, panel->getCurrentPage());
  EXPECT_EQ(2, panel->getBoard()->getBoardNumber());
  EXPECT_EQ(nullptr, panel->getChildByTag(Panel::kTagBoardAnim));
  EXPECT_TRUE(guarded());
  // 0.15 + 1.05 = 1.2 seconds after the move, past the one second before the board animation
  // starts.
  testsupport::advanceSeconds(1.05f);
  EXPECT_NE(nullptr, panel->getChildByTag(Panel::kTagBoardAnim));
  testsupport::advanceSeconds(kAnimSeconds + 0.1f);
  EXPECT_EQ(nullptr, panel->getChildByTag(Panel::kTagBoardAnim));
  EXPECT_FALSE(guarded());
  // Stone 12 can be released although its start stone 11 is not, which shows that board 2 has
  // become the current one and that a start stone counts as open for its neighbours.
  EXPECT_EQ(Rules::kStatusReleasable, stoneOf(panel, 12)->getStatus());
}

// The JSON lists feed the answer; text01 and call are what the popup and the delegate must then
// show for it.
struct AnnounceCase {
  const char* name;
  int stone;
  std::string gimmicks, voices;
  std::string text01, call;
  bool gimmickShown;
};

class VothSkillBoardAnnounceTest : public VothSkillBoardTest, public testing::WithParamInterface<AnnounceCase> {};

// Stones 4 and 5 both follow stone 2, so that one is released first. The announcement sits between
// the stone animation and the page move.
TEST_P(VothSkillBoardAnnounceTest, AGimmickOrVoiceStoneIsAnnouncedFirstAndThePageMovesOnWhenItCloses) {
  const AnnounceCase& c = GetParam();
  boardRow(me(), kChara, 1);
  released(me(), kChara, 2);
  answerRelease(2, c.gimmicks, c.voices);
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  release(panel, c.stone);
  // The delegate hears of the unlocked items before the release itself.
  EXPECT_EQ((std::vector<std::string> { c.call, "released" }), m_calls);
  testsupport::advanceSeconds(kAnimSeconds + 0.1f);
  CCBPartsPopupMaster* shown = popup(Panel::kTagRelease);
  ASSERT_NE(nullptr, shown);
  auto* body = dynamic_cast<CCBPartsVothSkillBoardReleaseContainer*>(shown->getContainer());
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(c.text01, body->getText01()->getString());
  EXPECT_EQ(c.gimmickShown, body->getGimmickNode()->isVisible());
  if (c.gimmickShown) {
    EXPECT_EQ("お昼寝", std::string(body->getGimmickName()->getString()));
  }
  // Longer than the usual two seconds: the wait for the next board must start when the popup
  // closes, not when the animation ends.
  testsupport::advanceSeconds(3.0f);
  EXPECT_EQ(0, panel->getCurrentPage()) << "the announcement holds the page";
  close(Panel::kTagRelease);
  // close() has already run 0.5 seconds, which leaves that much slack over the wait and the page
  // move.
  testsupport::advanceSeconds(2.0f + kPageSeconds);
  EXPECT_EQ(1, panel->getCurrentPage());
}

// The last argument turns the case name into the test's suffix, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Stones, VothSkillBoardAnnounceTest,
    testing::Values(AnnounceCase { "Gimmick", 4, "{\"minivothCharacterId\":21,\"gimmickId\":77}", "",
                                   CCBPartsVothSkillBoardReleaseContainer::kGimmickText, "unlocked 1/0", true },
                    AnnounceCase { "Voice", 5, "", "{\"minivothCharacterVoiceId\":3}",
                                   "ミニアリスのセリフが解放されました。", "unlocked 0/1", false }),
    [](const testing::TestParamInfo<AnnounceCase>& info) { return std::string(info.param.name); });

// 5 of 5 stones are released, board 1 is current and board 2 follows, so opening the panel alone
// sends the check, without a tap. The reply is therefore set before open().
TEST_F(VothSkillBoardTest, ACompleteCurrentBoardAsksTheServerToOpenTheNextAndShowsIt) {
  boardRow(me(), kChara, 1);
  for (int number : { 1, 2, 3, 4, 5 }) released(me(), kChara, number);
  answerOk(Work::MiniVothWork::kApiBoardCheck, "");
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiBoardCheck));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kChara, numberOf(body, "minivothCharacterId"));
  // The request names the board to be opened, 2, not the completed one.
  EXPECT_EQ(2, numberOf(body, "minivothCharacterBoardNumber"));
  EXPECT_EQ(1, panel->getCurrentPage());
  EXPECT_EQ(2, panel->getBoard()->getBoardNumber());
  // The answer carries no board data, so the panel itself has to make board 2 current once the
  // check succeeds.
  EXPECT_EQ(Rules::kStatusReleasable, stoneOf(panel, 12)->getStatus());
}

// After an error code nothing may be applied: no animation, no delegate call, and stone 2 is still
// releasable, so the player can try again.
TEST_F(VothSkillBoardTest, AServerErrorShowsItsMessageAndTheBoardStays) {
  boardRow(me(), kChara, 1);
  m_server.setReply(pathOf(Work::MiniVothWork::kApiBoardUpdate),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"解放できません\"")));
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  release(panel, 2);
  EXPECT_EQ("解放できません", popupText());
  EXPECT_EQ(nullptr, panel->getChildByTag(Panel::kTagStoneAnim));
  EXPECT_TRUE(m_calls.empty());
  EXPECT_EQ(Rules::kStatusReleasable, stoneOf(panel, 2)->getStatus());
}

// The released gimmick's files are asked for once; whether the transfer fails or the server has
// none (23605), one error popup shows and the kept release plays once.
struct DownloadCase {
  const char* name;
  bool noResources;
};

class VothSkillBoardDownloadTest : public VothSkillBoardTest, public testing::WithParamInterface<DownloadCase> {};

// The release answer arrives first and names gimmick 77, whose files are then requested. The panel
// holds the release back until that ends, well or badly, and plays it afterwards.
TEST_P(VothSkillBoardDownloadTest, AFailedDownloadOfTheReleasedGimmickIsAskedOnceAndTheReleaseStillPlays) {
  Data::MinivothGameData record;
  // Stores a default record, so that the error flag read back at the end comes from a known state.
  Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  boardRow(me(), kChara, 1);
  released(me(), kChara, 2);
  answerRelease(0, "{\"minivothCharacterId\":21,\"gimmickId\":77}");
  const std::string gimmickPath = pathOf(Work::MiniVothDownloadWork::kApiGimmick);
  if (GetParam().noResources) {
    m_server.setReply(gimmickPath, LoopbackReply::json(apitest::codeReply(Work::MiniVothDownloadWork::kNoResources)));
  } else {
    // The list of files is answered normally and the file itself fails, so the error arises in the
    // transfer and not in the request.
    m_server.setReply("/files/g77.png", LoopbackReply::error(500));
    m_server.setReply(gimmickPath, LoopbackReply::json(apitest::okReply(
                                       "\"gimmickResourceList\":[{\"minivothGimmickId\":77,\"version\":2,\"signedUrl\":\"" +
                                       m_server.url("/files/g77.png") + "\"}]")));
  }
  Panel* panel = open(kChara);
  ASSERT_NE(nullptr, panel);
  release(panel, 4);
  // The delegate is called when the held release is applied, so its first call marks the end of
  // the download.
  ASSERT_TRUE(waitFor([&] { return !m_calls.empty(); }));
  testsupport::advanceSeconds(0.1f);
  pump(3);
  EXPECT_EQ(1u, m_server.sendCount(gimmickPath));
  EXPECT_EQ(1u, sent(Work::MiniVothWork::kApiBoardUpdate));
  EXPECT_EQ((std::vector<std::string> { "unlocked 1/0", "released" }), m_calls);
  // The two failures are shown in different ways: without resources the panel puts up its own
  // popup and leaves the room's error flag unset, while a failed transfer is reported by the
  // download work through the recorded service. Checking both sides makes sure that just one
  // message appears.
  if (GetParam().noResources) {
    EXPECT_TRUE(m_workPopups.empty());
    EXPECT_EQ(MiniVothUtil::kDownloadErrorText, popupText());
    Data::MinivothGameData after;
    ASSERT_TRUE(Data::GameDataManager::sharedManager()->getMinivothGameData(&after));
    EXPECT_FALSE(after.roomDownloadError);
  } else {
    EXPECT_EQ(std::vector<std::string> { Work::MiniVothDownloadWork::kFailedText }, m_workPopups);
    EXPECT_EQ("(none)", popupText());
  }
  EXPECT_NE(nullptr, panel->getChildByTag(Panel::kTagStoneAnim));
  EXPECT_EQ(Rules::kStatusReleased, stoneOf(panel, 4)->getStatus());
  // Clears the error popup if there is one, so that the announcement can follow the animation.
  close(0);
  testsupport::advanceSeconds(kAnimSeconds + 0.1f);
  EXPECT_NE(nullptr, popup(Panel::kTagRelease));
  // More pumping after the announcement would reveal a second download request or a release played
  // twice.
  pump(3);
  EXPECT_EQ(1u, m_server.sendCount(gimmickPath));
  EXPECT_EQ(2u, m_calls.size());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VothSkillBoardDownloadTest,
                         testing::Values(DownloadCase { "TransferFailed", false }, DownloadCase { "NoResources", true }),
                         [](const testing::TestParamInfo<DownloadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace minivothtest
