// @file Tests of a communication choice cell: its badge, gains and background from the row, and the tap that reports the row's id.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectComCell.h"

#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Cell = CCBPartsVothSelectComCell;

// The cell's button sits at (50, 50).
class VothSelectComCellTest : public RoomPartsTest, public CCBPartsVothSelectComCellDelegate {
 protected:
  // Writes the cell's layout and pictures into the test bundle before a test creates a cell,
  // because createFromCCB has to find a layout under the cell's own kLayout name.
  void SetUp() override {
    RoomPartsTest::SetUp();
    LayoutNode button("CCControlButton");
    // The press goes to the document root, which is the cell itself, so a touch takes the same
    // path as in the game: button, then pressedButton:, then the delegate.
    button.position(50, 50)
        .propSize("preferedSize", 80, 80, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode root(Cell::kLayout);
    root.contentSize(100, 150)
        .child(layouts::sprite("ccbSpriteBg_"))
        .child(layouts::sprite("ccbCommIconSprite_"))
        .child(layouts::sprite("ccbWaitTimeSprite_"))
        .child(layouts::label("ccbFriendPointLabel_"))
        .child(layouts::label("ccbRedPointLabel_"))
        .child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Cell::kLayout) + ".ccbi");
    // These are the pictures the two badge cases look up: minutes padded to three digits (30 gives
    // 030), both backgrounds, and icons 5 and 6. The tap test uses row 8 with 60 minutes, which
    // has no picture here, and so it checks only the reported id.
    for (const char* image : { "ui_minivoth_badge_communication_time_030.png", "ui_minivoth_badge_communication_time_120.png",
                               "ui_minivoth_communication_bg_001.png", "ui_minivoth_communication_limited_bg_001.png",
                               "ui_minivoth_communication_icon_5.png", "ui_minivoth_communication_icon_6.png" }) {
      popupstest::writeImageTo(m_files->bundle(), image, 20, 10);
    }
  }
  void pressedSelectComCell(int communicationId) override { m_pressed.push_back(communicationId); }

  // The cell stays at the scene's origin, so the button's layout position (50, 50) is also the
  // point to tap. EXPECT is used with a null return because ASSERT only works in functions
  // returning void; callers must check the result.
  Cell* place() {
    Cell* cell = Cell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setDelegate(this);
    m_scene->addChild(cell);
    return cell;
  }
  // Compares texture pointers, so it relies on the resource manager handing out the same texture
  // each time a name is asked for. A null sprite counts as not showing the image.
  static bool showsImage(CCSprite* sprite, const std::string& image) {
    return sprite && sprite->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  }
  static Data::TVothCommunication row(int id, int minutes, int exp, int boardPoint, bool special) {
    Data::TVothCommunication made;
    made.minivothCommunicationId = id;
    made.intervalMinutes = minutes;
    made.exp = exp;
    made.boardPoint = boardPoint;
    made.iconImagePath = "ui_minivoth_communication_icon_" + std::to_string(id) + ".png";
    made.isSpecial = special;
    return made;
  }

  // Ids in the order the cell reported them; a tap reported twice would show up as an extra entry.
  std::vector<int> m_pressed;
};

TEST_F(VothSelectComCellTest, ShowsTheRowsBadgeGainsAndBackground) {
  struct Case {
    Data::TVothCommunication row;
    const char* badge;
    const char* friendship;
    const char* red;
    const char* background;
  };
  // The first case is an ordinary row, the second a special one, which swaps the background for
  // the limited one. A gain of zero is still written out, as " + 0".
  const Case cases[] = {
    { row(5, 30, 12, 3, false), "ui_minivoth_badge_communication_time_030.png", " + 12", " + 3",
      "ui_minivoth_communication_bg_001.png" },
    { row(6, 120, 0, 40, true), "ui_minivoth_badge_communication_time_120.png", " + 0", " + 40",
      "ui_minivoth_communication_limited_bg_001.png" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.minivothCommunicationId);
    Cell* cell = place();
    ASSERT_NE(nullptr, cell);
    cell->setCommunication(c.row);
    ASSERT_NE(nullptr, cell->getWaitTimeSprite()->getTexture());
    // Two different textures rule out that badge and background both fell back to one shared
    // picture, which the name comparisons below could not tell.
    EXPECT_NE(cell->getWaitTimeSprite()->getTexture(), cell->getBackground()->getTexture());
    EXPECT_TRUE(showsImage(cell->getWaitTimeSprite(), c.badge));
    EXPECT_TRUE(showsImage(cell->getIconSprite(), c.row.iconImagePath));
    EXPECT_TRUE(showsImage(cell->getBackground(), c.background));
    EXPECT_STREQ(c.friendship, cell->getFriendPointLabel()->getString());
    EXPECT_STREQ(c.red, cell->getRedPointLabel()->getString());
    // Takes the cell off the scene so that the next case starts alone; the pointer must not be
    // used after this.
    cell->removeFromParent();
  }
}

TEST_F(VothSelectComCellTest, ATapReportsTheShownCommunication) {
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  cell->setCommunication(row(5, 30, 1, 1, false));
  // The second row replaces the first, so the tap has to report 8. A cell that kept the id of its
  // first row would report 5.
  cell->setCommunication(row(8, 60, 1, 1, false));
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().tap(CCPoint(50, 50));
  EXPECT_EQ((std::vector<int> { 8 }), m_pressed);

  // Without a delegate the tap must pass without a crash and without a report, so the count stays
  // at the one entry from before.
  cell->setDelegate(nullptr);
  testsupport::TouchSimulator().tap(CCPoint(50, 50));
  EXPECT_EQ(1u, m_pressed.size());
}

}  // namespace
}  // namespace minivothtest
