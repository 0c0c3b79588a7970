// @file The versus panel's status plates on fixture layouts, and where its thumbnails end.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"
#include "Classes/ccb/parts/pvpSeason/prapare/PvpSeasonPrepareLayout.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using Status = CCBPartsPvpSeasonPrepareStatus;
using Layout = PvpSeasonPrepareLayout;

// Main cards stand 60 apart and keep the captain's height. The own side runs right and the other
// side left: index 3 ends at 40 + 180 = 220 and at 280 - 180 = 100.
TEST(PvpSeasonPrepareLayout, CardsRunOutwardFromTheCaptainsWithAttachedCardsInAGrid) {
  const CCPoint mine(40, 200);
  const CCPoint theirs(280, 300);
  const struct {
    int index;
    float mineX, theirsX;
  } mains[] = { { 0, 40, 280 }, { 1, 100, 220 }, { 3, 220, 100 } };
  for (const auto& c : mains) {
    EXPECT_FLOAT_EQ(c.mineX, Layout::mainCardEnd(mine, c.index, false).x) << c.index;
    EXPECT_FLOAT_EQ(200, Layout::mainCardEnd(mine, c.index, false).y);
    EXPECT_FLOAT_EQ(c.theirsX, Layout::mainCardEnd(theirs, c.index, true).x) << c.index;
    EXPECT_FLOAT_EQ(300, Layout::mainCardEnd(theirs, c.index, true).y);
  }
  const struct {
    int k;
    // Two columns, 27 apart, filled row by row, starting at (-1, -27) from the main card. For k =
    // 3 that is column 1, row 1: 100 - 1 + 27 = 126 and 200 - 27 - 27 = 146.
    float x, y;
  } grid[] = { { 0, 99, 173 }, { 1, 126, 173 }, { 2, 99, 146 }, { 3, 126, 146 } };
  for (const auto& c : grid) {
    const CCPoint end = Layout::attachedCardEnd(CCPoint(100, 200), c.k);
    EXPECT_FLOAT_EQ(c.x, end.x) << c.k;
    EXPECT_FLOAT_EQ(c.y, end.y) << c.k;
  }
}

class PvpSeasonPrepareStatusTest : public PvpTopPartsTest {
 protected:
  // Rewrites the layout and builds a fresh plate on each call. The name label starts at x 100,
  // which the guild test needs as the base for its shift.
  Status* plate() {
    LayoutNode root(Status::kLayout);
    root.child(memberNode("CCNode", "ccbNodeStatus_")
                   .child(label("ccbLabelName_", 100, 20))
                   .child(label("ccbLabelCrown_", 200, 20)))
        .child(memberNode("CCNode", "ccbNodeSeasonWish_")
                   .child(label("ccbLabelNameWish_"))
                   .child(label("ccbLabelTotalPower_"))
                   .child(label("ccbLabelWinCount_"))
                   .child(label("ccbLabelLoseCount_")))
        .child(sprite("ccbSpriteBG_"));
    writeLayout(Status::kLayout, root);
    Status* made = Status::createFromCCB();
    if (made) scene()->addChild(made);
    return made;
  }
};

// One plate serves both looks, and each setter has to hide the other's node as well as show its
// own. Calling them in turn on the same plate proves it.
TEST_F(PvpSeasonPrepareStatusTest, SeasonAndWishPlatesShowTheirOwnNode) {
  Status* season = plate();
  ASSERT_NE(nullptr, season);
  season->setNameAndCrown("ミナ", 12);
  EXPECT_TRUE(season->getStatusNode()->isVisible());
  EXPECT_FALSE(season->getWishNode()->isVisible());
  EXPECT_STREQ("ミナ", season->getNameLabel()->getString());
  EXPECT_STREQ("12", season->getCrownLabel()->getString());
  // A crown count of -1 means unknown and is shown as a dash, not as a number.
  season->setNameAndCrown("ミナ", -1);
  EXPECT_STREQ("-", season->getCrownLabel()->getString());

  season->setWishInfo("ユウ", 45210, 3, 1);
  EXPECT_FALSE(season->getStatusNode()->isVisible());
  EXPECT_TRUE(season->getWishNode()->isVisible());
  EXPECT_STREQ("ユウ", season->getWishNameLabel()->getString());
  EXPECT_STREQ("45210", season->getTotalPowerLabel()->getString());
  EXPECT_STREQ("3", season->getWinCountLabel()->getString());
  EXPECT_STREQ("1", season->getLoseCountLabel()->getString());
}

TEST_F(PvpSeasonPrepareStatusTest, TheGuildLookTakesTheSidesPlateAndMovesTheNameOutward) {
  // Both plate images must exist before setGvgInfo, because the check compares the background with
  // the texture cached under the image's name.
  writeImage(Status::kGvgEnemyPlate, 30, 10);
  writeImage(Status::kGvgOwnPlate, 40, 10);
  const struct {
    bool enemy;
    const char* image;
    // The name moves 30 away from its layout position of 100: to 70 for the enemy and to 130 for
    // the own side.
    float nameX;
  } cases[] = { { true, Status::kGvgEnemyPlate, 70 }, { false, Status::kGvgOwnPlate, 130 } };
  for (const auto& c : cases) {
    // The shift starts from the layout position, so each side gets a new plate instead of adding
    // to the previous move.
    Status* gvg = plate();
    ASSERT_NE(nullptr, gvg);
    gvg->setNameAndCrown("相手", 5);
    gvg->setGvgInfo(c.enemy);
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey(c.image), gvg->getBackground()->getTexture())
        << c.image;
    // The crown label is hidden although a count of 5 was set just before, so setGvgInfo is called
    // after the name and crown.
    EXPECT_FALSE(gvg->getCrownLabel()->isVisible());
    EXPECT_FLOAT_EQ(c.nameX, gvg->getNameLabel()->getPositionX()) << c.enemy;
  }
}

}  // namespace
}  // namespace pvptest
