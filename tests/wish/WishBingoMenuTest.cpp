// @file The bingo menu on fixture layouts against the loopback server: the change-sheet button
// follows the sheet-change rule, change mode and its cancel, the next-sheet answer, the locked
// sheet's error, the sheet-complete presentation and the web pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMass.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenuDelegate.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Menu = CCBPartsWishBingoMenu;
using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Ids of the sheets, not the numbers drawn on them: the fixture gives sheet 70 the number 1 and
// sheet 71 the number 2, and the tests compare both kinds.
constexpr int kCurrent = 70;
constexpr int kNext = 71;

// Records the delegate calls in order. The two calls that carry a record also note its current
// sheet id, which shows whether the menu passed on the new record or the old one.
class Heard : public CCBPartsWishBingoMenuDelegate {
 public:
  void pressedCloseBingo(CCBPartsWishBingoMenu*) override { calls.push_back("close"); }
  void pressedBBS(CCBPartsWishBingoMenu*) override { calls.push_back("bbs"); }
  void updateHeaderBingo(Work::BingoInfo info) override {
    calls.push_back("header " + std::to_string(info.currentBingoSheetId));
  }
  void bingoSheetChanged(Work::BingoInfo info) override {
    calls.push_back("changed " + std::to_string(info.currentBingoSheetId));
  }
  std::vector<std::string> calls;
};

class WishBingoMenuTest : public WishPartsTest {
 protected:
  // The frames, layout, configuration and sheets must exist before a test loads the menu, so the
  // fixture prepares them all here. With the required value of 1, cleared cells 1, 2 and 3 enable
  // the change button, and cells 1 and 2 alone do not.
  void SetUp() override {
    WishPartsTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    writeBingoMenuLayout();
    setConfig(WishUtil::kRequiredBingoKey, "1");
    addSheet(kCurrent, 1, plainCells());
    addSheet(kNext, 2, plainCells());
    // A third sheet is needed because an answer makes 71 the current sheet and 72 the next, and
    // the menu then draws both.
    addSheet(kNext + 1, 3, plainCells());
  }
  // Returns null if the layout does not load, which is why each test asserts the pointer first.
  // The delegate is set before initBingo(), so anything reported from then on is recorded.
  Menu* menu() {
    auto* part = load<Menu, CCBPartsWishBingoMenuBuilderLoader>(Menu::kLayout);
    if (part) part->setDelegate(&m_heard);
    return part;
  }
  static bool enabled(Menu* part) { return part->getChangeSheetButton()->isEnabled(); }
  // Reads the number from the label on the sheet, so the tests check what is drawn and not just
  // the stored record.
  static std::string sheetNumber(CCBPartsWishBingo* sheet) { return sheet->getSheetNumber()->getString(); }
  // Targets are points of the fixture layout. At y 40 are close (x 40), change (100), board (160)
  // and the two web pages (220 and 280); at y 100 are the buttons of change mode, confirm (100)
  // and cancel (160).
  void tap(float x, float y) { testsupport::TouchSimulator().tap(CCPoint(x, y)); }
  // The bingo record of the answers: current 71 (next 72) with the cells given.
  static std::string bingoJson(const std::string& cleared) {
    // The text has no outer braces, so it can be joined to other fields inside one reply.
    // `cleared` is a list of cell numbers separated by commas.
    return "\"bingoInfo\":{\"currentBingoSheetId\":71,\"nextBingoSheetId\":72,\"bingoSheetCount\":2,"
           "\"clearedBingoMassList\":[" + cleared + "]}";
  }

  Heard m_heard;
};

TEST_F(WishBingoMenuTest, TheChangeButtonFollowsTheRuleAndChangeModeCanBeCancelled) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  part->initBingo(bingo(kCurrent, { 1, 2 }));
  EXPECT_FALSE(enabled(part));
  EXPECT_EQ("1", sheetNumber(part->getCurrentSheet()));
  EXPECT_EQ("2", sheetNumber(part->getNextSheet()));
  // updateBingo() evaluates the button again: the third cleared cell enables it without a new
  // initBingo().
  part->updateBingo(bingo(kCurrent, { 1, 2, 3 }));
  EXPECT_TRUE(enabled(part));

  // Entering change mode swaps the two button groups and starts a different timeline on each
  // sheet. Cancelling must undo both, so the second half checks the same four values again.
  tap(100, 40);
  EXPECT_TRUE(part->isChangeMode());
  EXPECT_FALSE(part->getCurrentButtons()->isVisible());
  EXPECT_TRUE(part->getNextButtons()->isVisible());
  EXPECT_EQ("switch", timelineOf(part->getCurrentSheet()));
  EXPECT_EQ("selectEf", timelineOf(part->getNextSheet()));
  EXPECT_EQ((std::vector<std::string> { Menu::kChangeSound }), effects());

  tap(160, 100);
  EXPECT_FALSE(part->isChangeMode());
  EXPECT_TRUE(part->getCurrentButtons()->isVisible());
  EXPECT_FALSE(part->getNextButtons()->isVisible());
  EXPECT_EQ("default", timelineOf(part->getCurrentSheet()));
  EXPECT_EQ("default", timelineOf(part->getNextSheet()));
}

TEST_F(WishBingoMenuTest, ANextSheetAnswerRedrawsLeavesChangeModeAndEvaluatesTheButtonAgain) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  part->initBingo(bingo(kCurrent, { 1, 2, 3 }));
  tap(100, 40);
  // The reply has to be in place before the tap that sends the request; pump() then lets the
  // answer arrive.
  m_server.setReply(pathOf(Work::WishWork::kApiWishBingoSheetNext),
                    LoopbackReply::json(okReply("\"eventId\":9," + bingoJson("5"))));
  tap(100, 100);
  pump(2);
  ASSERT_EQ(1u, m_server.requestCount());
  EXPECT_FALSE(part->isChangeMode());
  EXPECT_TRUE(part->getCurrentButtons()->isVisible());
  EXPECT_EQ("2", sheetNumber(part->getCurrentSheet()));
  EXPECT_EQ("3", sheetNumber(part->getNextSheet()));
  // The new record has only cell 5 cleared, so the button must go from enabled to disabled. A menu
  // that kept the old state would still show it enabled.
  EXPECT_FALSE(enabled(part));
  // The header is updated before the sheet change is reported.
  EXPECT_EQ((std::vector<std::string> { "header 71", "changed 71" }), m_heard.calls);
  EXPECT_EQ(71, part->getLastSheetNext().bingoInfo.currentBingoSheetId);

  // An answer that comes while change mode is off still leaves it off.
  m_heard.calls.clear();
  // Hands the stored answer straight to the callback, without a tap or a request. Change mode is
  // already off, so this would catch a callback that toggles the mode instead of switching it off.
  part->callbackApiWishBingoSheetNext(part->getLastSheetNext());
  EXPECT_FALSE(part->isChangeMode());
  EXPECT_EQ((std::vector<std::string> { "header 71", "changed 71" }), m_heard.calls);
}

TEST_F(WishBingoMenuTest, ALockedSheetShowsTheMessageLeavesChangeModeAndAsksForTheBingoAgain) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  part->initBingo(bingo(kCurrent, { 1, 2, 3 }));
  tap(100, 40);
  // Two replies are prepared because the locked answer makes the menu send a second request, for
  // the bingo record. That is also why four pumps follow, where a single request gets two.
  m_server.setReply(pathOf(Work::WishWork::kApiWishBingoSheetNext),
                    LoopbackReply::json(codeReply(Menu::kCodeSheetLocked, "\"errorMessage\":\"変更できません\"")));
  m_server.setReply(pathOf(Work::WishWork::kApiWishBingoInfoGet), LoopbackReply::json(okReply(bingoJson("1,2,3,4"))));
  tap(100, 100);
  pump(4);
  EXPECT_FALSE(part->isChangeMode());
  ASSERT_EQ(2u, m_server.requestCount());
  CCBPartsPopupMaster* popup = nullptr;
  // The popup is a direct child of the scene among others, so it is found by its type. If there
  // were several, the last one would be taken.
  for (unsigned index = 0; index < scene()->getChildrenCount(); ++index) {
    auto* child = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(index));
    if (child) popup = child;
  }
  ASSERT_NE(nullptr, popup);
  EXPECT_STREQ("変更できません", popup->getContainerStringLabel()->getString());
  // The fresh record redraws both sheets without a sheet-change report.
  EXPECT_EQ("2", sheetNumber(part->getCurrentSheet()));
  EXPECT_EQ((std::vector<std::string> { "header 71" }), m_heard.calls);
  // The fresh record has cells 1 to 4 cleared, which meets the rule, so the button is enabled on
  // the new sheet.
  EXPECT_TRUE(enabled(part));
}

// Any code other than the locked one takes another path. No second request is sent, the scene to
// go to after the error is set, and change mode stays on because this path does not reset the
// menu.
TEST_F(WishBingoMenuTest, AnotherWishErrorLeavesForMyPageWithTheMessage) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  part->initBingo(bingo(kCurrent, { 1, 2, 3 }));
  m_server.setReply(pathOf(Work::WishWork::kApiWishBingoSheetNext),
                    LoopbackReply::json(codeReply(29010, "\"errorMessage\":\"終了しました\"")));
  tap(100, 40);
  tap(100, 100);
  pump(2);
  EXPECT_EQ(1u, m_server.requestCount());
  EXPECT_EQ(Work::WishWork::kSceneMyPage, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_TRUE(part->isChangeMode());
}

TEST_F(WishBingoMenuTest, TheSheetCompletePresentationHidesTheButtonsAndClosesAtItsEnd) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  part->initBingo(bingo(kCurrent, {}));
  // clearBingo() starts the presentation on the sheet and on its cells; one cell stands for the
  // nine. Nothing is reported to the delegate yet.
  part->clearBingo(bingo(kCurrent, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
  EXPECT_FALSE(part->getCurrentButtons()->isVisible());
  EXPECT_FALSE(part->getNextButtons()->isVisible());
  EXPECT_EQ("bingo_complete", timelineOf(part->getCurrentSheet()));
  EXPECT_EQ("bingo_clear_loop", timelineOf(part->getCurrentSheet()->getMass(4)));
  EXPECT_EQ((std::vector<std::string> { Menu::kCompleteSound }), effects());
  EXPECT_TRUE(m_heard.calls.empty());
  // Steps just past the end of the timeline, since the close call comes from its completion and
  // not from clearBingo() itself.
  step(kTimelineSeconds + 0.1f);
  EXPECT_EQ((std::vector<std::string> { "close" }), m_heard.calls);
}

TEST_F(WishBingoMenuTest, TheBoardAndCloseButtonsAndTheWebPages) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  part->initBingo(bingo(kCurrent, {}));
  tap(40, 40);
  // Closing is only reported to the delegate and the menu stays in the scene, so the board button
  // can still be tapped afterwards.
  tap(160, 40);
  EXPECT_EQ((std::vector<std::string> { "close", "bbs" }), m_heard.calls);
  // Each page opens as a popup over the menu; the test closes it before the next tap.
  struct Page {
    float x;
    // Used only to name the page in a failure message; it is not compared with the popup.
    const char* title;
  };
  for (const Page& page : { Page { 220, "サークルビンゴpt一覧" }, Page { 280, "ヘルプ" } }) {
    const unsigned before = scene()->getChildrenCount();
    tap(page.x, 40);
    // Must hold before the next line, which takes the child at index `before`, the one just added.
    ASSERT_EQ(before + 1, scene()->getChildrenCount()) << page.title;
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(before));
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(nullptr, popup->getWebView()) << page.title;
    // The popup is removed by hand, so its touch priority is taken back by a separate call before
    // the menu gets the next tap.
    popup->removeFromParent();
    Util::removeFrontPopupTouchPriority();
  }
}

}  // namespace
}  // namespace wishtest
