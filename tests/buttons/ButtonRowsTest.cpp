// @file The rows of one, two and three buttons: tags and delegate calls, sounds, touch
// priorities, titles, enabling, images and the guarded lookups of the three-button row.
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsOneButton.h"
#include "Classes/ccb/parts/button/CCBPartsOneButtonDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtons.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtonsDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/buttons/ButtonsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace buttonstest {
namespace {

using testsupport::TouchSimulator;

// Button centres: left, centre, right.
const CCPoint kLeft(70, 100);
// Neighbouring centres are 90 apart, so a tap on one centre misses the other buttons as long as
// each is less than 180 wide.
const CCPoint kCenter(160, 100);
const CCPoint kRight(250, 100);

// The centre (160, 272) is half of 320 x 544, so the guard spans from the origin to (320, 544) and
// lies under all three button centres.
LayoutNode touchGuard(const std::string& member) {
  return controlButton(member, 0, 160, 272, "", "CCControlButton", 320, 544);
}

// The lone button carries tag 302, not 301. The member names in these layouts have to match the
// ones the row classes bind, or the getters used below would have nothing to return.
LayoutBuilder oneButtonLayout() {
  LayoutBuilder layout;
  layout.root(LayoutNode("CCBPartsOneButton")
                  .child(touchGuard("ccbTouchGuard_"))
                  .child(controlButton("ccbOneButton_", 302, kCenter.x, kCenter.y, "buttonClicked:",
                                       "CCBPartsButtonSoundTap"))
                  .child(bmLabel("ccbOneLabel_", "OK")));
  return layout;
}

// Tag 302 is the right button here but the centre one in the row of three, so a tag has a meaning
// only together with its row.
LayoutBuilder twoButtonsLayout() {
  LayoutBuilder layout;
  layout.root(LayoutNode("CCBPartsTwoButtons")
                  .child(touchGuard("ccbTouchGuard_"))
                  .child(controlButton("ccbLeftButton_", 301, kLeft.x, kLeft.y, "buttonClicked:",
                                       "CCBPartsButtonSoundTap"))
                  .child(controlButton("ccbRightButton_", 302, kRight.x, kRight.y, "buttonClicked:",
                                       "CCBPartsButtonSoundTap"))
                  .child(bmLabel("ccbLeftTitleLabel_"))
                  .child(bmLabel("ccbRightTitleLabel_")));
  return layout;
}

// This row has no touch guard, which is why the priority table below lists none for it.
LayoutBuilder threeButtonsLayout() {
  LayoutBuilder layout;
  layout.root(LayoutNode("CCBPartsThreeButtons")
                  .child(controlButton("ccbLeftButton_", 301, kLeft.x, kLeft.y, "buttonClicked:",
                                       "CCBPartsButtonSoundTap"))
                  .child(controlButton("ccbCenterButton_", 302, kCenter.x, kCenter.y, "buttonClicked:",
                                       "CCBPartsButtonSoundTap"))
                  .child(controlButton("ccbRightButton_", 303, kRight.x, kRight.y, "buttonClicked:",
                                       "CCBPartsButtonSoundTap"))
                  .child(bmLabel("ccbLeftTitleLabel_"))
                  .child(bmLabel("ccbCenterTitleLabel_"))
                  .child(bmLabel("ccbRightTitleLabel_")));
  return layout;
}

// The fixture is itself the delegate of all three rows. The override taking a sender serves every
// base that declares it, and both overloads write to one list, so their relative order can be
// checked too.
class ButtonRowsTest : public ButtonsTest,
                       public CCBPartsOneButtonDelegate,
                       public CCBPartsTwoButtonsDelegate,
                       public CCBPartsThreeButtonsDelegate {
 protected:
  void buttonClicked(CCObject* sender) override {
    // A sender that is not a node is logged as -1 and so fails the comparison instead of crashing
    // the test.
    auto* node = dynamic_cast<CCNode*>(sender);
    m_calls.push_back("sender " + std::to_string(node ? node->getTag() : -1));
  }
  // The enum value is logged as its number, so a tap on the left button reads "type 301".
  void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) override {
    m_calls.push_back("type " + std::to_string(type));
  }

  CCBPartsOneButton* showOne() {
    auto* row = show<CCBPartsOneButton>(oneButtonLayout(), "CCBPartsOneButton", CCBPartsOneButtonBuilderLoader::loader());
    // A row that failed to load is returned as null, leaving it to the test's own ASSERT to report
    // it.
    if (row) row->setDelegate(this);
    return row;
  }
  CCBPartsTwoButtons* showTwo() {
    auto* row =
        show<CCBPartsTwoButtons>(twoButtonsLayout(), "CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader());
    if (row) row->setDelegate(this);
    return row;
  }
  CCBPartsThreeButtons* showThree() {
    auto* row = show<CCBPartsThreeButtons>(threeButtonsLayout(), "CCBPartsThreeButtons",
                                           CCBPartsThreeButtonsBuilderLoader::loader());
    if (row) row->setDelegate(this);
    return row;
  }

  // Whether the button shows the file's texture as its background in that state.
  static bool showsImage(CCControlButton* button, CCControlState state, const char* file) {
    CCScale9Sprite* background = button ? button->getBackgroundSpriteForState(state) : nullptr;
    // The texture cache returns the same object for the same file, so comparing pointers is enough
    // to identify the image. The tests write the file before they ask, as addImage loads one that
    // is not cached yet.
    return background && background->getTexture() == CCTextureCache::sharedTextureCache()->addImage(file);
  }

  TouchSimulator m_finger;
  std::vector<std::string> m_calls;
};

// The row of two tells its delegate twice per tap, first with the sender and then with the type.
// The other rows make one call. Each tap plays exactly one effect.
TEST_F(ButtonRowsTest, EachButtonTellsTheDelegateItsTagAndSoundsOnTouchDown) {
  struct Case {
    const char* row;
    // Returning CCNode* lets one table hold three functions with different row types. A row is
    // created only when its case runs, so the cases do not overlap on screen.
    std::function<CCNode*()> show;
    CCPoint point;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
    { "one", [this] { return showOne(); }, kCenter, { "sender 302" } },
    { "two", [this] { return showTwo(); }, kLeft, { "sender 301", "type 301" } },
    { "two", [this] { return showTwo(); }, kRight, { "sender 302", "type 302" } },
    { "three", [this] { return showThree(); }, kLeft, { "sender 301" } },
    { "three", [this] { return showThree(); }, kCenter, { "sender 302" } },
    { "three", [this] { return showThree(); }, kRight, { "sender 303" } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " tapped at " << c.point.x);
    CCNode* row = c.show();
    ASSERT_NE(nullptr, row);
    // Cleared after the row is shown, so that just the tap counts and nothing left from the
    // previous case.
    m_calls.clear();
    m_sound.clear();
    m_finger.tap(c.point);
    EXPECT_EQ(c.calls, m_calls);
    EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, effectsPlayed());
    // The next row has buttons at the same places and with the same priority, so the old one must
    // be gone before the next tap.
    scene()->removeChild(row);
  }
}

// Touches are offered to the lower number first. The guard stays one behind its buttons, -99
// against -100 and -199 against -200, so a button gets a touch before the guard can swallow it.
TEST_F(ButtonRowsTest, RowsTakeTheirTouchPrioritiesOnEnteringAndFromTheirOwner) {
  CCBPartsOneButton* one = showOne();
  CCBPartsTwoButtons* two = showTwo();
  CCBPartsThreeButtons* three = showThree();
  // The table below calls through all three pointers while it is being built, so a missing row has
  // to stop the test here.
  ASSERT_TRUE(one && two && three);
  struct Case {
    const char* name;
    CCControlButton* button;
    int onEnter;
    int fromOwner;  // after setTouchPriority(-200); 0 for a row without it
  };
  const Case cases[] = {
    { "one: button", one->getButton(), -100, -200 },
    { "one: guard", one->getTouchGuard(), -99, -199 },
    { "two: left", two->getButton(301), -100, -200 },
    { "two: right", two->getButton(302), -100, -200 },
    { "two: guard", two->getTouchGuard(), -99, -199 },
    { "three: left", three->getCCControlButton(301), -100, 0 },
    { "three: centre", three->getCCControlButton(302), -100, 0 },
    { "three: right", three->getCCControlButton(303), -100, 0 },
  };
  // Checked before setTouchPriority is called, because that replaces the values taken on entering.
  for (const Case& c : cases) EXPECT_EQ(c.onEnter, touchPriorityOf(c.button)) << c.name;
  one->setTouchPriority(-200);
  two->setTouchPriority(-200);
  for (const Case& c : cases) {
    // 0 marks a row to leave out and is not an expected priority.
    if (c.fromOwner != 0) {
      EXPECT_EQ(c.fromOwner, touchPriorityOf(c.button)) << c.name;
    }
  }
}

// Types 301 and 302 select the left and right parts. Types outside the row must change neither
// button.
TEST_F(ButtonRowsTest, TheTwoButtonRowSetsTitlesEnablingAndImagesByType) {
  CCBPartsTwoButtons* row = showTwo();
  ASSERT_NE(nullptr, row);
  row->setButtonTitle("はい", "いいえ");
  EXPECT_STREQ("はい", row->getTitleLabel(301)->getString());
  EXPECT_STREQ("いいえ", row->getTitleLabel(302)->getString());

  struct Case {
    int type;
    bool leftEnabled;
    bool rightEnabled;
  };
  // The cases build on each other, as nothing is enabled again in between. 303 and 300 change
  // nothing, 301 turns the left button off, and it is still off when 302 turns off the right one,
  // hence false for both in the last case. Reordering them would change the expected values.
  const Case cases[] = { { 303, true, true }, { 300, true, true }, { 301, false, true }, { 302, false, false } };
  for (const Case& c : cases) {
    row->setButtonEnable(c.type, false);
    EXPECT_EQ(c.leftEnabled, row->getButton(301)->isEnabled()) << c.type;
    EXPECT_EQ(c.rightEnabled, row->getButton(302)->isEnabled()) << c.type;
  }

  writeImage("btn_green.png", 90, 30);
  writeImage("btn_green_hover.png", 90, 30);
  // The name is given without an ending: "btn_green" leads to btn_green.png for the normal state
  // and btn_green_hover.png for the highlighted one. Both files must exist by now.
  row->setButtonImage(302, "btn_green");
  row->setButtonImage(303, "btn_green");
  EXPECT_TRUE(showsImage(row->getButton(302), CCControlStateNormal, "btn_green.png"));
  EXPECT_TRUE(showsImage(row->getButton(302), CCControlStateHighlighted, "btn_green_hover.png"));
  // Covers the call with 303 as well: a type outside the row must not fall back to the left
  // button.
  EXPECT_FALSE(showsImage(row->getButton(301), CCControlStateNormal, "btn_green.png"));
  // The sprite takes its original size from the new image, which was written 90 wide.
  EXPECT_FLOAT_EQ(90, row->getButton(302)->getBackgroundSpriteForState(CCControlStateNormal)->getOriginalSize().width);
}

// Each getter logs one failed assertion and returns null for an unknown type, and the setters must
// cope with that null.
TEST_F(ButtonRowsTest, TheThreeButtonRowFindsNothingForATypeOutsideItsRow) {
  CCBPartsThreeButtons* row = showThree();
  ASSERT_NE(nullptr, row);
  for (int type : { 0, 300, 304 }) {
    SCOPED_TRACE(type);
    // The recorder keeps counting across types, so it is emptied for each one. The expected counts
    // are then 1 after the first getter and 2 after the second.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(nullptr, row->getCCControlButton(type));
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: PG error."));
    EXPECT_EQ(nullptr, row->getCCLabelBMFont(type));
    EXPECT_EQ(2u, engine::LogRecorder::getInstance()->countContaining("Assert failed: PG error."));
    // Both calls pass false on purpose: had they reached a real button, the loop below would find
    // it disabled or hidden.
    row->setButtonEnable(type, false);
    row->setButtonVisible(type, false);
  }
  for (int type : { 301, 302, 303 }) {
    EXPECT_EQ(type, row->getCCControlButton(type)->getTag());
    EXPECT_TRUE(row->getCCControlButton(type)->isEnabled());
    EXPECT_TRUE(row->getCCControlButton(type)->isVisible());
  }
}

TEST_F(ButtonRowsTest, TheThreeButtonRowSetsTitlesScalesVisibilityAndImages) {
  CCBPartsThreeButtons* row = showThree();
  ASSERT_NE(nullptr, row);
  // All buttons start disabled so that the two title overloads can be told apart: one leaves this
  // state alone, the other enables the buttons.
  for (int type : { 301, 302, 303 }) row->setButtonEnable(type, false);
  // With two titles the texts go to the left and right labels, and the centre label stays empty.
  row->setButtonTitle("a", "b");
  EXPECT_STREQ("a", row->getCCLabelBMFont(301)->getString());
  EXPECT_STREQ("", row->getCCLabelBMFont(302)->getString());
  EXPECT_STREQ("b", row->getCCLabelBMFont(303)->getString());
  EXPECT_FALSE(row->getCCControlButton(301)->isEnabled()) << "two titles leave the buttons as they are";

  row->setButtonTitle("x", "y", "z");
  const char* titles[] = { "x", "y", "z" };
  for (int type : { 301, 302, 303 }) {
    // The type serves as the index once 301 is taken off, so 301 reads "x" and 303 reads "z".
    EXPECT_STREQ(titles[type - 301], row->getCCLabelBMFont(type)->getString());
    EXPECT_TRUE(row->getCCControlButton(type)->isEnabled()) << type;
  }

  // The scale is applied to the title labels, and to their width only; the height stays at 1.
  row->setButtonScaleX(0.5f, 0.75f, 1.25f);
  EXPECT_FLOAT_EQ(0.5f, row->getCCLabelBMFont(301)->getScaleX());
  EXPECT_FLOAT_EQ(0.75f, row->getCCLabelBMFont(302)->getScaleX());
  EXPECT_FLOAT_EQ(1.25f, row->getCCLabelBMFont(303)->getScaleX());
  EXPECT_FLOAT_EQ(1.0f, row->getCCLabelBMFont(303)->getScaleY());

  // Hiding works on the button and its label together, so no title is left floating where the
  // button was.
  row->setButtonVisible(302, false);
  EXPECT_FALSE(row->getCCControlButton(302)->isVisible());
  EXPECT_FALSE(row->getCCLabelBMFont(302)->isVisible());
  EXPECT_TRUE(row->getCCControlButton(301)->isVisible());
  // The three titles set above enabled this button again, so being hidden is the one reason left
  // for the tap to have no effect.
  m_finger.tap(kCenter);
  EXPECT_TRUE(m_calls.empty()) << "a hidden button takes no touch";

  writeImage("btn_gold.png", 70, 30);
  writeImage("btn_gold_hover.png", 70, 30);
  // 303 is a valid type in this row, unlike in the row of two, and the name is again given without
  // its ending.
  row->setButtonImage(303, "btn_gold");
  EXPECT_TRUE(showsImage(row->getCCControlButton(303), CCControlStateNormal, "btn_gold.png"));
  EXPECT_TRUE(showsImage(row->getCCControlButton(303), CCControlStateHighlighted, "btn_gold_hover.png"));
}

TEST_F(ButtonRowsTest, TheOneButtonRowSetsItsTitleEnablingAndImage) {
  CCBPartsOneButton* row = showOne();
  ASSERT_NE(nullptr, row);
  row->setButtonTitle("閉じる");
  EXPECT_STREQ("閉じる", row->getLabel()->getString());
  row->setButtonEnable(false);
  // The same tap is made while disabled and again after enabling. The single entry expected
  // afterwards therefore comes from the second tap.
  m_finger.tap(kCenter);
  EXPECT_TRUE(m_calls.empty());
  row->setButtonEnable(true);
  m_finger.tap(kCenter);
  EXPECT_EQ(std::vector<std::string> { "sender 302" }, m_calls);

  writeImage("btn_one.png", 120, 40);
  // Unlike setButtonImage in the other rows, this takes the full file name and uses the one image
  // for the normal, highlighted and selected states, so no hover file is written.
  row->setImage("btn_one.png");
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateSelected }) {
    EXPECT_TRUE(showsImage(row->getButton(), state, "btn_one.png")) << state;
  }
}

}  // namespace
}  // namespace buttonstest
