// @file A novel square's scene over fixture layouts and master rows: the story line under the
// good-answer count, the lines read by taps, the answers, the verdict's stamp with its sound,
// the close, an empty line list, and multi-touch off from the first line to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovel.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoice.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoices.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelDelegate.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameNovelChallengeAnimation.h"
#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"
#include "data/user/IUserDicegameCharacterNovel.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::documentMember;
using testsupport::documentSubFile;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Novel = CCBPartsDiceNovel;

// The rows and the challenge opened by the tests share these ids, so the part finds exactly the
// rows that a test has inserted.
constexpr int kEvent = 7;
constexpr int kChallenge = 40;
constexpr int kCharacter = 3;

// Records what the part sends out: the chosen answer's number, and at the close the verdict,
// stored as an int so it compares with a plain vector.
struct Calls : CCBPartsDiceNovelDelegate {
  std::vector<int> sent;
  std::vector<int> ended;
  void sendNovelChioce(int selectNo) override { sent.push_back(selectNo); }
  void endDiceNovel(CCBPartsDiceNovel::eSuccessType success) override { ended.push_back(success); }
};

std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Creates the master and user tables and the layouts of the scene with its answers and stamp. A
// test first inserts its rows and then calls open(), because the part reads them while it is being
// set up.
class DiceNovelTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    // The tables exist even when a test inserts nothing, so an empty line list is a query without
    // rows and not a missing table.
    testsupport::createMasterTable<MDicegameNovelChallengeAnimation>();
    testsupport::createMasterTable<MDicegameNovelChoiceAnimation>();
    testsupport::createMasterTable<MDicegameCharacterNovel>();
    testsupport::createMasterTable<IUserDicegameCharacterNovel>();
    writeLayouts();
  }
  void TearDown() override {
    // Undoes the change to the shared recorder before the base fixture is torn down.
    engine::LogRecorder::getInstance()->setEcho(true);
    popupstest::PopupsTest::TearDown();
  }

  void writeLayouts() const {
    LayoutNode button("CCControlButton");
    button.member("ccbCtlBtnChoice_", kCCBTargetTypeDocumentRoot)
        .contentSize(240, 50)
        .propBlockCCControl("ccControl", "choiced:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode choice(CCBPartsDiceNovelChoice::kLayout);
    choice.contentSize(240, 50).child(button).child(documentMember("CCLabelTTF", "ccbLabelChoice_"));
    LayoutBuilder choiceLayout;
    // The timelines of an answer last 0.2 s here; the test waits 0.3 s before it taps.
    choiceLayout.sequence("ScaleIn", 0.2f).sequence("ScaleOut", 0.2f).sequence("Selected", 0.2f).root(choice);
    choiceLayout.writeTo(m_files.bundle(), std::string(CCBPartsDiceNovelChoice::kLayout) + ".ccbi");
    writeLayout(CCBPartsDiceNovelChoices::kLayout,
                LayoutNode(CCBPartsDiceNovelChoices::kLayout).child(documentMember("CCNode", "ccbNodeChoices_")));
    LayoutBuilder stamp;
    // At 0.5 s the stamp runs long enough for a test to look at the status once while it plays and
    // once after it has ended.
    stamp.sequence("goodChoice", 0.5f).sequence("badChoice", 0.5f).root(LayoutNode("CCBPartsBasicAnim"));
    stamp.writeTo(m_files.bundle(), "CCBPartsDiceMojiNovel.ccbi");
    LayoutNode root(Novel::kLayout);
    // The upper node starts at y 400, the base for the tall screen check. Both labels are inside
    // it, so that test can reach the node as the parent of a label.
    root.contentSize(320, 480)
        .child(documentMember("CCNode", "ccbNodeUp_")
                   .position(0, 400)
                   .child(documentMember("CCLabelTTF", "ccbLabelGoodChoiceCount_"))
                   .child(documentMember("CCLabelTTF", "ccbLabelStoryMsg_")))
        .child(documentMember("CCNode", "ccbNodeDown_"))
        .child(documentMember("CCNode", "ccbNodeCahracter_"))
        .child(documentSubFile("ccbPartsDiceNovelChoices_", "CCBPartsDiceNovelChoices.ccb").position(160, 240))
        .child(documentSubFile("ccbPartsDiceMojiNovel_", "CCBPartsDiceMojiNovel.ccb"));
    LayoutBuilder novel;
    // The mask takes 0.3 s to fade out, so the 0.5 s that the tests wait after closing is enough
    // for the part to report its end.
    novel.sequence("FadeOutMask", 0.3f).root(root);
    novel.writeTo(m_files.bundle(), std::string(Novel::kLayout) + ".ccbi");
  }

  static void line(int number, const char* serif) {
    MDicegameNovelChallengeAnimation row {};
    row.eventId = kEvent;
    row.novelChallengeId = kChallenge;
    row.internalNumber = number;
    std::snprintf(row.serif, sizeof row.serif, "%s", serif);
    testsupport::insertRow(row);
  }
  // One answer with two texts: the first goes on its button, the second is the reply to it.
  static void answerRow(int selectNo, const char* serif, const char* result) {
    MDicegameNovelChoiceAnimation row {};
    row.eventId = kEvent;
    row.novelChallengeId = kChallenge;
    row.selectNo = selectNo;
    std::snprintf(row.selectSerif, sizeof row.selectSerif, "%s", serif);
    std::snprintf(row.resultSerif, sizeof row.resultSerif, "%s", result);
    testsupport::insertRow(row);
  }
  // Sets how many good answers open the character's story. Without such a row no further condition
  // is left to reach.
  static void story(int condition) {
    MDicegameCharacterNovel row {};
    row.eventId = kEvent;
    row.characterId = kCharacter;
    row.successCountConditon = condition;
    testsupport::insertRow(row);
  }

  Novel* open() {
    Novel* novel = Novel::createFromCCB();
    EXPECT_NE(nullptr, novel);
    if (!novel) return nullptr;
    scene()->addChild(novel);
    novel->setDelegate(&m_calls);
    MDicegameNovelChallenge challenge {};
    challenge.eventId = kEvent;
    challenge.novelChallengeId = kChallenge;
    challenge.characterId = kCharacter;
    // This fills the labels and loads the lines: the tests read the count, and the message about
    // missing lines, straight after open(). Rows inserted later would come too late.
    novel->setMDicegameChallenge(&challenge);
    return novel;
  }
  // Calls the handler directly, because the fixture layout has no control that covers the screen
  // for a simulated touch.
  static void tapScreen(Novel* novel) { novel->screenTapped(nullptr, CCControlEventTouchUpInside); }

  Calls m_calls;
};

TEST_F(DiceNovelTest, TheStoryLineUnderTheCountFollowsTheNextCondition) {
  struct Case {
    int next, successCount;
    bool afterAnswer;
    const char* text;
  };
  // -1 means that no condition is left, whatever the count. With a next condition of 3 and one
  // success, 3 - 1 = 2 more are needed, before and after an answer alike. 0 after an answer is the
  // moment the story opens.
  const Case cases[] = {
    { -1, 0, false, "ストーリー解放済み" },
    { -1, 5, true, "ストーリー解放済み" },
    { 3, 1, false, "あと2回でストーリー解放！" },
    { 3, 1, true, "あと2回でストーリー解放！" },
    { 0, 2, true, "ストーリー解放！" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, Novel::storyMessage(c.next, c.successCount, c.afterAnswer)) << c.next << " " << c.afterAnswer;
  }
}

TEST_F(DiceNovelTest, OnATallScreenTheTopAndBottomMoveOnceHoweverOftenThePartEnters) {
  // The shift applies on tall screens, so the position checks below would mean nothing on another
  // size.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  Novel* novel = open();
  ASSERT_NE(nullptr, novel);
  CCNode* up = novel->getLabelStoryMsg()->getParent();
  ASSERT_NE(nullptr, up);
  for (int entry = 1; entry <= 2; ++entry) {
    // The second pass expects the same 400 plus one shift. If the shift were applied on every
    // entry, it would be there twice.
    EXPECT_FLOAT_EQ(400 + ScreenConst::kTallScreenShift, up->getPositionY()) << entry;
    // Removing the part drops its parent's reference, which may be the last one. This extra
    // reference keeps it alive until the scene holds it again.
    novel->retain();
    novel->removeFromParent();
    scene()->addChild(novel);
    novel->release();
  }
}

// Lines by taps, two answers at 0 and -70, one sent answer, the good stamp with its sound, the
// count refreshed after the answer, then the close that removes the part and reports the verdict.
TEST_F(DiceNovelTest, TheLinesTheAnswersAndAGoodVerdictThenThePartCloses) {
  // Two lines need two taps: the first brings up the second line, the next leaves the lines and
  // opens the answers.
  line(1, "今日もいい天気だね");
  line(2, "どこへ行こうか");
  answerRow(1, "屋上へ", "風が気持ちいい！");
  answerRow(2, "図書室へ", "静かだね");
  story(1);
  Novel* novel = open();
  ASSERT_NE(nullptr, novel);
  EXPECT_STREQ("0", novel->getLabelGoodChoiceCount()->getString());
  // The condition is 1 and no success is counted yet, so 1 - 0 = 1 more is needed.
  EXPECT_STREQ("あと1回でストーリー解放！", novel->getLabelStoryMsg()->getString());
  // The reading starts here and not in open(); taps are sent after this call.
  novel->endCharaDL(true);
  EXPECT_EQ(Novel::kStatusReading, novel->getStatus());
  tapScreen(novel);
  tapScreen(novel);
  ASSERT_EQ(Novel::kStatusChoices, novel->getStatus());
  const auto& choices = novel->getChoices()->getChoices();
  ASSERT_EQ(2u, choices.size());
  EXPECT_FLOAT_EQ(-70.0f, choices[1]->getPositionY());
  EXPECT_FLOAT_EQ(70.0f, novel->getChoices()->getChoicesNode()->getPositionY());
  // Past the 0.2 s of ScaleIn, since an answer takes no tap before it has scaled in.
  testsupport::advanceSeconds(0.3f);
  testsupport::TouchSimulator().tap(choices[0]->getButton());
  testsupport::TouchSimulator().tap(choices[1]->getButton());
  EXPECT_EQ(std::vector<int> { 1 }, m_calls.sent);

  // The server's answer: a good choice, one success now.
  Work::UserDicegameCharacterNovel counted { Data::UserDataManager::getMyUserId(), kEvent, kCharacter, 1 };
  // The new count is handed over before the verdict is shown, so the labels can be refreshed from
  // it once the player has tapped the reply away.
  novel->updateUserNovelData(counted, true);
  // The second argument is the number of the chosen answer; 1 is the entry at index 0, which plays
  // Selected.
  novel->showNovelResult(Novel::kSuccessGood, 1);
  EXPECT_EQ(Novel::kStatusAnswer, novel->getStatus());
  EXPECT_EQ("Selected", running(choices[0]->getAnimationManager()));
  // Drops the sounds played so far, so the comparison below sees just the one that comes with the
  // stamp.
  clearEffects();
  // The tap that acknowledges the reply starts the stamp and its sound.
  tapScreen(novel);
  EXPECT_EQ(std::vector<std::string> { Novel::kGoodSound }, effects());
  ASSERT_NE(nullptr, novel->getStamp());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Novel::kStatusAcknowledged, novel->getStatus()) << "the stamp's 0.5 s timeline runs";
  EXPECT_STREQ("1", novel->getLabelGoodChoiceCount()->getString());
  // One success now meets the condition of 1. Because this follows an answer, the line tells of
  // the story opening and not of one opened before.
  EXPECT_STREQ("ストーリー解放！", novel->getLabelStoryMsg()->getString());
  // Now 0.6 s have passed since the tap, more than the stamp's 0.5 s.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Novel::kStatusFinished, novel->getStatus());
  // The part leaves the scene at the end of its close, which could free it. The reference keeps it
  // valid for the checks that follow and is given back at the end.
  novel->retain();
  tapScreen(novel);
  EXPECT_EQ(Novel::kStatusClosing, novel->getStatus());
  EXPECT_TRUE(m_calls.ended.empty()) << "the mask fades out first";
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(std::vector<int> { Novel::kSuccessGood }, m_calls.ended);
  EXPECT_EQ(nullptr, novel->getParent()) << "the part removes itself";
  novel->release();
}

TEST_F(DiceNovelTest, ABadVerdictPlaysTheBadStampWithItsSound) {
  line(1, "どうしよう");
  answerRow(1, "帰る", "そっか…");
  Novel* novel = open();
  ASSERT_NE(nullptr, novel);
  novel->endCharaDL(true);
  // One line, so a single tap already leads to the answers.
  tapScreen(novel);
  ASSERT_EQ(Novel::kStatusChoices, novel->getStatus());
  // The verdict is shown without a tap on an answer and without new user data, so this path
  // depends on neither. The answer number still has to name an existing row.
  novel->showNovelResult(Novel::kSuccessBad, 1);
  clearEffects();
  tapScreen(novel);
  EXPECT_EQ(std::vector<std::string> { Novel::kBadSound }, effects());
  EXPECT_EQ(Novel::kStatusAcknowledged, novel->getStatus());
  // Longer than the stamp's 0.5 s timeline, after which the status moves on without a tap.
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(Novel::kStatusFinished, novel->getStatus()) << "when the stamp ends";
}

TEST_F(DiceNovelTest, AnEmptyLineListGoesStraightToTheEnd) {
  Novel* novel = open();
  ASSERT_NE(nullptr, novel);
  // Already logged by open(), before the reading starts. The 40 in the text is kChallenge.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "Assert failed: セリフデータがありません。 novelChallengeId = 40"));
  novel->endCharaDL(true);
  // With no line to read, the states for reading, answers and verdict are skipped.
  EXPECT_EQ(Novel::kStatusFinished, novel->getStatus());
  testsupport::advanceSeconds(0.5f);
  // The part closes without a tap, and since no answer was judged it reports kSuccessNone.
  EXPECT_EQ(std::vector<int> { Novel::kSuccessNone }, m_calls.ended);
}

}  // namespace
