// @file The player cell of the invitation lists on its development layout: the texts, the
// geometry by type and the buttons and thumbnail reported through the touch dispatcher.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCellDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using P = devlayouts::GuildMemberPoints;
using Cell = CCBPartsGuildMemberStatusCell;

// Builds the cell from fixture layouts, sets it up as a list would, and reads back its labels, its
// geometry and what it reports. SetUp writes the images and layouts first, because shownCell then
// creates the cell from them. Clicks stands in for the owning list: it stores every report as an
// action and user id pair, in order of arrival. Taps go through the touch simulator, so a report
// proves that the button was really hit and not merely wired.
struct Clicks : CCBPartsGuildMemberStatusCellDelegate {
  std::vector<std::pair<int, int>> actions;  // action, user id
  void confirmBtnClicked(CCObject* /*sender*/, int action, int userId) override { actions.emplace_back(action, userId); }
};

// The card tile with the plate its touches are measured on.
testsupport::LayoutNode thumbWithPlate() {
  // The plate is anchored at its middle, so with the 60 by 60 placeholder image at (30, 30) it
  // spans 0 to 60 on both axes, with its lower left corner on the tile's origin.
  testsupport::LayoutNode plate("CCSprite");
  plate.member("ccbSpriteBG_", kCCBTargetTypeDocumentRoot)
      .position(30, 30)
      .anchorPoint(0.5f, 0.5f)
      .propSpriteFrame("displayFrame", "", Data::ResourceManager::kPlaceholderImage);
  testsupport::LayoutNode root = guildtest::partsThumbLayout();
  root.child(plate);
  return root;
}

class GuildMemberStatusCellTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // The plate in the thumbnail layout names this image as its display frame, so the size written
    // here is the size of the area that takes the thumbnail's touches.
    writeImage(Data::ResourceManager::kPlaceholderImage, 60, 60);
    writeLayout("CCBPartsThumb", thumbWithPlate());
    writeLayout(Cell::kLayout, devlayouts::guildMemberStatusCell());
  }

  // Returns null after recording a failure, since gtest's ASSERT macros cannot be used in a
  // function that returns a value. Callers therefore assert on the result before they use it. User
  // id 77 is the one expected in every recorded pair.
  Cell* shownCell(Cell::eCellType type) {
    Cell* cell = Cell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setCellType(type);
    cell->setUserId(77);
    cell->setDelegate(&m_clicks);
    scene()->addChild(cell);
    // Only x is set. The type has already chosen y, for example 40 for the invite type, and the
    // geometry test reads that value back.
    cell->setPositionX(0);
    return cell;
  }

  Clicks m_clicks;
};

TEST_F(GuildMemberStatusCellTest, TextsOfThePlayer) {
  Cell* cell = shownCell(Cell::kCellTypeInvite);
  ASSERT_NE(nullptr, cell);
  // The setters take bare values and the cell adds the wording around them, so 42 is shown as
  // "Lv.42".
  cell->setUserName("ミナ");
  cell->setUserLevel(42);
  cell->setTotalAtkPoint(12345);
  cell->setLikeDirectionString("まったり");
  cell->setExpString("経験なし");
  EXPECT_STREQ("ミナ", cell->getLabel("ccbLabelUserName_")->getString());
  EXPECT_STREQ("Lv.42", cell->getLabel("ccbLabelUserLevel_")->getString());
  EXPECT_STREQ("総戦闘力：12345", cell->getLabel("ccbLabelAtkPoint_")->getString());
  EXPECT_STREQ("希望活動方針：まったり", cell->getLabel("ccbLabelUserLike_")->getString());
  EXPECT_STREQ("経験：経験なし", cell->getLabel("ccbLabelUserExp_")->getString());
  // Both states are set explicitly, so the check does not depend on how the layout leaves the
  // rookie image.
  cell->setRookie(false);
  EXPECT_FALSE(cell->getNode("ccbSpriteRookieImage_")->isVisible());
  cell->setRookie(true);
  EXPECT_TRUE(cell->getNode("ccbSpriteRookieImage_")->isVisible());
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildMemberStatusCellTest, GeometryAndButtonsByType) {
  // The invite type is 40 taller than the others (162 against 122) and shows the status and
  // comment rows. Cell y and button y add up to 63 in each row, 40 + 23 or 0 + 63, so the buttons
  // stay level while the cell grows.
  const struct {
    Cell::eCellType type;
    float height, cellY, buttonY;
    const char* label;
    bool reject, status;
  } cases[] = {
    { Cell::kCellTypeInvite, 162, 40, 23, "勧誘", false, true },
    { Cell::kCellTypeCancel, 122, 0, 63, "取り消し", false, false },
    { Cell::kCellTypeApprove, 122, 0, 63, "承認", true, false },
  };
  for (const auto& c : cases) {
    Cell* cell = shownCell(c.type);
    ASSERT_NE(nullptr, cell) << c.type;
    EXPECT_FLOAT_EQ(c.height, cell->getContentSize().height) << c.type;
    // The background is checked as well as the cell, because a type change has to resize both to
    // the same height.
    EXPECT_FLOAT_EQ(c.height, cell->getNode("ccbSpriteBg_")->getContentSize().height) << c.type;
    EXPECT_FLOAT_EQ(c.cellY, cell->getPositionY()) << c.type;
    EXPECT_FLOAT_EQ(c.buttonY, cell->getNode("ccbNodeButton_")->getPositionY()) << c.type;
    EXPECT_STREQ(c.label, cell->getLabel("ccbLabelConfirm_")->getString()) << c.type;
    EXPECT_EQ(c.reject, cell->getNode("ccbBtnReject_")->isVisible()) << c.type;
    EXPECT_EQ(c.status, cell->getNode("ccbNodeStatus_")->isVisible()) << c.type;
    EXPECT_EQ(c.status, cell->getNode("ccbNodeComment_")->isVisible()) << c.type;
    // The cell is taken off the scene so that the next type is checked without the previous cell
    // beside it.
    cell->removeFromParentAndCleanup(true);
  }

  // An unknown type is reported and takes the base size without status rows.
  Cell* odd = shownCell(Cell::kCellTypeInvite);
  ASSERT_NE(nullptr, odd);
  // The count is taken beforehand and compared as a difference, so lines logged earlier do not
  // matter.
  const size_t before = logLinesContaining("unexpected celltype");
  odd->setCellType(static_cast<Cell::eCellType>(9));
  EXPECT_EQ(before + 1, logLinesContaining("unexpected celltype"));
  EXPECT_FLOAT_EQ(122, odd->getContentSize().height);
  EXPECT_FALSE(odd->getNode("ccbNodeStatus_")->isVisible());
  // The cell was an invite cell before, and its confirm text still reads the same after the
  // unknown type.
  EXPECT_STREQ("勧誘", odd->getLabel("ccbLabelConfirm_")->getString());
}

TEST_F(GuildMemberStatusCellTest, ButtonsReportTheirActionWithTheUser) {
  ASSERT_NE(nullptr, shownCell(Cell::kCellTypeApprove));
  testsupport::TouchSimulator touches;
  // An approve cell sits at x 0 and y 0, so points of the layout can be tapped as they are,
  // without adding the cell's position.
  const float y = P::kStatusButtonY;
  touches.tap(CCPoint(P::kStatusButtonX + 55, y));                   // the confirm button, moved right
  touches.tap(CCPoint(P::kStatusButtonX + P::kStatusRejectX, y));    // the reject button
  // The order matters as well as the values: confirm reports 1, then reject reports 2, both with
  // the user of the cell.
  EXPECT_EQ(m_clicks.actions, (std::vector<std::pair<int, int>> { { 1, 77 }, { 2, 77 } }));
}

TEST_F(GuildMemberStatusCellTest, AHiddenButtonRowReportsNothingAndTheThumbnailReportsActionZero) {
  Cell* cell = shownCell(Cell::kCellTypeCancel);
  ASSERT_NE(nullptr, cell);
  cell->setButtonVisible(false);
  testsupport::TouchSimulator touches;
  touches.tap(CCPoint(P::kStatusButtonX, P::kStatusButtonY));
  // An empty list here also means that the pair expected below can only come from the thumbnail.
  EXPECT_TRUE(m_clicks.actions.empty());
  touches.tap(cell->getNode("ccbPartsThumb_"));
  EXPECT_EQ(m_clicks.actions, (std::vector<std::pair<int, int>> { { 0, 77 } }));
}

}  // namespace
