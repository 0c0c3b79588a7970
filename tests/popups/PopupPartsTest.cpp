// @file The popup cell, the centred text panel and the popup button, read from their layouts.
#include <string>

#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenu.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

// Builds an entry from key and text pairs. A key that is left out is truly absent from the
// dictionary, which the tests use to tell a missing value from an empty one.
CCDictionary* dictionary(std::initializer_list<std::pair<const char*, const char*>> values) {
  CCDictionary* data = CCDictionary::create();
  for (const auto& [key, value] : values) data->setObject(CCString::create(value), key);
  return data;
}

// Each reader writes a layout and then loads the part under the same name, in that order. A root
// of another class gives null, so the tests assert on the result before using it.
class PopupPartsTest : public PopupsTest {
 protected:
  // The class name of the name label can be swapped, which lets a test offer the cell a member of
  // a class it does not accept.
  CCBPartsPopupCell* readCell(const std::string& nameClass = "CCLabelTTF") {
    writeLayout("CCBPartsPopupCell", layouts::popupCell(nameClass));
    return dynamic_cast<CCBPartsPopupCell*>(
        Util::loadCustomParts("CCBPartsPopupCell", CCBPartsPopupCellBuilderLoader::loader()));
  }
  CCBPartsPopupContainer* readContainer(float labelWidth) {
    writeLayout("CCBPartsPopupContainer", layouts::popupContainer(labelWidth));
    return dynamic_cast<CCBPartsPopupContainer*>(
        Util::loadCustomParts("CCBPartsPopupContainer", CCBPartsPopupContainerBuilderLoader::loader()));
  }
  // Both images are 120 × 42, so the button's centre is (60, 21). The checks of the overlay, the
  // picture and the tap rely on that point.
  CCBPartsPopupButton* readButton(bool secondLabel) {
    writeImage("btn_normal.png", 120, 42);
    writeImage("btn_selected.png", 120, 42);
    writeLayout("CCBPartsPopupButton", layouts::popupButton(secondLabel));
    return dynamic_cast<CCBPartsPopupButton*>(
        Util::loadCustomParts("CCBPartsPopupButton", CCBPartsPopupButtonBuilderLoader::loader()));
  }
};

// Keeps the pointers only to compare which button was pressed; it retains none of them.
class PressRecorder : public CCBPartsPopupButtonDelegate {
 public:
  void pressedPopupButton(CCBPartsPopupButton* button) override { pressed.push_back(button); }
  std::vector<CCBPartsPopupButton*> pressed;
};

TEST_F(PopupPartsTest, ACellShowsItsEntryAndFitsItsImageToFiftyPoints) {
  writeImage("icon_item.png", 20, 10);
  CCBPartsPopupCell* cell = readCell();
  ASSERT_NE(nullptr, cell);
  cell->setData(dictionary({ { "name", "回復薬" }, { "date", "2020/06/15" }, { "time", "12:00" },
                             { "detail", "クエPを回復" }, { "imagePath", "icon_item.png" } }));
  EXPECT_STREQ("回復薬", cell->getNameLabel()->getString());
  EXPECT_STREQ("2020/06/15", cell->getDateLabel()->getString());
  EXPECT_STREQ("12:00", cell->getTimeLabel()->getString());
  EXPECT_STREQ("クエPを回復", cell->getDetailLabel()->getString());
  EXPECT_EQ(CCSize(20, 10), cell->getCellImage()->getContentSize());
  // Each axis is scaled by itself to reach 50 points: 50 / 20 = 2.5 across and 50 / 10 = 5
  // upwards. The proportions of the picture are not kept.
  EXPECT_FLOAT_EQ(2.5f, cell->getCellImage()->getScaleX());
  EXPECT_FLOAT_EQ(5.0f, cell->getCellImage()->getScaleY());

  // A later entry without a name or picture empties the name and keeps the picture.
  cell->setData(dictionary({ { "date", "2020/06/16" } }));
  EXPECT_STREQ("", cell->getNameLabel()->getString());
  EXPECT_STREQ("2020/06/16", cell->getDateLabel()->getString());
  EXPECT_EQ(CCSize(20, 10), cell->getCellImage()->getContentSize());
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(PopupPartsTest, AMemberOfTheWrongClassIsLeftNullWithOneAssertionLine) {
  // The layout declares the name as a sprite, so the cast to a label fails and the member stays
  // null.
  CCBPartsPopupCell* cell = readCell("CCSprite");
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ(nullptr, cell->getNameLabel());
  EXPECT_EQ(1u, bindingErrors());
  EXPECT_EQ(1u, logLinesContaining("Classes/ccb/parts/popup/CCBPartsPopupCell function:onAssignCCBMemberVariable line:"));
  EXPECT_NE(nullptr, cell->getDateLabel()) << "loading went on";
  // The entry carries a name although there is no label for it. setData has to pass over the null
  // member and still fill the date.
  cell->setData(dictionary({ { "name", "x" }, { "date", "d" } }));
  EXPECT_STREQ("d", cell->getDateLabel()->getString());
}

TEST_F(PopupPartsTest, EmptyLinesKeepTheirHeightWithASpace) {
  // A space goes between each two neighbouring breaks: three breaks get two spaces, four get
  // three. A single pass that replaces "\n\n" pair by pair would miss the middle of "a\n\n\n\nb".
  // Nothing is added before the first break or after the last.
  const std::pair<const char*, const char*> cases[] = {
    { "a\n\nb", "a\n \nb" }, { "\n\n\n", "\n \n \n" }, { "a\n\n\n\nb", "a\n \n \n \nb" },
    { "a\nb", "a\nb" },      { "", "" },
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(shown, CCBPartsPopupContainer::keepEmptyLines(text)) << text;
  CCBPartsPopupContainer* panel = readContainer(240);
  ASSERT_NE(nullptr, panel);
  panel->setString("一行目\n\n三行目");
  EXPECT_STREQ("一行目\n \n三行目", panel->getCenterText()->getString());
}

TEST_F(PopupPartsTest, TheTextWrapsAtItsWidthAndIsCentredOrGrowsThePanel) {
  CCBPartsPopupContainer* panel = readContainer(240);
  ASSERT_NE(nullptr, panel);
  panel->setString("短い");
  CCLabelTTF* label = panel->getCenterText();
  const CCSize shortSize = label->getContentSize();
  EXPECT_EQ(240, shortSize.width);
  EXPECT_EQ(0, label->getDimensions().height) << "free height, so that it wraps";
  // The label is 240 wide in a panel of 270, which leaves (270 - 240) / 2 = 15 at each side.
  // Vertically it shares the spare height equally: a label 20 high would sit at y 50.
  EXPECT_EQ(CCPoint(15, (120 - shortSize.height) / 2), label->getPosition());
  EXPECT_EQ(CCSize(270, 120), panel->getContentSize());

  std::string tall;
  for (int line = 0; line < 20; ++line) tall += "行\n";
  panel->setString(tall.c_str());
  const float height = label->getContentSize().height;
  // Guards the case itself: only a text higher than the panel's 120 points reaches the branch that
  // grows the panel.
  ASSERT_GT(height, 120);
  EXPECT_EQ(CCSize(270, height), panel->getContentSize());
  // Once the panel has grown, the label's height is fixed to its measured one, whereas the short
  // text above keeps 0 for a free height.
  EXPECT_EQ(CCSize(240, height), label->getDimensions());
}

TEST_F(PopupPartsTest, AButtonTitleWithALineBreakSplitsOnlyOverTwoLabels) {
  struct Case {
    bool secondLabel;
    const char* title;
    const char* first;
    CCPoint firstAt;
    const char* second;
    bool secondShown;
  };
  // The title is split at its first break only, so "a\nb\nc" leaves "b\nc" for the second label.
  // Splitting moves the first label to (60, 29); a title without a break keeps it at (40, 21) and
  // hides the second. With one label the whole title, break included, stays in it.
  const Case cases[] = {
    { true, "受け取る\n(全て)", "受け取る", { 60, 29 }, "(全て)", true },
    { true, "a\nb\nc", "a", { 60, 29 }, "b\nc", true },
    { true, "閉じる", "閉じる", { 40, 21 }, "", false },
    { false, "受け取る\n(全て)", "受け取る\n(全て)", { 40, 21 }, nullptr, false },
  };
  for (const Case& c : cases) {
    CCBPartsPopupButton* button = readButton(c.secondLabel);
    ASSERT_NE(nullptr, button);
    button->setButtonTitle(c.title);
    EXPECT_STREQ(c.first, button->getButtonLabel()->getString()) << c.title;
    EXPECT_EQ(c.firstAt, button->getButtonLabel()->getPosition()) << c.title;
    if (!c.secondLabel) {
      EXPECT_EQ(nullptr, button->getButtonLabel2());
      // There is no second label to look at here, and the checks below would go through a null
      // pointer.
      continue;
    }
    EXPECT_EQ(c.secondShown, button->getButtonLabel2()->isVisible()) << c.title;
    if (c.secondShown) {
      EXPECT_STREQ(c.second, button->getButtonLabel2()->getString()) << c.title;
      EXPECT_EQ(CCPoint(60, 13), button->getButtonLabel2()->getPosition());
    }
  }
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(PopupPartsTest, NearCentreMovesTwoLinesTogetherAndLabelsFollowTheImageScale) {
  CCBPartsPopupButton* button = readButton(true);
  ASSERT_NE(nullptr, button);
  button->setButtonTitle("上\n下");
  // The upper line goes down and the lower one up by the same 3 points: 29 - 3 = 26 and 13 + 3 =
  // 16.
  button->setNearCenter(3);
  EXPECT_EQ(26, button->getButtonLabel()->getPositionY());
  EXPECT_EQ(16, button->getButtonLabel2()->getPositionY());

  scene()->addChild(button);
  button->getButtonImage()->setScale(1.2f);
  // The label picks up the image's scale while frames run, so the button has to be on the scene
  // and one frame must pass before the check.
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(1.2f, button->getButtonLabel()->getScale());
  button->setLabelScale(1.5f);
  // setLabelScale acts at once and without the image's factor. On the next frame the two are
  // multiplied: 1.2 × 1.5 = 1.8.
  EXPECT_FLOAT_EQ(1.5f, button->getButtonLabel2()->getScale());
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(1.8f, button->getButtonLabel()->getScale());
}

TEST_F(PopupPartsTest, OnEnteringTheButtonDarkensItsSelectedImageAndTakesThePopupButtonPriority) {
  // Raises the shared popup level before the button enters the scene, because the menu takes its
  // priority on entering. The last line of the test takes the level away again.
  Util::addPopupTouchPriority();
  CCBPartsPopupButton* button = readButton(false);
  ASSERT_NE(nullptr, button);
  PressRecorder recorder;
  button->setDelegate(&recorder);
  button->setPosition(CCPoint(100, 200));
  scene()->addChild(button);

  auto* selected = dynamic_cast<CCSprite*>(button->getButtonImage()->getSelectedImage());
  ASSERT_NE(nullptr, selected);
  // The pressed look is a black copy of the selected image's own texture, laid over its centre at
  // opacity 100 of 255.
  auto* overlay = dynamic_cast<CCSprite*>(selected->getChildByTag(CCBPartsPopupButton::kSelectedOverlayTag));
  ASSERT_NE(nullptr, overlay);
  EXPECT_EQ(ccc3(0, 0, 0), overlay->getColor());
  EXPECT_EQ(100, overlay->getOpacity());
  EXPECT_EQ(selected->getTexture(), overlay->getTexture());
  EXPECT_EQ(CCPoint(60, 21), overlay->getPosition());
  EXPECT_EQ(Util::getPopupButtonToucnPriority(), button->getMenu()->getTouchPriority());
  EXPECT_TRUE(button->isObservingTouches());

  CCMenuItemSprite* image = button->getButtonImage();
  // Worked out while the button is on the scene. The button returns to the same position later, so
  // the point also holds for the second tap.
  const CCPoint centre = image->convertToWorldSpace(CCPoint(60, 21));
  testsupport::TouchSimulator().tap(centre);
  ASSERT_EQ(1u, recorder.pressed.size()) << "the observer does not take the touch from the menu";
  EXPECT_EQ(button, recorder.pressed.front());

  // Removing the button drops the scene's reference, so this one keeps it alive until addChild
  // takes a new one. The release after that balances it.
  button->retain();
  button->removeFromParent();
  EXPECT_FALSE(button->isObservingTouches()) << "leaving the scene stops observing";
  scene()->addChild(button);
  button->release();
  EXPECT_TRUE(button->isObservingTouches());

  button->setButtonEnable(false);
  EXPECT_FALSE(button->getMenu()->isEnabled());
  EXPECT_FALSE(image->isEnabled());
  EXPECT_FALSE(button->isObservingTouches());
  testsupport::TouchSimulator().tap(centre);
  // Still 1 from the first tap: the disabled button reported nothing.
  EXPECT_EQ(1u, recorder.pressed.size());
  Util::removeFrontPopupTouchPriority();
}

TEST_F(PopupPartsTest, AnImageButtonHidesItsTitleAndANewTextureRebuildsTheOverlay) {
  writeImage("btn_picture.png", 80, 30);
  CCBPartsPopupButton* button = readButton(true);
  ASSERT_NE(nullptr, button);
  button->setTextureButton("btn_picture.png");
  // The picture is added as a child at the middle of the button image, and both title labels are
  // hidden in its favour.
  CCNode* picture = button->getButtonImage()->getChildByTag(CCBPartsPopupButton::kTextureButtonTag);
  ASSERT_NE(nullptr, picture);
  EXPECT_EQ(CCPoint(60, 21), picture->getPosition());
  EXPECT_FALSE(button->getButtonLabel()->isVisible());
  EXPECT_FALSE(button->getButtonLabel2()->isVisible());

  CCSprite* source = CCSprite::create("btn_picture.png");
  button->setButtonTexture(source->getTexture());
  // The selected image and its overlay are looked up again after the call. The overlay has to
  // carry the new texture too, or the pressed button would show the shape of the old one.
  auto* selected = dynamic_cast<CCSprite*>(button->getButtonImage()->getSelectedImage());
  ASSERT_NE(nullptr, selected);
  EXPECT_EQ(source->getTexture(), selected->getTexture());
  auto* overlay = dynamic_cast<CCSprite*>(selected->getChildByTag(CCBPartsPopupButton::kSelectedOverlayTag));
  ASSERT_NE(nullptr, overlay);
  EXPECT_EQ(source->getTexture(), overlay->getTexture());
}

}  // namespace
}  // namespace popupstest
