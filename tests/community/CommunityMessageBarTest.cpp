// @file The board's input bar on its development layout: sending, clearing and closing the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBar.h"
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBarDelegate.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCEditBox.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

// Drives the board's input bar the way a player does: text arrives through the native dialog's
// answer, and the send button is tapped on the scene. The delegate collects each text it is
// handed, so a test can tell a sent text from a suppressed one. SetUp writes the development
// layouts before it creates the bar, which is read from them.
struct Sent : CCBPartsCommunityMessageBarDelegate {
  std::vector<std::string> texts;
  void sendBtnClicked(std::string text) override { texts.push_back(text); }
};

class CommunityMessageBarTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    m_bar = CCBPartsCommunityMessageBar::createFromCCB();
    ASSERT_NE(nullptr, m_bar);
    ASSERT_NE(nullptr, m_bar->getEditBox());
    m_bar->setDelegate(&m_sent);
    scene()->addChild(m_bar);
  }
  // The send button's centre in the development layout.
  void pressSend() { testsupport::TouchSimulator().tap(CCPoint(285, 20)); }
  // The box has to be opened first, because an answer that arrives while it is not editing is
  // ignored.
  void type(const char* text) {
    m_bar->getEditBox()->openKeyboard();
    nativeSetEditTextDialogResult(text);
  }

  CCBPartsCommunityMessageBar* m_bar { nullptr };
  Sent m_sent;
};

TEST_F(CommunityMessageBarTest, TypedTextReachesTheDelegateWhenSendIsPressed) {
  type("こんにちは");
  pressSend();
  EXPECT_EQ(m_sent.texts, (std::vector<std::string> { "こんにちは" }));
}

TEST_F(CommunityMessageBarTest, NothingIsSentFromAnEmptyOrBlankBox) {
  type("text");
  // Removes typed text, so the press that follows meets a box that was filled and then emptied.
  m_bar->clearMessage();
  EXPECT_STREQ("", m_bar->getEditBox()->getText());
  pressSend();
  // Spaces and a line break count as nothing to send, although the box is not empty.
  type("  \n ");
  pressSend();
  EXPECT_TRUE(m_sent.texts.empty());
}

TEST_F(CommunityMessageBarTest, ClosingTheKeyboardKeepsTheTextAndALateAnswerChangesNothing) {
  type("draft");
  m_bar->getEditBox()->openKeyboard();
  // Closes the second editing session without an answer; "draft" from the first one must survive
  // and still be sendable.
  m_bar->closeKeyboard();
  EXPECT_FALSE(m_bar->getEditBox()->isEditing());
  nativeSetEditTextDialogResult("late");
  EXPECT_STREQ("draft", m_bar->getEditBox()->getText());
  pressSend();
  EXPECT_EQ(m_sent.texts, (std::vector<std::string> { "draft" }));
}

}  // namespace
