// @file The season deck panel's super-cooperation mask on fixture layouts: the panel image shown
// in the background and, fully transparent, as the clipping stencil.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/pvpSeason/deck/CCBPartDeckSuperCooperationAnimation.h"
#include "Classes/ccb/parts/pvpSeason/deck/CCBPartsPvpSeasonDeckSuperEffectParticle.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"

namespace pvptest {
namespace {

using Mask = CCBPartDeckSuperCooperationAnimation;
using testsupport::LayoutNode;

class PvpSeasonDeckMaskTest : public PvpTopPartsTest {
 protected:
  // Leaving out a node leaves its member unbound when the part is created. The particle sits
  // inside the clipping node, so it disappears together with it.
  void writeMask(bool withClipping, bool withBackground) const {
    LayoutNode root(Mask::kLayout);
    if (withClipping) {
      root.child(memberNode("CCBPartsClippingNode", "ccbPartsClippingNode_")
                     .child(LayoutNode("CCBPartsPvpSeasonDeckSuperEffectParticle")));
    }
    if (withBackground) root.child(memberNode("CCNode", "ccbNodeBG_"));
    writeLayout(Mask::kLayout, root);
  }
};

// The type number is padded to three digits in the image name: 3 gives 003 and 12 gives 012.
TEST_F(PvpSeasonDeckMaskTest, TypeThreeShowsThePanelAndClipsWithAnInvisibleCopy) {
  EXPECT_EQ("ui_deck_rizer_parts_renkei_bg_003.png", Mask::maskImageName(3));
  EXPECT_EQ("ui_deck_rizer_parts_renkei_bg_012.png", Mask::maskImageName(12));
  // The image has to be in place before setTypeMask, which loads it into the texture cache under
  // this name.
  writeImage("ui_deck_rizer_parts_renkei_bg_003.png", 30, 20);
  writeMask(true, true);
  Mask* mask = Mask::createFromCCB();
  ASSERT_NE(nullptr, mask);
  scene()->addChild(mask);
  ASSERT_NE(nullptr, mask->getClippingNode());
  ASSERT_NE(nullptr, mask->getBackgroundNode());
  EXPECT_EQ(0u, logLinesContaining("Assert failed"));

  mask->setTypeMask(Mask::kDeckAnimType3);
  ASSERT_EQ(1u, mask->getBackgroundNode()->getChildrenCount());
  auto* shown = dynamic_cast<CCSprite*>(mask->getBackgroundNode()->getChildren()->objectAtIndex(0));
  auto* stencil = dynamic_cast<CCSprite*>(mask->getClippingNode()->getStencil());
  ASSERT_NE(nullptr, shown);
  ASSERT_NE(nullptr, stencil);
  // Two separate sprites share one cached texture. They cannot be the same node, since one hangs
  // in the background at opacity 255 and the other serves as the stencil at 0.
  EXPECT_NE(shown, stencil);
  CCTexture2D* panel = CCTextureCache::sharedTextureCache()->textureForKey("ui_deck_rizer_parts_renkei_bg_003.png");
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(panel, shown->getTexture());
  EXPECT_EQ(panel, stencil->getTexture());
  EXPECT_EQ(255, shown->getOpacity());
  EXPECT_EQ(0, stencil->getOpacity());
  EXPECT_EQ(mask, stencil->getParent()) << "the stencil belongs to the part itself";
  EXPECT_FLOAT_EQ(0, mask->getClippingNode()->getAlphaThreshold());
  EXPECT_FALSE(mask->getClippingNode()->isInverted());
  // The panel and its stencil need the same anchor point, otherwise the clipped area would be
  // shifted against the picture.
  EXPECT_FLOAT_EQ(shown->getAnchorPoint().x, stencil->getAnchorPoint().x);
  EXPECT_FLOAT_EQ(shown->getAnchorPoint().y, stencil->getAnchorPoint().y);
}

TEST_F(PvpSeasonDeckMaskTest, AMissingMemberGivesOneAssertionLine) {
  // The negated second argument leaves out exactly one node per round: first the clipping node,
  // then the background.
  for (const bool clipping : { false, true }) {
    // The log gathers lines across rounds, so without clearing it the second round would count the
    // first round's assertion too and find 2 instead of 1.
    engine::LogRecorder::getInstance()->clear();
    writeMask(clipping, !clipping);
    Mask* mask = Mask::createFromCCB();
    ASSERT_NE(nullptr, mask) << clipping;
    EXPECT_EQ(1u, logLinesContaining("Assert failed")) << clipping;
    // The assertion line carries the part's source path, so it is known to come from this class
    // and not from a nested one.
    EXPECT_EQ(1u, logLinesContaining("Classes/ccb/parts/pvpSeason/deck/CCBPartDeckSuperCooperationAnimation"))
        << clipping;
    writeImage("ui_deck_rizer_parts_renkei_bg_001.png");
    mask->setTypeMask(Mask::kDeckAnimType1);  // goes on with what it has, no crash
  }
}

}  // namespace
}  // namespace pvptest
