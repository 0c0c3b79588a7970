// @file The grade and area rows of the guild-battle entry on fixture layouts: the select button by
// the entry's state, the grey look that still reacts, the rewards page and its button's face, and
// an area's name, count and button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCell.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCellDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCell.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "libs/webview/ZYWebView.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// Receives the presses of both kinds of cell. The two delegates declare the same callback, so one
// override serves both, and ids holds grade ids or area ids in the order pressed, depending on the
// cell under test.
struct Pressed : CCBPartsGvgGradeCellDelegate, CCBPartsGvgAreaCellDelegate {
  std::vector<int> ids;
  void entryBtnClickCallback(int id) override { ids.push_back(id); }
};

// Makes a control button that sends the selector to the document root, the cell itself, when a
// touch is lifted inside it. The anchor is in the middle, so x and y give the button's centre, and
// the size is absolute.
LayoutNode pressable(const char* name, const char* selector, float x, float y, float width, float height) {
  LayoutNode made = member("CCControlButton", name, x, y);
  made.anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

class GvgGradeCellsTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    // The member names and selectors tie these nodes to the cell's fields and handlers, so they
    // have to match the names the cell looks for.
    LayoutNode grade(CCBPartsGvgGradeCell::kLayout);
    grade.contentSize(320, 140)
        .child(member("CCSprite", "ccbSpriteBg_", 160, 70))
        .child(pressable("ccbBtnReward_", "rewardBtnClicked:", 70, 30, 103, 33)
                   .child(member("CCScale9Sprite", "ccScaleSpriteBtnReward_").contentSize(103, 33)))
        .child(pressable("ccbBtnSelect_", "entryBtnClicked:", 240, 30, 120, 36))
        .child(member("CCLabelBMFont", "ccbLabelSelect_", 240, 30))
        .child(member("CCLabelTTF", "ccbLabelNowEntried_", 240, 30).propText("string", "エントリー中"));
    writeLayout(CCBPartsGvgGradeCell::kLayout, grade);
    LayoutNode area(CCBPartsGvgAreaCell::kLayout);
    area.contentSize(260, 50)
        .child(member("CCLabelTTF", "ccbLabelAreaName_", 10, 25).propText("string", ""))
        .child(member("CCLabelTTF", "ccbLabelEntryCount_", 150, 25).propText("string", ""))
        .child(pressable("ccbBtnEntry_", "entryBtnClicked:", 215, 25, 80, 36));
    writeLayout(CCBPartsGvgAreaCell::kLayout, area);
    // The images all differ in width (96 grey, 90 and 92 for the rewards button, 300 for the
    // background), so a test can tell from the texture's width which one is in use.
    writeImage(CCBPartsGvgGradeCell::kGreyImage, 96, 30);
    writeImage(CCBPartsGvgGradeCell::kRewardImage, 90, 36);
    writeImage(CCBPartsGvgGradeCell::kRewardHoverImage, 92, 36);
    // The name carries event 70 and grade 3, the same pair that gradeCell() sets on the cell.
    writeImage("event_70_gvg_3_class.png", 300, 120);
  }

  // Makes a cell for event 70 and grade 3 that reports its presses to m_pressed. It returns null
  // after a recorded failure, because ASSERT macros cannot be used in a function with a result, so
  // each test checks the cell first.
  CCBPartsGvgGradeCell* gradeCell() {
    CCBPartsGvgGradeCell* cell = CCBPartsGvgGradeCell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    runningScene()->addChild(cell);
    cell->setDelegate(&m_pressed);
    cell->setGrade(70, 3);
    return cell;
  }

  Pressed m_pressed;
};

TEST_F(GvgGradeCellsTest, TheSelectButtonFollowsTheEntrysState) {
  struct Case {
    GvgGradeRows::eSelectBtnType type;
    bool buttonShown;
    const char* label;
  };
  // Only eEntried hides the button and its label and shows the entered text in their place. Its
  // label is null because the text of a hidden label is not compared.
  const Case cases[] = { { GvgGradeRows::eEntry, true, "エントリーする" },
                         { GvgGradeRows::eEntried, false, nullptr },
                         { GvgGradeRows::eSelectGrade, true, "この階級を選択" },
                         { GvgGradeRows::eChangeArea, true, "エリアを変更" },
                         { GvgGradeRows::eChangeGrade, true, "この階級に変更" } };
  CCBPartsGvgGradeCell* cell = gradeCell();
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ(3, cell->getGradeId());
  EXPECT_EQ(300u, cell->getBackground()->getTexture()->getPixelsWide()) << "event_70_gvg_3_class.png";
  // One cell goes through all the states, so each call must also undo the one before: the button
  // hidden by eEntried has to come back with eSelectGrade.
  for (const Case& c : cases) {
    cell->setSelectBtnType(c.type);
    EXPECT_EQ(c.buttonShown, cell->getSelectButton()->isVisible()) << c.type;
    EXPECT_EQ(c.buttonShown, cell->getSelectLabel()->isVisible()) << c.type;
    EXPECT_EQ(!c.buttonShown, cell->getEnteredLabel()->isVisible()) << c.type;
    if (c.label) {
      EXPECT_STREQ(c.label, cell->getSelectLabel()->getString()) << c.type;
    }
  }
}

TEST_F(GvgGradeCellsTest, TheGreyButtonKeepsItsImagesSizeAndStillReacts) {
  CCBPartsGvgGradeCell* cell = gradeCell();
  ASSERT_NE(nullptr, cell);
  // Sets a state that shows the button, since the tap below needs one it can hit.
  cell->setSelectBtnType(GvgGradeRows::eEntry);
  cell->setGreyButton();
  CCScale9Sprite* face = cell->getSelectButton()->getBackgroundSpriteForState(CCControlStateNormal);
  ASSERT_NE(nullptr, face);
  // The layout makes this button 120 wide, so 96 shows that both the face and the button take
  // their width from the grey image.
  EXPECT_FLOAT_EQ(96.0f, face->getOriginalSize().width);
  EXPECT_FLOAT_EQ(96.0f, cell->getSelectButton()->getPreferredSize().width);
  // Grey is only a look here and does not disable the button: the tap still reports grade 3.
  testsupport::TouchSimulator().tap(cell->getSelectButton());
  EXPECT_EQ((std::vector<int> { 3 }), m_pressed.ids);
}

TEST_F(GvgGradeCellsTest, TheRewardsButtonsFaceFollowsItsHighlightAndItsPageNamesTheGrade) {
  CCBPartsGvgGradeCell* cell = gradeCell();
  ASSERT_NE(nullptr, cell);
  const std::string url = cell->rewardPageUrl();
  const std::string tail = "gvg/areareward.html?gradeId=3";
  // Only the end of the address is compared, so the test does not depend on what stands before it.
  // The size is checked first because the subtraction below is unsigned and would wrap round for a
  // shorter address.
  ASSERT_GE(url.size(), tail.size());
  EXPECT_EQ(tail, url.substr(url.size() - tail.size()));
  // A frame is stepped before each look at the face, so the test does not rely on the image
  // changing within the touch call itself.
  testsupport::advanceFrames(1);
  EXPECT_EQ(90u, cell->getRewardFace()->getTexture()->getPixelsWide());
  // Half the content size is the centre in the button's own space, (51.5, 16.5) for 103 by 33; the
  // finger needs it in world coordinates.
  const CCPoint centre = cell->getRewardButton()->convertToWorldSpace(
      CCPoint(cell->getRewardButton()->getContentSize().width / 2, cell->getRewardButton()->getContentSize().height / 2));
  testsupport::TouchSimulator finger;
  finger.down(centre);
  testsupport::advanceFrames(1);
  EXPECT_EQ(92u, cell->getRewardFace()->getTexture()->getPixelsWide()) << "hover while held";
  // The hover image is 92 wide but is drawn at the button's full 103, so the face does not change
  // size while held.
  EXPECT_FLOAT_EQ(103.0f, cell->getRewardFace()->getContentSize().width);
  // The touch is cancelled and not lifted, because lifting it inside the button would count as a
  // press and open the rewards page.
  finger.cancel(centre);
  testsupport::advanceFrames(1);
  EXPECT_EQ(90u, cell->getRewardFace()->getTexture()->getPixelsWide());
}

TEST_F(GvgGradeCellsTest, TheRewardsButtonOpensTheGradesPageFullSizeWithoutATitle) {
  // The popup's development layouts, as the road reads them.
  for (const auto& [name, layout] : devlayouts::all()) {
    // Searching backwards from position 0 can only match at the start, so this picks the layouts
    // whose names begin with the popup's name.
    if (name.rfind("CCBPartsFullSizePopup", 0) == 0) layout.writeTo(m_files.bundle(), name);
  }
  CCBPartsGvgGradeCell* cell = gradeCell();
  ASSERT_NE(nullptr, cell);
  testsupport::advanceFrames(1);
  // Makes sure no popup is there beforehand, so the one found below must come from the tap.
  EXPECT_EQ(nullptr, runningScene()->getChildByTag(CCBPartsGvgGradeCell::kRewardPopupTag));
  testsupport::TouchSimulator().tap(cell->getRewardButton());
  // The tag is given as a number here, which holds the value itself in place; a lookup by the
  // constant would follow any change to it.
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(runningScene()->getChildByTag(9988));
  ASSERT_NE(nullptr, popup);
  EXPECT_FALSE(popup->getTitleLabel()->isVisible()) << "size type 3 has no title";
  ASSERT_NE(nullptr, popup->getWebView());
  const std::string url = popup->getWebView()->getPageUrl();
  const std::string tail = "/gvg/areareward.html?gradeId=3";
  ASSERT_GE(url.size(), tail.size()) << url;
  EXPECT_EQ(tail, url.substr(url.size() - tail.size()));
  EXPECT_TRUE(m_pressed.ids.empty()) << "the rewards button is not the entry";
}

TEST_F(GvgGradeCellsTest, AnAreaRowShowsItsNameAndCountAndOffersItsEntry) {
  struct Case {
    bool enabled;
    bool countKnown;
  };
  // The first round has an open area with a known count, the second a closed one without. The
  // number 7 is passed in both, so the second shows that an unknown count stays hidden whatever
  // its number.
  for (const Case& c : { Case { true, true }, Case { false, false } }) {
    CCBPartsGvgAreaCell* cell = CCBPartsGvgAreaCell::createFromCCB();
    ASSERT_NE(nullptr, cell);
    runningScene()->addChild(cell);
    cell->setDelegate(&m_pressed);
    cell->setArea(2, GvgGradeRows::areaName("ゴールド", 2), c.enabled);
    cell->setEntryCount(c.countKnown, 7);
    EXPECT_STREQ("ゴールドエリア2", cell->getAreaNameLabel()->getString());
    EXPECT_EQ(c.countKnown, cell->getEntryCountLabel()->isVisible());
    if (c.countKnown) {
      EXPECT_STREQ("7", cell->getEntryCountLabel()->getString());
    }
    m_pressed.ids.clear();
    // In the second round the tap lands on a disabled button, so nothing may be reported.
    testsupport::TouchSimulator().tap(cell->getEntryButton());
    EXPECT_EQ(c.enabled ? std::vector<int> { 2 } : std::vector<int> {}, m_pressed.ids) << c.enabled;
    // The next round puts its cell in the same place, so this one has to go first; otherwise the
    // tap could reach the older, enabled button.
    cell->removeFromParent();
  }
}

}  // namespace
}  // namespace gvgtest
