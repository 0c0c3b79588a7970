// @file The login stamp cell and character parts on their development layouts.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/StampReward.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginSSChara.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"
#include "tests/loginstamp/LoginStampTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

using stamptest::LoginStampTest;

// An empty result stands for no manager or no running timeline, which the character test below
// relies on.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

class LoginStampPartsTest : public LoginStampTest {};

// Types 0 to 3 have a timeline of their own; 7 and -1 lie above and below that range and fall back
// to the unstamped one.
TEST_F(LoginStampPartsTest, EachAnimationTypeRunsItsTimelineAndOthersRunUnstamped) {
  CCBPartsLoginStampItem* cell = CCBPartsLoginStampItem::createFromCCB();
  ASSERT_NE(nullptr, cell);
  CCDirector::sharedDirector()->getRunningScene()->addChild(cell);
  const struct {
    int type;
    const char* timeline;
  } cases[] = { { 0, "item_is_stamping_idle" }, { 1, "item_is_stamped" }, { 2, "item_is_unstamped" },
                { 3, "item_is_stamping" },      { 7, "item_is_unstamped" }, { -1, "item_is_unstamped" } };
  for (const auto& c : cases) {
    // One cell runs all the cases in turn, so a type has to replace the timeline before it: 7
    // comes right after "item_is_stamping" and must switch away from it.
    cell->playAnimation(c.type);
    EXPECT_EQ(c.timeline, running(cell->getAnimationManager())) << c.type;
  }
}

// The three images go into the same cell in order, and the last check depends on what the first
// two left behind.
TEST_F(LoginStampPartsTest, AnImageThatDoesNotLoadKeepsThePictureButHidesTheCard) {
  CCBPartsLoginStampItem* cell = CCBPartsLoginStampItem::createFromCCB();
  ASSERT_NE(nullptr, cell);
  CCSprite* sprite = cell->getItemSprite();
  ASSERT_NE(nullptr, sprite);
  ASSERT_NE(nullptr, cell->getCardThumb());
  // Read before any image is set, because the expected scale is worked out from the cell's
  // original width.
  const float width = sprite->getContentSize().width;
  ASSERT_GT(width, 0.0f);
  const CCSize picture = texture("day3.png")->getContentSize();
  // If the sizes were equal the scale would be 1 and the checks below would pass without any
  // scaling. The picture is 30 wide, so a cell 60 wide, for example, needs a scale of 2.
  ASSERT_NE(picture.width, width);
  cell->setItemImage(Work::StampReward { 0, "day3.png", 0 });
  EXPECT_EQ(texture("day3.png"), sprite->getTexture());
  EXPECT_FLOAT_EQ(width / picture.width, sprite->getScaleX()) << "the picture fills the cell's square";
  EXPECT_FLOAT_EQ(width / picture.height, sprite->getScaleY());

  // This reward has no image name and shows card 500 in the thumbnail instead.
  cell->setItemImage(Work::StampReward { 2, "", 500 });
  EXPECT_TRUE(cell->getCardThumb()->isVisible());
  EXPECT_EQ(500, cell->getCardThumb()->getCardId());

  cell->setItemImage(Work::StampReward { 1, "no_such_item.png", 0 });
  EXPECT_FALSE(cell->getCardThumb()->isVisible());
  // The failed load leaves both the texture and the scale of the day 3 picture as they were; only
  // the thumbnail is hidden.
  EXPECT_EQ(texture("day3.png"), sprite->getTexture());
  EXPECT_FLOAT_EQ(width / picture.width, sprite->getScaleX());
}

TEST_F(LoginStampPartsTest, TheFrameAndACustomStampGoIntoTheirHolders) {
  CCBPartsLoginStampItem* cell = CCBPartsLoginStampItem::createFromCCB();
  ASSERT_NE(nullptr, cell);
  cell->setFrameSprite("ui_selectlogin_flame_sr_001.png");
  // Set twice on purpose: without emptying the holder there would be two children.
  cell->setFrameSprite("ui_selectlogin_flame_sr_001.png");
  ASSERT_EQ(1u, cell->getFrameNode()->getChildrenCount()) << "the holder is emptied first";
  auto* frame = dynamic_cast<CCSprite*>(cell->getFrameNode()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, frame);
  // The frame is scaled to a height of 50, so one 100 high would get 0.5, and it is centred at
  // half of that, 25 by 25.
  EXPECT_FLOAT_EQ(50.0f / frame->getContentSize().height, frame->getScale()) << "the holder's height";
  EXPECT_EQ(CCPoint(25, 25), frame->getPosition());

  // The unknown name comes first, while the holder is still empty, so a count of 0 shows that
  // nothing was added. The known one is then added but stays hidden.
  cell->setStampImage("no_such_stamp");
  EXPECT_EQ(0u, cell->getStampAnimationNode()->getChildrenCount());
  cell->setStampImage("CCBPartsSelectLoginLogo");
  EXPECT_EQ(1u, cell->getStampAnimationNode()->getChildrenCount());
  EXPECT_FALSE(cell->getStampAnimation()->isVisible());
}

TEST_F(LoginStampPartsTest, ACharacterTimelineLoopsAndAnUnknownTypeRunsNothing) {
  CCBPartsLoginSSChara* chara = CCBPartsLoginSSChara::createFromCCB();
  ASSERT_NE(nullptr, chara);
  CCDirector::sharedDirector()->getRunningScene()->addChild(chara);
  // The unknown type runs before the known one, so the empty name cannot be hidden by a timeline
  // already playing. The type is stored all the same.
  chara->playLoginCharaAnimation(99);
  EXPECT_EQ(99, chara->getCharaType());
  EXPECT_EQ("", running(chara->getAnimationManager()));
  testsupport::advanceSeconds(2.5f);
  EXPECT_EQ("", running(chara->getAnimationManager()));

  chara->playLoginCharaAnimation(101);
  EXPECT_EQ("zuvozu", running(chara->getAnimationManager()));
  testsupport::advanceSeconds(2.5f);
  EXPECT_EQ("zuvozu", running(chara->getAnimationManager())) << "it loops";
  // A completed pass together with the same timeline still running shows that it was started
  // again, not that it is merely long.
  EXPECT_STREQ("zuvozu", chara->getAnimationManager()->getLastCompletedSequenceName());
}

}  // namespace
