// @file The walk's popup contents and the bond level-up animation on the development layouts, and its swapping background layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeDelegate.h"
#include "Classes/ccb/parts/container/CCBPartsContainerItemGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestCardComplete.h"
#include "Classes/ccb/scene/quest/QuestWalkPanel.h"
#include "Classes/ccb/scene/quest/QuestWalkRules.h"
#include "Classes/customView/ParallaxNode.h"
#include "data/master/item/MConsumeItem.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace {

// The fixture is itself the animation's delegate, so a test can pass this to the part and read
// back how often the end was reported.
class QuestWalkPartsTest : public questtest::QuestPartsTest, public CCBPartsCardBelovedUpAnimeDelegate {
 protected:
  // Counts instead of setting a flag, because a second report for the same animation has to be
  // noticed.
  void endCardBelovedAnime() override { ++m_ends; }
  // Puts one item in the table and reloads afterwards so that the parts can look it up. The name
  // and path are copied without a length check, so they must fit the row's fields. The image may
  // be an empty string.
  static void item(int id, const char* name, const char* image) {
    testsupport::createMasterTable<MConsumeItem>();
    MConsumeItem row;
    row.itemId = id;
    std::strcpy(row.name, name);
    std::strcpy(row.imagePath, image);
    testsupport::insertRow(row);
    reload();
  }
  // Gives a missing label its own text, so that it can't be mistaken for a label that exists but
  // is empty.
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }

  int m_ends { 0 };
};

// Both calls go to the same panel, so the second also shows that the restore line can be turned on
// after it was hidden.
TEST_F(QuestWalkPartsTest, TheLevelUpShowsTheLevelAndTheRestoreLineOnlyWhenRefilled) {
  CCBPartsContainerLevelUp* panel = CCBPartsContainerLevelUp::createFromCCB();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(0u, bindingErrors());
  panel->setLevel(12, false);
  EXPECT_EQ("Lv.12", text(panel->getLabelLevel()));
  EXPECT_FALSE(panel->getLabelRestore()->isVisible());
  panel->setLevel(13, true);
  EXPECT_TRUE(panel->getLabelRestore()->isVisible());
  EXPECT_EQ("クエPとBPとRPが全回復！", text(panel->getLabelRestore()));
}

TEST_F(QuestWalkPartsTest, TheItemGetNamesTheItemAndItsCountAndSurvivesAMissingItem) {
  // The picture is written before the panel asks for it. Its width of 32 is checked later to show
  // that the icon really carries this file.
  writeImage("item_potion.png", 32, 32);
  item(5, "回復薬", "item_potion.png");
  CCBPartsContainerItemGet* panel = CCBPartsContainerItemGet::createFromCCB();
  ASSERT_NE(nullptr, panel);
  panel->setData(5, 3);
  EXPECT_EQ("回復薬", text(panel->getLabelName()));
  EXPECT_EQ("×3", text(panel->getLabelCount()));
  ASSERT_NE(nullptr, panel->getSpriteIcon()->getTexture());
  EXPECT_EQ(32u, panel->getSpriteIcon()->getTexture()->getPixelsWide());

  // No row has id 99. The panel must clear the name left by the first call and log the failure,
  // not keep showing the old item.
  panel->setData(99, 1);
  EXPECT_EQ("", text(panel->getLabelName()));
  EXPECT_GE(logLinesContaining("アイテムの情報が取得できない"), 1u);
}

TEST_F(QuestWalkPartsTest, TheCardCompleteNamesTheEpisodeOfANormalChapterAndTheRewardItem) {
  // setData is never given an item id, so the panel looks up the reward itself, and item 2 has to
  // exist beforehand.
  item(2, "魔法石", "");
  CCBPartsContainerQuestCardComplete* panel = CCBPartsContainerQuestCardComplete::createFromCCB();
  ASSERT_NE(nullptr, panel);
  panel->setData(1, 4);
  EXPECT_EQ("4話で出会える生徒全員と遭遇", text(panel->getLabelComplete()));
  EXPECT_FLOAT_EQ(12, panel->getLabelComplete()->getFontSize());
  EXPECT_EQ("「魔法石」を獲得しました！", text(panel->getLabelReward()));
  // The first argument picks the wording: 1 names the episode, here 4, while 6 gives the general
  // sentence and leaves the number out.
  panel->setData(6, 4);
  EXPECT_EQ("このクエストで出会える生徒全員と遭遇", text(panel->getLabelComplete()));
}

// The end must be reported exactly once whether the animation runs out or is skipped, so the same
// steps run for both.
TEST_F(QuestWalkPartsTest, TheBelovedAnimationPlaysItsTypesTimelineOnceAndCanBeSkipped) {
  for (bool skip : { false, true }) {
    m_ends = 0;
    CCBPartsCardBelovedUpAnime* part = CCBPartsCardBelovedUpAnime::createFromCCB();
    ASSERT_NE(nullptr, part);
    scene()->addChild(part);
    part->setDelegate(this);
    EXPECT_TRUE(part->createCard("card-1"));
    EXPECT_EQ(1u, part->getNodeCard()->getChildrenCount());
    part->setPoints(10, 40, 100);
    ASSERT_TRUE(part->initBelovedUpAnimation(9, true));  // an unknown type plays type 0
    part->playBelovedUpAnimation();
    EXPECT_TRUE(part->isPlaying());
    // Two frames let the animation get under way, so the skip meets a running one.
    testsupport::advanceFrames(2);
    if (skip) part->skipAnimation();
    // The full time passes after a skip too. A timeline that was not really stopped would report
    // its end here and raise the count to 2.
    testsupport::advanceSeconds(2);
    EXPECT_EQ(1, m_ends) << skip;
    EXPECT_FALSE(part->isPlaying());
    part->skipAnimation();
    EXPECT_EQ(1, m_ends) << "told once";
    part->removeFromParent();
  }
  // These two values sit at the edge: 3 still has its own timeline, and 4 is the first to fall
  // back to type 0.
  EXPECT_EQ("BelovedUp3", CCBPartsCardBelovedUpAnime::timelineName(3));
  EXPECT_EQ("BelovedUp0", CCBPartsCardBelovedUpAnime::timelineName(4));
}

// The layer's two copies always cover the screen's width as the view moves left: each time the
// copy index under the view moves on, the copy that went out of view is placed after the other.
TEST_F(QuestWalkPartsTest, APanelLayerSwapsItsTwoCopiesSoTheGroundNeverEnds) {
  constexpr float kWidth = 320;
  // The ratios cover a layer that moves with the view, a slower one, a faster one and one that
  // stands still.
  for (float ratio : { 1.0f, 0.3f, 1.6f, 0.0f }) {
    ParallaxNode* field = ParallaxNode::create();
    scene()->addChild(field);
    CCNode* copies[2] = { CCNode::create(), CCNode::create() };
    for (CCNode* copy : copies) copy->setContentSize(CCSize(kWidth, 120));
    QuestWalkPanel panel;
    panel.attach(field, copies[0], copies[1], 10, CCPoint(ratio, 1), CCPointZero, true);
    int swaps = 0;
    // A step of 37 is no divisor of 320, so the view stops at many different places within a copy.
    // Even at ratio 1.6 a step moves the layer by only 59.2, so no copy index is jumped over.
    for (float x = 0; x >= -3000; x -= 37) {
      field->setPositionX(x);
      if (panel.update(x)) ++swaps;
      testsupport::advanceFrames(1);
      ASSERT_EQ(QuestWalk::QuestWalkRules::panelCopyIndex(ratio, x, kWidth), panel.getCopyIndex()) << ratio << " " << x;
      // The copies' positions are relative to the field, so adding x gives their place on the
      // screen. The outer edges of the pair must enclose 0 to 320.
      const float left = x + std::min(copies[0]->getPositionX(), copies[1]->getPositionX());
      const float right = x + std::max(copies[0]->getPositionX(), copies[1]->getPositionX()) + kWidth;
      EXPECT_LE(left, 0.0f) << ratio << " " << x;
      EXPECT_GE(right, kWidth) << ratio << " " << x;
      // Exactly one width between the copies means they neither overlap nor leave a gap.
      EXPECT_FLOAT_EQ(kWidth, std::abs(copies[0]->getPositionX() - copies[1]->getPositionX())) << ratio << " " << x;
    }
    // The index starts at 0 and rises by one per swap. The last x is -2997, so ratio 1 ends at 9
    // and ratio 0.3, which covers 899.1, at 2.
    EXPECT_EQ(swaps, panel.getCopyIndex()) << "one swap per layer width, ratio " << ratio;
    EXPECT_EQ(ratio > 0, swaps > 0) << ratio;
    field->removeFromParent();
  }
}

}  // namespace
