// @file Edit boxes: opening, the dialog's text through the entry point, delegate order, limits, display.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCEditBox.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace {

// Edit boxes are driven through the native entry point, and their text, editing state, labels and
// delegate calls are compared. Tests take a box from addBox; those that edit open it by a tap or
// openKeyboard and then play the platform's dialog by calling nativeSetEditTextDialogResult. The
// recorder appends one tag for each callback to a single list, so one vector comparison checks
// both which callbacks ran and in what order.
class Recorder : public CCEditBoxDelegate {
 public:
  void editBoxEditingDidBegin(CCEditBox*) override { calls.push_back("begin"); }
  void editBoxEditingDidEnd(CCEditBox*) override { calls.push_back("end"); }
  void editBoxTextChanged(CCEditBox*, const std::string& text) override { calls.push_back("changed " + text); }
  void editBoxReturn(CCEditBox*) override { calls.push_back("return"); }
  std::vector<std::string> calls;
};

class CCEditBoxTest : public testsupport::QuietSceneTest {
 protected:
  // The first test taps at (160, 300), the box's own position, so the two must change together.
  CCEditBox* addBox() {
    CCEditBox* box = CCEditBox::create(CCSize(200, 30), CCScale9Sprite::create());
    box->setPosition(CCPoint(160, 300));
    box->setDelegate(&m_recorder);
    scene()->addChild(box);
    return box;
  }
  // Boxes get this by address. As a fixture member it is destroyed only after TearDown has run.
  Recorder m_recorder;
};

TEST_F(CCEditBoxTest, ATapOpensTheDialogAndItsTextReachesTheDelegateInOrder) {
  CCEditBox* box = addBox();
  box->setReturnType(kKeyboardReturnTypeDone);
  box->setInputMode(kEditBoxInputModeSingleLine);
  testsupport::TouchSimulator().tap(CCPoint(160, 300));
  EXPECT_TRUE(box->isEditing());
  EXPECT_EQ(m_recorder.calls, (std::vector<std::string> { "begin" }));
  // The answer has to take effect within this call, since no frames are stepped before the checks.
  nativeSetEditTextDialogResult("Alice");
  EXPECT_FALSE(box->isEditing());
  EXPECT_STREQ(box->getText(), "Alice");
  EXPECT_EQ(m_recorder.calls, (std::vector<std::string> { "begin", "changed Alice", "end", "return" }));
  nativeSetEditTextDialogResult("Ignored");
  EXPECT_STREQ(box->getText(), "Alice") << "a result with no box editing goes nowhere";
}

TEST_F(CCEditBoxTest, TextIsCutToTheMaximumInCharactersAndToOneLineWhereAsked) {
  CCEditBox* box = addBox();
  // Each of these kana takes three bytes in UTF-8, so a cut at three bytes would leave one
  // character instead of three.
  box->setMaxLength(3);
  box->openKeyboard();
  nativeSetEditTextDialogResult("あいうえお");
  EXPECT_STREQ(box->getText(), "あいう");
  // Zero lifts the limit: the nine characters of the next answer lose only their line break.
  box->setMaxLength(0);
  box->setInputMode(kEditBoxInputModeSingleLine);
  box->openKeyboard();
  nativeSetEditTextDialogResult("two\nlines");
  EXPECT_STREQ(box->getText(), "twolines");
  // The same answer now keeps its line break, which shows that the input mode decides.
  box->setInputMode(kEditBoxInputModeAny);
  box->openKeyboard();
  nativeSetEditTextDialogResult("two\nlines");
  EXPECT_STREQ(box->getText(), "two\nlines");
}

TEST_F(CCEditBoxTest, TheBoxShowsItsTextDotsOrThePlaceholder) {
  CCEditBox* box = addBox();
  box->setPlaceHolder("Name");
  box->setFont("Helvetica", 14);
  box->setFontColor(ccc3(1, 2, 3));
  EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
  EXPECT_FALSE(box->getTextLabel()->isVisible());
  EXPECT_STREQ(box->getPlaceholderLabel()->getString(), "Name");
  box->setText("abc");
  EXPECT_TRUE(box->getTextLabel()->isVisible());
  EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
  EXPECT_STREQ(box->getTextLabel()->getString(), "abc");
  EXPECT_EQ(box->getTextLabel()->getFontSize(), 14);
  EXPECT_TRUE(box->getTextLabel()->getColor() == ccc3(1, 2, 3));
  // The flag changes only what the label draws, one dot for each character; getText still returns
  // the real text.
  box->setInputFlag(kEditBoxInputFlagPassword);
  EXPECT_STREQ(box->getTextLabel()->getString(), "\u25CF\u25CF\u25CF");
  EXPECT_STREQ(box->getText(), "abc");
}

TEST_F(CCEditBoxTest, ABoxThatLeavesWhileEditingStopsWaiting) {
  CCEditBox* box = addBox();
  box->openKeyboard();
  // The box is taken out and the scene reset before the answer arrives, so neither the leaving nor
  // the answer adds an "end" after "begin".
  box->removeFromParentAndCleanup(true);
  testsupport::resetScene();
  nativeSetEditTextDialogResult("late");
  EXPECT_EQ(m_recorder.calls, (std::vector<std::string> { "begin" }));
}

TEST_F(CCEditBoxTest, ClosingTheKeyboardKeepsTheTextAndALateAnswerChangesNothing) {
  CCEditBox* box = addBox();
  box->setText("kept");
  box->openKeyboard();
  // Closing reports "end" alone, without the "changed" and "return" that an answered dialog
  // brings.
  box->closeKeyboard();
  EXPECT_FALSE(box->isEditing());
  EXPECT_STREQ(box->getText(), "kept");
  nativeSetEditTextDialogResult("late");
  EXPECT_STREQ(box->getText(), "kept");
  EXPECT_EQ(m_recorder.calls, (std::vector<std::string> { "begin", "end" }));
  box->openKeyboard();
  nativeSetEditTextDialogResult("again");
  EXPECT_STREQ(box->getText(), "again") << "the box opens again after being closed";
}

}  // namespace
