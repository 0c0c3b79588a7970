// @file The wish quest's parts read from the development layouts: every member binds, the stage
// loads the development event's background and character, the treasure chance places its
// chests and the roulette screen finds its wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishQuest.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestBG.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindow.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRoulette.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHunt.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePosition.h"
#include "tests/wish/WishPartsKit.h"
#include "tools/dev-layouts/WishQuestDevLayouts.h"

namespace wishtest {
namespace {

using P = devlayouts::WishQuestPoints;

// Uses the generated development layouts in place of hand-written fixtures, so a member renamed on
// one side only shows up here.
class WishQuestDevLayoutsTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // Each layout is written under its own key as the name. The base SetUp has to come first,
    // since the files go into its sandbox.
    for (const auto& [name, layout] : devlayouts::wishQuestLayouts()) layout.writeTo(m_sandbox.bundle(), name);
  }
  // Counts the log lines that name the binding function. The tests compare the count before and
  // after loading, so an unchanged number means that no part reported a problem while its members
  // were bound.
  static size_t bindingErrors() { return logLines("function:onAssignCCBMemberVariable"); }
};

TEST_F(WishQuestDevLayoutsTest, TheStageFooterAndMessageWindowBindEveryMember) {
  // Taken before the first load; any later and the stage's own binding messages would already be
  // part of the baseline.
  const size_t errors = bindingErrors();
  auto* stage = load<CCBPartsWishQuest, CCBPartsWishQuestBuilderLoader>(CCBPartsWishQuest::kLayout);
  ASSERT_NE(nullptr, stage);
  // Background and character are looked at only after questInit, which receives the event they
  // belong to. Both are then asserted with ASSERT because the next lines dereference them.
  stage->questInit(P::kEventId);
  ASSERT_NE(nullptr, stage->getBackground());
  ASSERT_NE(nullptr, stage->getCharacter());
  EXPECT_NE(nullptr, stage->getBackground()->getFrontDoor());
  EXPECT_NE(nullptr, stage->getBackground()->getDoor());
  EXPECT_NE(nullptr, stage->getBackground()->getItemEffect());
  EXPECT_NE(nullptr, stage->getCharacter()->getCharacterAnim());
  EXPECT_EQ(P::kCharacterId, stage->getCharacter()->getCharacterId());
  // Showing the tap button must leave exactly one child in the button node.
  stage->showOpenButton(CCBPartsWishQuest::kTagTapButton);
  EXPECT_EQ(1u, stage->getButtonNode()->getChildrenCount());

  auto* footer = load<CCBPartsWishQuestFooter, CCBPartsWishQuestFooterBuilderLoader>(CCBPartsWishQuestFooter::kLayout);
  ASSERT_NE(nullptr, footer);
  EXPECT_NE(nullptr, footer->getQuepGauge());
  EXPECT_NE(nullptr, footer->getExpGauge());
  EXPECT_NE(nullptr, footer->getMaterialButton());
  auto* window =
      load<CCBPartsWishQuestMsgWindow, CCBPartsWishQuestMsgWindowBuilderLoader>(CCBPartsWishQuestMsgWindow::kLayout);
  ASSERT_NE(nullptr, window);
  EXPECT_NE(nullptr, window->getMessageText());
  EXPECT_NE(nullptr, window->getNameLabel());
  // One comparison covers all three parts, since the baseline was taken before the first of them.
  // It also catches members that have no getter check above.
  EXPECT_EQ(errors, bindingErrors());
}

TEST_F(WishQuestDevLayoutsTest, TheTreasureChancePlacesItsChestsAndTheRouletteFindsItsWheel) {
  const size_t errors = bindingErrors();
  // Every chest count has its own layout, so each from 1 to kMaxChests is loaded and filled once.
  for (int count = 1; count <= P::kMaxChests; ++count) {
    CCBPartsWishTreasurePosition* layout = CCBPartsWishTreasurePosition::createFromCCB(count);
    ASSERT_NE(nullptr, layout) << count;
    layout->setTreasures(count);
    // Runs over all places, not just the filled ones: with a count of 1, index 0 must hold a chest
    // and every further index must be null.
    for (int index = 0; index < CCBPartsWishTreasurePosition::kPlaces; ++index) {
      EXPECT_EQ(index < count, layout->treasureAt(index) != nullptr) << count << " " << index;
    }
  }
  auto* hunt = load<CCBPartsWishTreasureHunt, CCBPartsWishTreasureHuntBuilderLoader>(CCBPartsWishTreasureHunt::kLayout);
  ASSERT_NE(nullptr, hunt);
  // Footer and banner are parts nested in the hunt's layout; the banner has to exist before its
  // own members can be checked.
  ASSERT_NE(nullptr, hunt->getFooter());
  ASSERT_NE(nullptr, hunt->getBanner());
  EXPECT_NE(nullptr, hunt->getBanner()->getStartBanner());
  EXPECT_NE(nullptr, hunt->getBanner()->getChestsIn());

  CCBPartsWishQuestRouletteMain* roulette = CCBPartsWishQuestRouletteMain::createFromCCB();
  ASSERT_NE(nullptr, roulette);
  ASSERT_NE(nullptr, roulette->getRoulette());
  EXPECT_NE(nullptr, roulette->getRoulette()->getNeedle());
  // The wheel's members are bound as numbered groups: two buttons, six flashes and three
  // materials. Checking each index finds a single missing number.
  for (int index = 0; index < 2; ++index) EXPECT_NE(nullptr, roulette->getRoulette()->getButton(index));
  for (int index = 0; index < 6; ++index) EXPECT_NE(nullptr, roulette->getRoulette()->getMassFlash(index));
  for (int index = 0; index < 3; ++index) EXPECT_NE(nullptr, roulette->getRoulette()->getMaterial(index));
  EXPECT_NE(nullptr, roulette->getCancelButton());
  EXPECT_NE(nullptr, roulette->getPopupNode());
  // Also covers the layouts loaded in the loop, as the baseline was taken before it.
  EXPECT_EQ(errors, bindingErrors());
}

}  // namespace
}  // namespace wishtest
