// @file The dice popup contents over the development layouts: the raise level-up result, the card notice, the event menu, and the raise screen's help banner that opens a page the same way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerCardGetNotice.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerMenu.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseVuduzirHelp.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseLevelUp.h"
#include "data/master/card/MCardEvolution.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

// Drives the dice popup parts and checks what a player would see: label texts, visibility,
// positions, the popups that open and the scene that is asked for. The first two tests build parts
// directly with createFromCCB() and call their setters, while the other two open a part through
// the fixture's open() and tap it. The next scene id lives in the shared SceneManager, so it is
// set back to kSceneIdNone before each tap whose result is read.
class DicePopupContentsTest : public storycatalog::CatalogSceneTest {};

TEST_F(DicePopupContentsTest, TheLevelUpWritesBothValuesAndHidesTheCardLineWithoutALevel) {
  CCBPartsDiceContainerRaiseLevelUp* shown = CCBPartsDiceContainerRaiseLevelUp::createFromCCB();
  ASSERT_NE(nullptr, shown);
  shown->setRaiseLevel(4, 5);
  shown->setRaisePt(12, 17);
  shown->setLevelForCardGet(3);
  EXPECT_STREQ("4", shown->getLabelOldLevel()->getString());
  EXPECT_STREQ("5", shown->getLabelNowLevel()->getString());
  EXPECT_STREQ("12", shown->getLabelOldPoints()->getString());
  EXPECT_STREQ("17", shown->getLabelNowPoints()->getString());
  EXPECT_STREQ("3", shown->getLabelLevelForCard()->getString());
  EXPECT_TRUE(shown->getNodeLevelForCard()->isVisible());
  const float levelY = shown->getNodeLevelUp()->getPositionY();
  // The height with the card line shown has to differ from the height without it, or a check of
  // the moved position could not tell a move from the layout's own place.
  EXPECT_NE(CCBPartsDiceContainerRaiseLevelUp::kLevelUpYWithoutCard, levelY);

  CCBPartsDiceContainerRaiseLevelUp* last = CCBPartsDiceContainerRaiseLevelUp::createFromCCB();
  ASSERT_NE(nullptr, last);
  // Level 0 means there is no card to announce: the line is hidden and the level-up node moves to
  // y 72.
  last->setLevelForCardGet(0);
  EXPECT_FALSE(last->getNodeLevelForCard()->isVisible());
  EXPECT_EQ(72.0f, last->getNodeLevelUp()->getPositionY());
}

TEST_F(DicePopupContentsTest, TheCardNoticeNamesTheLevelAndTheCard) {
  // The table has to exist before insertRow(), and the row before setData(), which finds the
  // card's name by its id.
  testsupport::createMasterTable<MCardEvolution>();
  MCardEvolution evolution;
  evolution.cardId = 900;
  // The name is a fixed array, so the copy is bounded by its size and stays terminated.
  std::snprintf(evolution.name, sizeof evolution.name, "%s", "見回りの生徒");
  testsupport::insertRow(evolution);

  CCBPartsDiceContainerCardGetNotice* notice = CCBPartsDiceContainerCardGetNotice::createFromCCB();
  ASSERT_NE(nullptr, notice);
  notice->setData(20, 900);
  EXPECT_STREQ("育成Lvが20に達したので", notice->getLabelLevel()->getString());
  EXPECT_STREQ("見回りの生徒", notice->getLabelCard()->getString());

  // Without the card's row its name stays as the layout had it.
  CCBPartsDiceContainerCardGetNotice* unknown = CCBPartsDiceContainerCardGetNotice::createFromCCB();
  ASSERT_NE(nullptr, unknown);
  // The text is copied into a string, since the label's own pointer need not survive the setData()
  // call that follows.
  const std::string before = unknown->getLabelCard()->getString();
  unknown->setData(5, 901);
  EXPECT_STREQ("育成Lvが5に達したので", unknown->getLabelLevel()->getString());
  EXPECT_EQ(before, unknown->getLabelCard()->getString());
}

TEST_F(DicePopupContentsTest, TheMenuOpensTheHelpPageForMinusOneAndChangesToTheOtherTags) {
  auto* menu = dynamic_cast<CCBPartsDiceContainerMenu*>(
      open("CCBPartsDiceContainerMenu", CCBPartsDiceContainerMenuBuilderLoader::loader()));
  ASSERT_NE(nullptr, menu);
  // Each button's target in slot order; slot 0 has to ask for scene 26003, slot 1 for 26001 and
  // slot 2 for 26002.
  const int tags[] = { 26003, 26001, 26002 };
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    // Without this reset a dead button in slot 1 would still show the scene that slot 0 asked for.
    SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
    ASSERT_NE(nullptr, menu->getButton(slot));
    testsupport::TouchSimulator().tap(menu->getButton(slot));
    EXPECT_EQ(tags[slot], nextScene());
    // The change's loading indicator holds the touches; the test stays on this scene.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    testsupport::advanceFrames(1);
  }
  // None of the three scene buttons opens a popup, so the count of 1 further down belongs to the
  // help button.
  EXPECT_EQ(0u, popupCount());

  // The help page opens over everything, so it is the last tap.
  ASSERT_NE(nullptr, menu->getButton(3));
  EXPECT_EQ(-1, menu->getButton(3)->getTag());
  SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
  testsupport::TouchSimulator().tap(menu->getButton(3));
  ASSERT_NE(nullptr, popupTagged(CCBPartsDiceContainerMenu::kHelpPopupTag)) << "the help page of kind 389";
  EXPECT_EQ(SceneConst::kSceneIdNone, nextScene()) << "no change of scene";
  EXPECT_EQ(1u, popupCount());
}

TEST_F(DicePopupContentsTest, TheRaiseHelpBannerOpensItsPageAndChangesNoScene) {
  auto* banner = dynamic_cast<CCBPartsRaiseVuduzirHelp*>(
      open("CCBPartsRaiseVuduzirHelp", CCBPartsRaiseVuduzirHelpBuilderLoader::loader()));
  ASSERT_NE(nullptr, banner);
  SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
  // The tap goes to a point on the screen and not to a button taken from the part, so the banner
  // has to react at (160, 30).
  testsupport::TouchSimulator().tap(CCPoint(160, 30));
  ASSERT_NE(nullptr, popupTagged(CCBPartsRaiseVuduzirHelp::kHelpPopupTag)) << "the help page of kind 391";
  EXPECT_EQ(1u, popupCount());
  EXPECT_EQ(SceneConst::kSceneIdNone, nextScene());
}

}  // namespace
