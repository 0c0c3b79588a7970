// @file The raid preparation screen's small cells: the fever count-down and the event banner,
// read from the development layouts and driven by touches.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButtonDelegate.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/common/MBanner.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// Puts a cell into the running scene and compares its label, tag or background texture with what
// its setters were given. The fixture writes the development layouts and the placeholder image
// into the sandbox and creates an empty banner table, so a banner test adds its rows before it
// calls setBanner. Textures are compared by pointer, which relies on the resource manager giving
// the same object for the same name. The fixture is also the banner cell's delegate and counts the
// presses reported to it.
class RaidPreparationCellsTest : public RaidPartsTest, public CCBPartsRaidCellBannerButtonDelegate {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
    createTable(Data::MasterRowLayout<MBanner>::get());
    // The image a refused name falls back to, written here so that it can be loaded as a texture.
    writeImage(Data::ResourceManager::kPlaceholderImage);
  }
  void pressedBannerButton(CCBPartsRaidCellBannerButton* /*cell*/) override { ++m_pressed; }

  // The period covers the fixture's fixed clock, so no banner drops out by its dates. Installation
  // type 2 is the one this cell takes up; a row with type 1 is passed over.
  static void addBanner(int bannerId, int priority, const char* image, int scene, int installation = 2) {
    insertRow("MBanner", { { "bannerId", std::to_string(bannerId) }, { "installationType", std::to_string(installation) },
                           { "priority", std::to_string(priority) }, { "bannerImagePath", image },
                           { "manageComment", "banner " + std::to_string(bannerId) }, { "actionType", "1" },
                           { "transitSceneId", std::to_string(scene) }, { "startDatetime", "2026-12-01T00:00:00" },
                           { "endDatetime", "2027-01-31T00:00:00" } });
  }
  // Hands a null cell back untouched, so that a layout that cannot be read fails at the test's own
  // ASSERT.
  template <class Cell>
  Cell* shown(Cell* cell) {
    if (!cell) return nullptr;
    cell->setPosition(10, 100);
    scene()->addChild(cell);
    testsupport::advanceFrames(1);
    return cell;
  }
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
  static CCTexture2D* texture(const char* image) {
    return Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  }
  static CCTexture2D* background(CCBPartsRaidCellBannerButton* cell, CCControlState state) {
    CCScale9Sprite* sprite = cell->getButton()->getBackgroundSpriteForState(state);
    return sprite ? sprite->getTexture() : nullptr;
  }

  int m_pressed { 0 };
};

TEST_F(RaidPreparationCellsTest, TheFeverCountdownRunsWhileDrawnAndKeepsTheLabelFrom100Minutes) {
  for (const char* layout : { CCBPartsRaidCellFeverMode::kLayoutName, CCBPartsRaidCellFeverMode::kReverseLayoutName }) {
    SCOPED_TRACE(layout);
    CCBPartsRaidCellFeverMode* cell = shown(CCBPartsRaidCellFeverMode::createFromCCB(layout));
    ASSERT_NE(nullptr, cell);
    // setTimeText takes the end time, not a duration: 125 s from now are 2 minutes and 5 seconds.
    cell->setTimeText(ZelvothTime::getAPIFormat(now() + 125).c_str());
    EXPECT_EQ("02:05", text(cell->getTimeLabel()));
    // The extra 0.1 s keeps the second tick clear of frame rounding: 125 - 2 = 123 s, shown as
    // 02:03.
    testsupport::advanceSeconds(2.1f);
    EXPECT_EQ("02:03", text(cell->getTimeLabel()));
    cell->setVisible(false);
    testsupport::advanceSeconds(2.0f);
    EXPECT_EQ("02:03", text(cell->getTimeLabel())) << "not drawn, not counted";
    // 6000 s would need three digits for the minutes, so the old text stays rather than being
    // cleared. The call below with 5999 s gives the largest time the label shows.
    cell->setTimeText(ZelvothTime::getAPIFormat(now() + 100 * 60).c_str());
    EXPECT_EQ("02:03", text(cell->getTimeLabel())) << "100 minutes leave the label";
    cell->updateTimeLabel(99 * 60 + 59);
    EXPECT_EQ("99:59", text(cell->getTimeLabel()));
  }
}

TEST_F(RaidPreparationCellsTest, TheBannerOfTheSmallestPriorityIsShownTheFirstOfEqualOnes) {
  writeImage("banner_a.png", 280, 70);
  writeImage("banner_b.png", 280, 70);
  addBanner(31, 5, "banner_b.png", 14007);
  addBanner(32, 2, "banner_a.png", 14000);
  addBanner(33, 2, "banner_b.png", 14001);
  // This row has the smallest priority but installation type 1, so it does not compete. Of the
  // others, 31 has priority 5 while 32 and 33 tie at 2, and 32 comes first.
  addBanner(34, 1, "banner_b.png", 14001, 1);
  CCBPartsRaidCellBannerButton* cell = shown(CCBPartsRaidCellBannerButton::createFromCCB());
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ(-100, cell->getButton()->getTouchPriority());
  cell->setBanner();
  // The button's tag carries the banner id, and the label takes the row's manageComment.
  EXPECT_EQ(32, cell->getButton()->getTag());
  EXPECT_EQ("banner 32", text(cell->getLabel()));
  // The image is set for the three states, so a pressed or disabled button does not fall back to
  // the layout's picture.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    EXPECT_EQ(texture("banner_a.png"), background(cell, state)) << state;
  }
  cell->setDelegate(this);
  // One tap does two things: it runs the banner's action, which asks for the row's scene, and it
  // tells the delegate.
  testsupport::TouchSimulator().tap(cell->getButton());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(14000, askedScenes().back()) << "the banner's own action";
  EXPECT_EQ(1, m_pressed);
}

TEST_F(RaidPreparationCellsTest, ABannerImageNameThatLeavesTheResourcesShowsThePlaceholder) {
  for (const char* image : { "../secret.png", "/etc/secret.png" }) {
    SCOPED_TRACE(image);
    // The log runs on through both rounds, so the lines are counted before setImage and a higher
    // count afterwards belongs to this name.
    const size_t refusals = logLines("refused resource name");
    CCBPartsRaidCellBannerButton* cell = shown(CCBPartsRaidCellBannerButton::createFromCCB());
    ASSERT_NE(nullptr, cell);
    cell->setImage(image);
    EXPECT_EQ(texture(Data::ResourceManager::kPlaceholderImage), background(cell, CCControlStateNormal));
    EXPECT_LT(refusals, logLines("refused resource name"));
  }
}

TEST_F(RaidPreparationCellsTest, WithoutAnEnabledBannerTheCellStaysAsItWas) {
  // The one row has installation type 1, so setBanner finds nothing to show and leaves the text
  // and the tag 0 alone.
  addBanner(40, 1, "banner_a.png", 14000, 1);
  CCBPartsRaidCellBannerButton* cell = shown(CCBPartsRaidCellBannerButton::createFromCCB());
  ASSERT_NE(nullptr, cell);
  cell->setButtonText("開催中");
  cell->setBanner();
  EXPECT_EQ("開催中", text(cell->getLabel()));
  EXPECT_EQ(0, cell->getButton()->getTag());
  cell->setButtonEnable(false);
  EXPECT_FALSE(cell->getButton()->isEnabled());
}

}  // namespace
}  // namespace raidtest
