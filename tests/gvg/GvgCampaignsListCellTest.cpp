// @file A row of the guild-battle record list: its texts in Japan time, the win or loss icon at the
// layout's place whatever its size, and the press that leaves the match id and opens its result.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/gvg/CCBPartsCellGvgCampaignsList.h"
#include "Classes/core/GameDataManager.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// Each test builds a cell from a small layout written on disk, feeds it one match record and reads
// back its labels, its icon or the effect of a tap. SetUp writes the layout and both icon images
// first, because row() loads the cell from that layout and setData() then picks an icon. match()
// supplies a record whose id and win flag vary while its texts stay fixed, so the expected strings
// can be written out in full.
class GvgCampaignsListCellTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    LayoutNode root(CCBPartsCellGvgCampaignsList::kLayout);
    // The button's 290 by 90 equals the size of the row, and its press is routed to the document
    // root, here the cell, under the selector "pressed:".
    root.contentSize(290, 90)
        .child(member("CCLabelTTF", "ccbOpponentsGuildName").propText("string", ""))
        .child(member("CCLabelTTF", "ccbMyGuildGP").propText("string", ""))
        .child(member("CCLabelTTF", "ccbOpponentsGP").propText("string", ""))
        .child(member("CCLabelTTF", "ccbGvgMatchTime").propText("string", ""))
        .child(member("CCControlButton", "ccbGvgResultButton", 145, 45)
                   .contentSize(290, 90)
                   .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside))
        .child(member("CCScale9Sprite", "ccbResultIcon", 250, 60));
    writeLayout(CCBPartsCellGvgCampaignsList::kLayout, root);
    // The two images differ in width, 41 against 47 pixels, so a test can tell from the texture
    // alone which one was chosen.
    writeImage("ui_pvp_icon_win.png", 41, 20);
    writeImage("ui_pvp_icon_lose.png", 47, 22);
  }

  CCBPartsCellGvgCampaignsList* row(const Work::GvgResultHistory& data) {
    CCBPartsCellGvgCampaignsList* cell = CCBPartsCellGvgCampaignsList::createFromCCB();
    EXPECT_NE(nullptr, cell);
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value.
    // The null goes back to the caller, which has to check it.
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setData(data);
    return cell;
  }

  static Work::GvgResultHistory match(int id, bool win) {
    Work::GvgResultHistory data;
    data.gvgMachingId = id;
    data.battleDateTime = "2026-12-30T21:05:00";
    data.battleName = "第3試合";
    data.winFlg = win;
    data.pt = 1200;
    data.enemyPt = 980;
    data.enemyGuildName = "星の会";
    return data;
  }
};

TEST_F(GvgCampaignsListCellTest, ShowsTheMatchAndItsIconAtTheLayoutsPlace) {
  // A device zone far from Japan shows that 21:05 in the record stays 21:05 in the label, without
  // a shift to local time.
  testsupport::ScopedTimeZone zone("America/New_York");
  struct Case {
    bool win;
    unsigned width;
  };
  for (const Case& c : { Case { true, 41u }, Case { false, 47u } }) {
    CCBPartsCellGvgCampaignsList* cell = row(match(5, c.win));
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(std::string("1200"), cell->getMyPointLabel()->getString());
    EXPECT_EQ(std::string("980"), cell->getOpponentPointLabel()->getString());
    EXPECT_EQ(std::string("星の会"), cell->getOpponentNameLabel()->getString());
    EXPECT_EQ(std::string("12/30 21:05 第3試合"), cell->getMatchTimeLabel()->getString());
    CCScale9Sprite* icon = cell->getResultIcon();
    ASSERT_NE(nullptr, icon);
    ASSERT_NE(nullptr, icon->getTexture());
    EXPECT_EQ(c.width, icon->getTexture()->getPixelsWide()) << c.win;
    // Position 250, 60 is the one given in the layout, and it has to hold for both image sizes.
    EXPECT_EQ(250.0f, icon->getPosition().x);
    EXPECT_EQ(60.0f, icon->getPosition().y);
  }
}

TEST_F(GvgCampaignsListCellTest, PressingLeavesTheMatchIdAndOpensItsResult) {
  CCBPartsCellGvgCampaignsList* cell = row(match(77, true));
  ASSERT_NE(nullptr, cell);
  // The manager is shared, so the selection is cleared first; the 77 read afterwards can then come
  // only from this tap.
  Data::GameDataManager::sharedManager()->m_gvgHistorySelection = 0;
  testsupport::TouchSimulator finger;
  finger.tap(cell->getResultButton());
  EXPECT_EQ(77, Data::GameDataManager::sharedManager()->m_gvgHistorySelection);
  EXPECT_EQ(1u, changesTo(CCBPartsCellGvgCampaignsList::kSceneIdResult));
}

}  // namespace
}  // namespace gvgtest
