// @file The raid top and quest list buttons read from the development layout, tapped through the
// touch path, in both modes.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidTopAndQuest.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// Loads the two-button part from the development layouts, taps one button per round through the
// touch simulator and compares the scene number it asks for with a table. SetUp has to write the
// layouts into the test bundle first, since the part is built from them. Each round ends by
// clearing up the manager and the scene for the next one.
class RaidTopAndQuestTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
  }
};

TEST_F(RaidTopAndQuestTest, TheButtonsLeadToTheTopOrTheQuestListOfTheMode) {
  struct Case {
    bool reverse;
    int buttonTag;
    int scene;
  };
  const Case cases[] = { { false, 0, 14000 }, { false, 1, 14004 }, { true, 0, 14500 }, { true, 1, 14504 } };
  for (const Case& c : cases) {
    auto* part = dynamic_cast<CCBPartsRaidTopAndQuest*>(
        Util::loadCustomParts("CCBPartsRaidTopAndQuest", CCBPartsRaidTopAndQuestBuilderLoader::loader()));
    ASSERT_NE(nullptr, part);
    EXPECT_FALSE(part->isReverse()) << "plain mode after construction";
    part->setReverse(c.reverse);
    part->setPosition(10, 100);
    scene()->addChild(part);
    testsupport::advanceFrames(1);
    auto* button = dynamic_cast<CCControlButton*>(part->getChildByTag(c.buttonTag));
    ASSERT_NE(nullptr, button);
    // The tap must add exactly one entry, so the length before it is kept; looking at the last
    // number alone could pass on an entry from an earlier round.
    const size_t before = askedScenes().size();
    testsupport::TouchSimulator().tap(button);
    const std::vector<int> asked = askedScenes();
    ASSERT_EQ(before + 1, asked.size());
    EXPECT_EQ(c.scene, asked.back()) << "reverse " << c.reverse << ", button " << c.buttonTag;
    // A fresh SceneManager and a scene without the guard child let the next round's tap start from
    // the same state.
    SceneManager::destroyInstance();
    SceneManager::createInstance()->create();
    scene()->removeChildByTag(SceneManager::kTagTouchGuard);
    part->removeFromParent();
  }
}

}  // namespace
}  // namespace raidtest
