// @file The dice popup contents over the development layouts: the raise level-up result and the card notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerCardGetNotice.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseLevelUp.h"
#include "data/master/card/MCardEvolution.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/MasterRows.h"

namespace {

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
  EXPECT_NE(CCBPartsDiceContainerRaiseLevelUp::kLevelUpYWithoutCard, levelY);

  CCBPartsDiceContainerRaiseLevelUp* last = CCBPartsDiceContainerRaiseLevelUp::createFromCCB();
  ASSERT_NE(nullptr, last);
  last->setLevelForCardGet(0);
  EXPECT_FALSE(last->getNodeLevelForCard()->isVisible());
  EXPECT_EQ(72.0f, last->getNodeLevelUp()->getPositionY());
}

TEST_F(DicePopupContentsTest, TheCardNoticeNamesTheLevelAndTheCard) {
  testsupport::createMasterTable<MCardEvolution>();
  MCardEvolution evolution;
  evolution.cardId = 900;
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
  const std::string before = unknown->getLabelCard()->getString();
  unknown->setData(5, 901);
  EXPECT_STREQ("育成Lvが5に達したので", unknown->getLabelLevel()->getString());
  EXPECT_EQ(before, unknown->getLabelCard()->getString());
}

}  // namespace
