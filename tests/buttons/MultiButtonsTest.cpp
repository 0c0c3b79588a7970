// @file The multi-button row: buttons made at the layout's placeholders, kept and re-dressed
// across layouts, their one- and two-line labels, priorities and presses.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsMultiButtons.h"
#include "Classes/ccb/parts/button/CCBPartsMultiButtonsDelegate.h"
#include "engine/base/CCArray.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/buttons/ButtonsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace buttonstest {
namespace {

using testsupport::TouchSimulator;

// Placeholder tags and where they sit inside "ccbNodeButton_".
const std::map<int, CCPoint> kPlaceholders = {
  { 10, CCPoint(160, 60) }, { 20, CCPoint(90, 60) },  { 21, CCPoint(230, 60) }, { 30, CCPoint(60, 60) },
  { 31, CCPoint(160, 60) }, { 32, CCPoint(260, 60) }, { 40, CCPoint(40, 150) }, { 41, CCPoint(120, 150) },
  { 42, CCPoint(200, 150) }, { 43, CCPoint(280, 150) },
};

LayoutBuilder multiButtonsLayout() {
  LayoutNode holder("CCNode");
  holder.member("ccbNodeButton_", kCCBTargetTypeDocumentRoot).position(0, 0);
  // The map hands out the placeholders in ascending tag order. They are hidden in the layout, so
  // what the tests find visible at these points are the buttons the row makes, not the
  // placeholders.
  for (const auto& placeholder : kPlaceholders) {
    holder.child(LayoutNode("CCNode").tag(placeholder.first).position(placeholder.second.x, placeholder.second.y)
                     .visible(false));
  }
  LayoutBuilder layout;
  // The guard is 320 by 544 around the centre (160, 272), so it covers x from 0 to 320 and y from
  // 0 to 544, which is the whole area the kit reads layouts for.
  layout.root(LayoutNode("CCBPartsMultiButtons")
                  .child(LayoutNode("CCSprite").member("ccbSpriteBg_", kCCBTargetTypeDocumentRoot))
                  .child(controlButton("ccbButtonTouchGuard_", 0, 160, 272, "", "CCControlButton", 320, 544))
                  .child(holder));
  return layout;
}

// The fixture is itself the delegate, but SetUp does not attach it. A test that wants presses
// reported calls setDelegate(this), which leaves room to check the row without a delegate first.
class MultiButtonsTest : public ButtonsTest, public CCBPartsMultiButtonsDelegate {
 protected:
  void SetUp() override {
    // The base set-up runs first because it prepares the scene and empties the texture cache
    // before new pictures are written.
    ButtonsTest::SetUp();
    // Normal pictures 100 wide, short ones 103, each kind its own file.
    for (const char* colour : { "red", "blue" }) {
      for (const char* width : { "nomal", "short" }) {
        // The file names, "nomal" and "desable" included, have to match letter for letter the
        // names that the assertions below put together.
        const int pixels = std::string(width) == "nomal" ? 100 : 103;
        const std::string base = std::string("ui_common_btn_") + width + "_";
        writeImage(base + colour + ".png", pixels, 40);
        writeImage(base + colour + "_hover.png", pixels, 40);
        // The disabled picture has no colour in its name, so the second colour writes the same
        // file again with the same size.
        writeImage(base + "desable.png", pixels, 40);
      }
    }
    writeFont("font_8_h_13px.fnt");
    // The result is null when the layout cannot be read or its root is of another class. SetUp
    // does not stop for that, which is why each test asserts m_row before using it.
    m_row = show<CCBPartsMultiButtons>(multiButtonsLayout(), "CCBPartsMultiButtons",
                                       CCBPartsMultiButtonsBuilderLoader::loader());
  }

  // Senders are kept in the order of the presses, so a test can check both how many there were and
  // which button came first.
  void buttonClicked(CCObject* sender) override { m_clicked.push_back(sender); }

  static bool showsImage(CCControlButton* button, CCControlState state, const std::string& file) {
    CCScale9Sprite* background = button->getBackgroundSpriteForState(state);
    // Textures are compared by address. The cache returns the same object for a file it has
    // already loaded, so equal pointers mean the button was dressed from that very file. For a
    // file not loaded yet, addImage makes a new texture and the comparison fails.
    return background && background->getTexture() == CCTextureCache::sharedTextureCache()->addImage(file.c_str());
  }
  // The label texts of the tag among the children of the button node.
  std::vector<std::string> labelTexts(int tag) const {
    std::vector<std::string> texts;
    // The children are walked directly instead of asking getLabel, so a label that the row has
    // forgotten but left in the node would still show up in the result. The texts come in child
    // order.
    CCArray* children = m_row->getNodeButton()->getChildren();
    // A node has no child array until its first child is added, hence the null check in the loop
    // condition.
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i));
      if (label && label->getTag() == tag) texts.push_back(label->getString());
    }
    return texts;
  }

  // The scene owns the row; this is a plain pointer that takes no reference.
  CCBPartsMultiButtons* m_row { nullptr };
  TouchSimulator m_finger;
  std::vector<CCObject*> m_clicked;
};

TEST_F(MultiButtonsTest, EachLayoutShowsItsButtonsAtItsPlaceholdersAndHidesTheOnesItLeavesOut) {
  ASSERT_NE(nullptr, m_row);
  struct Shown {
    // The tag names the button and the placeholder names the spot, and the two vary independently:
    // button 302 sits at placeholder 10 in the one-button layout and at 31 in the three-button
    // layout.
    int tag;
    int placeholder;
    std::string images;  // "nomal_red", "short_red" ...
    float width;
    std::string text;
  };
  struct Step {
    const char* name;
    std::function<void()> apply;
    int type;
    std::vector<Shown> shown;
    std::vector<int> hidden;
  };
  // The order of the steps matters, since they all act on the same row and each starts from what
  // the last one left. "two" has to hide 302 from "one", and "one again" has to hide 301 and 303
  // while bringing 302 back.
  const std::vector<Step> steps = {
    { "one", [this] { m_row->setOneButton("OK"); }, 0, { { 302, 10, "nomal_red", 100, "OK" } }, {} },
    { "two", [this] { m_row->setTwoButton("No", "Yes"); }, 1,
      { { 301, 20, "nomal_blue", 100, "No" }, { 303, 21, "nomal_red", 100, "Yes" } }, { 302 } },
    { "one again", [this] { m_row->setOneButton("Close"); }, 0, { { 302, 10, "nomal_red", 100, "Close" } },
      { 301, 303 } },
    { "three", [this] { m_row->setThreeButton("A", "B", "C"); }, 2,
      { { 301, 30, "nomal_blue", 67, "A" }, { 302, 31, "nomal_red", 67, "B" }, { 303, 32, "nomal_red", 67, "C" } },
      {} },
    { "four", [this] { m_row->setFourButton("1", "2", "3", "4"); }, 3,
      { { 304, 40, "short_red", 73, "1" },
        { 305, 41, "short_red", 73, "2" },
        { 306, 42, "short_red", 73, "3" },
        { 307, 43, "short_red", 73, "4" } },
      {} },
  };
  // The first pointer seen for a tag is remembered across the steps. Button 302 is made in "one"
  // and has to be the same object in "one again" and in "three".
  std::map<int, CCControlButton*> made;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.apply();
    EXPECT_EQ(step.type, m_row->getButtonType());
    for (const Shown& s : step.shown) {
      SCOPED_TRACE(s.tag);
      CCControlButton* button = m_row->getButton(s.tag);
      ASSERT_NE(nullptr, button);
      if (made.count(s.tag)) {
        EXPECT_EQ(made[s.tag], button) << "a button is made once and kept";
      }
      made[s.tag] = button;
      EXPECT_TRUE(button->isVisible());
      EXPECT_EQ(m_row->getNodeButton(), button->getParent());
      const CCPoint& at = kPlaceholders.at(s.placeholder);
      EXPECT_EQ(at, button->getPosition());
      // The row is asked for the placeholder's point by layout type and button tag. Type 1 with
      // tag 303, for example, leads to placeholder 21 at (230, 60).
      EXPECT_EQ(at, m_row->getButtonNodePos(step.type, s.tag));
      const std::string base = "ui_common_btn_" + s.images;
      // Both width words have five letters, so the first five characters drop the colour:
      // "nomal_red" gives "ui_common_btn_nomal_desable.png". A width word of another length would
      // break this.
      const std::string disabled = "ui_common_btn_" + s.images.substr(0, 5) + "_desable.png";
      EXPECT_TRUE(showsImage(button, CCControlStateNormal, base + ".png"));
      EXPECT_TRUE(showsImage(button, CCControlStateHighlighted, base + "_hover.png"));
      EXPECT_TRUE(showsImage(button, CCControlStateSelected, base + "_hover.png"));
      EXPECT_TRUE(showsImage(button, CCControlStateDisabled, disabled));
      EXPECT_NEAR(s.width, button->getPreferredSize().width, 1e-3);
      // The height stays 40 in every layout, while the width goes from 100 down to 67 for three
      // buttons and 73 for four.
      EXPECT_FLOAT_EQ(40, button->getPreferredSize().height);
      CCLabelBMFont* label = m_row->getLabel(s.tag, CCBPartsMultiButtons::kFirstLine);
      ASSERT_NE(nullptr, label);
      EXPECT_STREQ(s.text.c_str(), label->getString());
      EXPECT_TRUE(label->isVisible());
      EXPECT_EQ(at, label->getPosition());
    }
    for (int tag : step.hidden) {
      SCOPED_TRACE(tag);
      // A button left out of the layout is hidden but not destroyed, so getButton still has to
      // return it.
      ASSERT_NE(nullptr, m_row->getButton(tag));
      EXPECT_FALSE(m_row->getButton(tag)->isVisible());
      EXPECT_FALSE(m_row->getLabel(tag, CCBPartsMultiButtons::kFirstLine)->isVisible());
    }
  }
  // Pairs without a placeholder sit at zero.
  EXPECT_EQ(CCPointZero, m_row->getButtonNodePos(0, 301));
  // Type 3 is the four-button layout, which uses the tags 304 to 307, so 302 has no place in it
  // even though the button itself exists.
  EXPECT_EQ(CCPointZero, m_row->getButtonNodePos(3, 302));
  EXPECT_EQ(nullptr, m_row->getButton(308));
}

TEST_F(MultiButtonsTest, ALabelShowsTheFirstTwoLinesOfItsText) {
  ASSERT_NE(nullptr, m_row);
  m_row->setOneButton("a\nb\nc");
  CCLabelBMFont* first = m_row->getLabel(302, CCBPartsMultiButtons::kFirstLine);
  CCLabelBMFont* second = m_row->getLabel(302, CCBPartsMultiButtons::kSecondLine);
  ASSERT_TRUE(first && second);
  // The text has three lines and the row has two label slots, so "c" is dropped instead of being
  // joined to the second line.
  EXPECT_EQ((std::vector<std::string> { "a", "b" }), labelTexts(302));
  // The lines sit above and below the button's centre by half the first line's height less 2.
  const float height = first->getContentSize().height;
  ASSERT_GT(height, 0);
  const CCPoint centre = kPlaceholders.at(10);
  // With a line height of 20 the offset is 20 * 0.5 - 2 = 8, which puts the lines at y 68 and 52
  // around the centre (160, 60).
  EXPECT_EQ(CCPoint(centre.x, centre.y + height * 0.5f - 2), first->getPosition());
  EXPECT_EQ(CCPoint(centre.x, centre.y - (height * 0.5f - 2)), second->getPosition());
  EXPECT_EQ(CCPoint(0.5f, 0.5f), second->getAnchorPoint());

  // One call by tag has to scale both lines, not just the first.
  m_row->setBMFontScale(302, CCPoint(0.8f, 0.9f));
  for (CCLabelBMFont* label : { first, second }) {
    EXPECT_FLOAT_EQ(0.8f, label->getScaleX());
    EXPECT_FLOAT_EQ(0.9f, label->getScaleY());
  }

  // One line again: the second-line label goes.
  m_row->setLabel(302, "c");
  // The pointer in second must not be used from here on, as the row has dropped that label. The
  // first label is kept, so first stays usable for the position check that follows.
  EXPECT_EQ(nullptr, m_row->getLabel(302, CCBPartsMultiButtons::kSecondLine));
  EXPECT_EQ(std::vector<std::string> { "c" }, labelTexts(302));
  EXPECT_EQ(first, m_row->getLabel(302, CCBPartsMultiButtons::kFirstLine)) << "the first-line label is kept";
  m_row->setLabelPos(302, CCPoint(10, 20));
  EXPECT_EQ(CCPoint(10, 20), first->getPosition());

  // Erasing the first line leaves the tag without labels. The next setLabel therefore has to make
  // both lines anew, and first is not read again after this.
  m_row->eraseLabel(302, CCBPartsMultiButtons::kFirstLine);
  EXPECT_TRUE(labelTexts(302).empty());
  m_row->setLabel(302, "d\ne");
  EXPECT_EQ((std::vector<std::string> { "d", "e" }), labelTexts(302));
}

TEST_F(MultiButtonsTest, APressSoundsAndTellsTheDelegateOnlyWhenThereIsOne) {
  ASSERT_NE(nullptr, m_row);
  m_row->setTwoButton("No", "Yes");
  m_row->setButtonPriority(-120);
  EXPECT_EQ(-120, touchPriorityOf(m_row->getButton(301)));
  EXPECT_EQ(-120, touchPriorityOf(m_row->getButton(303)));
  // The guard ends up one above the buttons, -119 against -120. The dispatcher serves lower
  // numbers first, so a touch on a button reaches the button before the guard behind it can take
  // it.
  EXPECT_EQ(-119, touchPriorityOf(m_row->getButtonTouchGuard()));

  m_finger.tap(m_row->getButton(303));
  EXPECT_TRUE(effectsPlayed().empty()) << "no delegate: nothing at all";

  m_row->setDelegate(this);
  m_finger.tap(m_row->getButton(303));
  EXPECT_EQ(std::vector<CCObject*> { m_row->getButton(303) }, m_clicked);
  EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, effectsPlayed());
  EXPECT_FLOAT_EQ(1.0f, m_row->getButton(303)->getZoomOnTouchDownScale()) << "made without zoom";

  // The size stays at 1 because a disabled button reports nothing. The button is enabled again
  // before the next tap, which goes to its neighbour, so the final list shows exactly the two
  // accepted presses.
  m_row->setEnableButton(303, false);
  m_finger.tap(m_row->getButton(303));
  EXPECT_EQ(1u, m_clicked.size());
  m_row->setEnableButton(303, true);
  m_finger.tap(m_row->getButton(301));
  EXPECT_EQ((std::vector<CCObject*> { m_row->getButton(303), m_row->getButton(301) }), m_clicked);
}

}  // namespace
}  // namespace buttonstest
