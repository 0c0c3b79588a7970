// @file Every raid preparation and result cell, row and scene reads its development layout, as the whole set
// of development layouts holds it, with its own class and every member bound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardItem.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellGetRewardButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtAchieve.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtGet.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItem.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationReliefTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidRewardList.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReversePreparation.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCScene.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// Writes the whole set of development layouts into the test's bundle folder before each test, then
// loads every cell, row and scene in a table from that folder. Each table row pairs a label with a
// factory, so loading happens only when the loop calls it. The loop compares the binding error
// count from before and after each load, which ties a missing member or wrong class to one row.
// Loaded nodes are added to the shared scene and stay there until the end, when two frames run
// with all of them present. SetUp must finish first, since the factories find their layouts by
// name.
class RaidCellDevLayoutsTest : public RaidPartsTest {
 protected:
  // The base SetUp runs first because the bundle path used here comes from m_files, which belongs
  // to the base fixture.
  void SetUp() override {
    RaidPartsTest::SetUp();
    std::string failed;
    // A fatal failure in SetUp makes gtest skip the test body, so a layout that could not be
    // written is reported once here, with the text left in failed, and not as a long run of null
    // cells.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  }
};

TEST_F(RaidCellDevLayoutsTest, EveryCellReadsItsDevelopmentLayoutWithEveryMemberBound) {
  // Several classes appear more than once because they serve more than one layout: the reward row
  // has a default layout plus top, centre and bottom ones, and the rescue variants pass their own
  // layout name to the same createFromCCB. A new layout for an existing class therefore needs its
  // own row here.
  const struct {
    const char* name;
    // The lambdas return different cell types, and std::function converts each result to CCNode*.
    // Holding a factory instead of a finished node matters: nodes built while the table is filled
    // would raise their binding errors before the loop takes its first count.
    std::function<CCNode*()> make;
  } cells[] = {
    { "boss", [] { return CCBPartsRaidCellBoss::createFromCCB(); } },
    { "rescue boss", [] { return CCBPartsRaidReverseCellBoss::createFromCCB(); } },
    { "raid points", [] { return CCBPartsRaidCellRaidPoint::createFromCCB(); } },
    { "fever", [] { return CCBPartsRaidCellFeverMode::createFromCCB(); } },
    { "rescue fever", [] { return CCBPartsRaidCellFeverMode::createFromCCB(CCBPartsRaidCellFeverMode::kReverseLayoutName); } },
    { "banner", [] { return CCBPartsRaidCellBannerButton::createFromCCB(); } },
    { "picker", [] { return CCBPartsContainerRaidSelectItem::createFromCCB(); } },
    { "ranking", [] { return CCBPartsRaidCellDamageRanking::createFromCCB(); } },
    { "top button", [] { return CCBPartsRaidCellEventTopButton::createFromCCB(); } },
    { "belt", [] { return CCBPartsRaidCellResultBelt::createFromCCB(); } },
    { "present box", [] { return CCBPartsRaidCellGetRewardButton::createFromCCB(); } },
    { "two buttons", [] { return CCBPartsRaidCellResultTwoButtons::createFromCCB(); } },
    { "raid points gained", [] { return CCBPartsContainerRaidPtGet::createFromCCB(); } },
    { "achievement", [] { return CCBPartsContainerRaidPtAchieve::createFromCCB(); } },
    { "reward block", [] { return CCBPartsRaidRewardList::createFromCCB(); } },
    { "reward row", [] { return CCBPartsPvpRewardItem::createFromCCB(); } },
    { "reward row top", [] { return CCBPartsPvpRewardItem::createFromCCB("CCBPartsPvpRewardItemTop"); } },
    { "reward row centre", [] { return CCBPartsPvpRewardItem::createFromCCB("CCBPartsPvpRewardItemCenter"); } },
    { "reward row bottom", [] { return CCBPartsPvpRewardItem::createFromCCB("CCBPartsPvpRewardItemBottom"); } },
    { "boss figure", [] { return CCBPartsQuestBossZv::createFromCCB("CCBPartsRaidBoss001"); } },
    { "rescue boss figure", [] { return CCBPartsQuestBossZv::createFromCCB("CCBPartsRescueBoss001_1"); } },
    { "attack row", [] { return CCBPartsRaidCellPreparationAttackButton::createFromCCB(); } },
    { "rescue attack row",
      [] { return CCBPartsRaidCellPreparationAttackButton::createFromCCB(
               CCBPartsRaidCellPreparationAttackButton::kReverseLayoutName); } },
    { "relief row", [] { return CCBPartsRaidCellPreparationReliefTwoButtons::createFromCCB(); } },
    { "navigation row", [] { return CCBPartsRaidCellPreparationTwoButtons::createFromCCB(); } },
    { "rescue navigation row",
      [] { return CCBPartsRaidCellPreparationTwoButtons::createFromCCB(
               CCBPartsRaidCellPreparationTwoButtons::kReverseLayoutName); } },
    { "rescue raid points gained",
      [] { return CCBPartsContainerRaidPtGet::createFromCCB("CCBPartsContainerRaidReversePtGet"); } },
    { "rescue achievement",
      [] { return CCBPartsContainerRaidPtAchieve::createFromCCB("CCBPartsContainerRaidReversePtAchieve"); } },
    { "preparation",
      [] { return Util::loadCustomParts("CCBSceneRaidPreparation", CCBSceneRaidPreparationBuilderLoader::loader()); } },
    { "rescue preparation",
      [] { return Util::loadCustomParts("CCBSceneRaidReversePreparation",
                                        CCBSceneRaidReversePreparationBuilderLoader::loader()); } },
  };
  for (const auto& cell : cells) {
    // Adds the row's label to any failure inside this pass, as the assertions below are the same
    // for each row.
    SCOPED_TRACE(cell.name);
    // The count is read anew in each pass, so errors from an earlier row are not charged to this
    // one. If a row raises the count from 0 to 2, the next row starts from 2 and still passes when
    // it adds none.
    const size_t errors = bindingErrors();
    CCNode* made = cell.make();
    // This ends the whole test, not just the pass, so rows after a null node are not tried. It
    // also keeps a null pointer away from addChild.
    ASSERT_NE(nullptr, made);
    scene()->addChild(made);
    // Non-fatal on purpose of coverage: a row with unbound members is reported and the remaining
    // rows still load.
    EXPECT_EQ(errors, bindingErrors());
  }
  // Nothing is asserted after this. The two frames let the attached nodes go through their
  // per-frame work together, so trouble that shows up only after loading still surfaces in this
  // test.
  testsupport::advanceFrames(2);
}

}  // namespace
}  // namespace raidtest
