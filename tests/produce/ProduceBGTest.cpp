// @file The produce play's background over a fixture layout: its picture and the high-tension
// timeline looping until the owner ends high tension.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceBG.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"

namespace {

// Loads the part from a layout written for the test, holding one sprite and two one-second
// timelines, "normal" and "hitension". SetUp leaves the part on the scene, so the tests can drive
// it through its public calls, step time forward and read the outcome back from the sprite or from
// running().
class ProduceBGTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    testsupport::LayoutNode root("CCBPartsProduceBG");
    root.child(popupstest::layouts::sprite("ccbSpriteBG"));
    // The layout must be in the bundle before loadCustomParts looks for it by name.
    testsupport::LayoutBuilder().sequence("normal", 1.0f).sequence("hitension", 1.0f).root(root).writeTo(
        m_files.bundle(), "CCBPartsProduceBG.ccbi");
    m_bg = dynamic_cast<CCBPartsProduceBG*>(
        Util::loadCustomParts("CCBPartsProduceBG", CCBPartsProduceBGBuilderLoader::loader()));
    // A fatal failure in SetUp keeps the test body from running, so the tests use m_bg and its
    // sprite without checking them.
    ASSERT_NE(nullptr, m_bg);
    ASSERT_NE(nullptr, m_bg->getSprite());
    scene()->addChild(m_bg);
  }
  const char* running() const { return m_bg->getAnimationManager()->getRunningSequenceName(); }

  CCBPartsProduceBG* m_bg { nullptr };
};

TEST_F(ProduceBGTest, PictureTakesTheTexturesSize) {
  writeImage("produce_bg_test.png", 64, 32);
  m_bg->setBgImage("produce_bg_test.png");
  EXPECT_FLOAT_EQ(64, m_bg->getSprite()->getTextureRect().size.width);
  EXPECT_FLOAT_EQ(32, m_bg->getSprite()->getTextureRect().size.height);
  // A missing file keeps the picture.
  m_bg->setBgImage("absent.png");
  EXPECT_FLOAT_EQ(64, m_bg->getSprite()->getTextureRect().size.width);
}

TEST_F(ProduceBGTest, HighTensionLoopsUntilTheOwnerEndsIt) {
  m_bg->playAnimation(CCBPartsProduceBG::kNormal);
  EXPECT_STREQ("normal", running());
  m_bg->playAnimation(CCBPartsProduceBG::kHighTension);
  EXPECT_STREQ("hitension", running());
  EXPECT_TRUE(m_bg->isHighTension());
  // Two and a half seconds pass the end of the one-second timeline twice, so it can only still be
  // running if it was started again each time.
  testsupport::advanceSeconds(2.5f);
  EXPECT_STREQ("hitension", running());
  m_bg->clearHighTension();
  // Clearing lets the current pass play out. 1.1 seconds is longer than a whole pass, so the end
  // is reached wherever the loop stood.
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ(nullptr, running());
  m_bg->playAnimation(CCBPartsProduceBG::kHighTension);
  EXPECT_STREQ("hitension", running());
}

}  // namespace
