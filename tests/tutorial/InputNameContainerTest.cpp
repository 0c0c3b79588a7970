// @file The name entry: the suggested name, typing through the platform dialog, the invitation-code box and the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/noveltutorial/CCBPartsInputNameContainer.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Drives the name entry part through its two edit boxes and compares the stored values with what
// the boxes and labels show. SetUp writes a layout with the button, two frames and two labels,
// show puts a new part into the scene, and type stands in for the platform's text dialog. The
// invitation code has two states: either the button is visible and the code box is hidden and
// disabled, or the other way round. The tests move between them by a tap, by clearing the text and
// by setting initial values.
class InputNameContainerTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    LayoutBuilder layout;
    // The tap in the code test reaches the part only through this binding, and it needs the
    // position and size to hit the button.
    LayoutNode button("CCControlButton");
    button.member("ccbIntroButton", kCCBTargetTypeDocumentRoot)
        .position(160, 60)
        .propSize("preferedSize", 120, 30, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode nameFrame("CCScale9Sprite");
    nameFrame.member("ccbScale9SpriteName", kCCBTargetTypeDocumentRoot).position(160, 150).contentSize(175, 25);
    LayoutNode codeFrame("CCScale9Sprite");
    // The code frame and its label start hidden, matching a part without a code; the name frame
    // stays visible.
    codeFrame.member("ccbScale9SpriteIntroId", kCCBTargetTypeDocumentRoot).position(160, 100).contentSize(200, 25).visible(false);
    layout.root(LayoutNode("CCBPartsInputNameContainer")
                    .contentSize(320, 200)
                    .child(button)
                    .child(nameFrame)
                    .child(codeFrame)
                    .child(LayoutNode("CCLabelTTF").member("ccbNameLabel", kCCBTargetTypeDocumentRoot).position(160, 150))
                    .child(LayoutNode("CCLabelTTF")
                               .member("ccbIntroIdLabel", kCCBTargetTypeDocumentRoot)
                               .position(160, 100)
                               .visible(false)));
    const std::vector<unsigned char> bytes = layout.bytes();
    m_files.bundle().write("CCBPartsInputNameContainer.ccbi", std::string(bytes.begin(), bytes.end()));
  }
  // Returns null if the layout can't be read, so callers assert before using the part. The scene
  // holds the part after addChild.
  CCBPartsInputNameContainer* show() {
    CCBPartsInputNameContainer* part = CCBPartsInputNameContainer::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
  // The dialog result names no box, so the keyboard has to be opened first to decide which box
  // receives the text.
  static void type(CCEditBox* box, const char* text) {
    box->openKeyboard();
    nativeSetEditTextDialogResult(text);
  }

  testsupport::ScopedFileSandbox m_files;
  testsupport::TouchSimulator m_finger;
};

TEST_F(InputNameContainerTest, TheSuggestedNameIsOneOfTheListAndFillsTheBox) {
  std::vector<std::string> names;
  for (int i = 0; i < CCBPartsInputNameContainer::kSuggestedNameCount; ++i) {
    names.push_back(CCBPartsInputNameContainer::suggestedName(i));
  }
  EXPECT_EQ("ひろし", names.front());
  EXPECT_EQ("だいき", names.back());
  // The list holds a duplicate, so an index can't be recovered from a name; the search below only
  // asks whether the name occurs.
  EXPECT_EQ(names[9], names[17]) << "さとし twice";
  for (uint32_t seed : { 1u, 7u, 12345u }) {
    // The seed is set before the part is made, because the suggestion is drawn while it is being
    // set up. Fixed seeds make each draw repeatable.
    Util::resetRandomSeed(seed);
    CCBPartsInputNameContainer* part = show();
    ASSERT_NE(nullptr, part);
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), part->getName())) << part->getName();
    EXPECT_EQ(part->getName(), part->getNameBox()->getText());
    EXPECT_EQ(part->getName(), part->getNameLabel()->getString());
    // Removed so that the next round starts with a single part in the scene.
    part->removeFromParent();
  }
}

TEST_F(InputNameContainerTest, TypedNamesLoseLeadingSpacesAndOnlySpacesKeepThePreviousName) {
  CCBPartsInputNameContainer* part = show();
  ASSERT_NE(nullptr, part);
  CCEditBox* box = part->getNameBox();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(CCBPartsInputNameContainer::kTagNameBox, box->getTag());
  EXPECT_EQ(8, box->getMaxLength());
  type(box, "  まほう");
  EXPECT_EQ("まほう", part->getName());
  EXPECT_STREQ("まほう", part->getNameLabel()->getString());
  EXPECT_TRUE(part->getNameLabel()->isVisible());
  // Three spaces strip down to nothing, and an empty result is not stored.
  type(box, "   ");
  EXPECT_EQ("まほう", part->getName());
  EXPECT_STREQ("まほう", box->getText()) << "the stored name goes back into the box";
  // Ten characters go in and eight stay. The limit counts characters and not bytes: each of these
  // takes three bytes in UTF-8, so 24 bytes are kept.
  type(box, "あいうえおかきくけこ");
  EXPECT_EQ("あいうえおかきく", part->getName()) << "eight characters";
}

TEST_F(InputNameContainerTest, TheCodeBoxOpensFromTheButtonAndClosesWhenCleared) {
  CCBPartsInputNameContainer* part = show();
  ASSERT_NE(nullptr, part);
  CCEditBox* code = part->getCodeBox();
  ASSERT_NE(nullptr, code);
  EXPECT_EQ(16, code->getMaxLength());
  EXPECT_FALSE(code->isEnabled());
  EXPECT_FALSE(code->isVisible());
  // The tap also opens the keyboard for the code box, which is why the next dialog result is sent
  // without going through type.
  m_finger.tap(part->getIntroButton());
  EXPECT_FALSE(part->getIntroButton()->isVisible());
  EXPECT_TRUE(code->isVisible());
  EXPECT_TRUE(code->isEditing()) << "opens for typing at once";
  // The input is one space and 19 letters, 20 characters. Cutting to 16 leaves the space and A to
  // O, and stripping then leaves 15. Stripping first would have kept the P too, so the order shows
  // in the result.
  nativeSetEditTextDialogResult(" ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ("ABCDEFGHIJKLMNO", part->getIntroId()) << "sixteen characters, then the leading space goes";
  EXPECT_TRUE(part->getIntroIdLabel()->isVisible());

  // Clearing the text undoes the tap: box and label are hidden, and the button is visible and
  // usable again.
  type(code, "");
  EXPECT_EQ("", part->getIntroId());
  EXPECT_FALSE(code->isVisible());
  EXPECT_FALSE(part->getIntroIdLabel()->isVisible());
  EXPECT_TRUE(part->getIntroButton()->isVisible());
  EXPECT_TRUE(part->getIntroButton()->isEnabled());
}

TEST_F(InputNameContainerTest, ReopeningWithACodeShowsTheCodeBoxDirectly) {
  CCBPartsInputNameContainer* part = show();
  ASSERT_NE(nullptr, part);
  // Called after the part is in the scene, so these values have to replace the suggested name that
  // is already there.
  part->setInitValue("たろう", "FRIEND01");
  EXPECT_EQ("たろう", part->getName());
  EXPECT_STREQ("たろう", part->getNameBox()->getText());
  EXPECT_EQ("FRIEND01", part->getIntroId());
  EXPECT_FALSE(part->getIntroButton()->isVisible());
  EXPECT_TRUE(part->getCodeBox()->isVisible());
  EXPECT_TRUE(part->getCodeBox()->isEnabled());
  EXPECT_STREQ("FRIEND01", part->getCodeBox()->getText());
  EXPECT_STREQ("FRIEND01", part->getIntroIdLabel()->getString());
  EXPECT_TRUE(part->getIntroIdFrame()->isVisible());
  EXPECT_EQ("abc", CCBPartsInputNameContainer::eraseHeadSpace("  abc"));
}

}  // namespace
