// @file The medal counter over a fixture layout and a small digit sheet: which event items a
// result's rewards turn into medals, their order, icons and counts, and the busy "anim".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceGetMedal.h"
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "Classes/core/Util.h"
#include "data/master/event/MEventItem.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using Medal = CCBPartsProduceGetMedal;
using testsupport::LayoutNode;

class ProduceGetMedalTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::vector<testsupport::SheetFrame> frames;
    for (int digit = 0; digit <= 9; ++digit) {
      frames.push_back({ "", digit * 12, 0, 10, 14, "{0,0}", ProduceNumberSprites::frameName(Medal::kDigitFormat, digit) });
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), Medal::kSheet, frames));
    // Icons told apart by their widths.
    writeImage("medal_gold.png", 30, 30);
    writeImage("medal_silver.png", 20, 20);
    writeImage("medal_other.png", 40, 40);
    createTable(Data::MasterRowLayout<MEventItem>::get());
    // Master order: a kind-1 item, another kind-1 item, a kind-2 item, a kind-3 item.
    addItem(501, 1, "medal_silver.png");
    addItem(502, 1, "medal_other.png");
    addItem(601, 2, "medal_gold.png");
    addItem(701, 3, "medal_other.png");

    LayoutNode root("CCBPartsProduceGetMedal");
    root.child(popupstest::layouts::node("ccbNodeMedalA_").child(popupstest::layouts::sprite("ccbSpriteMedalIconA_")))
        .child(popupstest::layouts::node("ccbNodeMedalB_").child(popupstest::layouts::sprite("ccbSpriteMedalIconB_")));
    testsupport::LayoutBuilder().sequence("anim", 0.5f).root(root).writeTo(m_files.bundle(),
                                                                            "CCBPartsProduceGetMedal.ccbi");
    m_part = dynamic_cast<Medal*>(Util::loadCustomParts("CCBPartsProduceGetMedal",
                                                        CCBPartsProduceGetMedalBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_part);
    ASSERT_NE(nullptr, m_part->getMedalNode(1));
    scene()->addChild(m_part);
  }
  static void addItem(int itemId, int type, const char* image) {
    insertRow("MEventItem", { { "itemId", std::to_string(itemId) },
                              { "eventItemType", std::to_string(type) },
                              { "imgPath", image },
                              { "eventId", "9" } });
  }
  // The digits of a medal as numbers read from their frames ("?" for another frame).
  std::string digits(int index) const {
    std::string shown;
    for (CCSprite* sprite : m_part->getDigits(index)) {
      char found = '?';
      for (int digit = 0; digit <= 9; ++digit) {
        const std::string name = ProduceNumberSprites::frameName(Medal::kDigitFormat, digit);
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
        if (frame && sprite->isFrameDisplayed(frame)) found = static_cast<char>('0' + digit);
      }
      shown += found;
    }
    return shown;
  }
  float iconWidth(int index) const { return m_part->getMedalIcon(index)->getTextureRect().size.width; }

  Medal* m_part { nullptr };
};

TEST_F(ProduceGetMedalTest, RewardsBecomeKindTwoThenKindOneMedals) {
  // The kind-1 rewards come first in the list, yet the kind-2 medal shows first; of the kind-1
  // items the first in master order is taken; the reward's kind is not compared.
  m_part->setData({ { 3, 1, 502 }, { 12, 1, 501 }, { 250, 5, 601 }, { 1, 1, 701 } });
  EXPECT_TRUE(m_part->getMedalNode(0)->isVisible());
  EXPECT_TRUE(m_part->getMedalNode(1)->isVisible());
  EXPECT_FLOAT_EQ(30, iconWidth(0));
  EXPECT_EQ("250", digits(0));
  EXPECT_FLOAT_EQ(20, iconWidth(1));
  EXPECT_EQ("12", digits(1));
  ASSERT_EQ(3u, m_part->getDigits(0).size());
  EXPECT_FLOAT_EQ(Medal::kDigitStep * 2, m_part->getDigits(0)[2]->getPosition().x);

  // Only a kind-1 medal: it takes the first place; a count above eight digits shows eight nines.
  m_part->setData({ { 1234567890, 1, 502 } });
  EXPECT_TRUE(m_part->getMedalNode(0)->isVisible());
  EXPECT_FALSE(m_part->getMedalNode(1)->isVisible());
  EXPECT_EQ("99999999", digits(0));
  EXPECT_TRUE(m_part->getDigits(1).empty());

  // Rewards matching no event item (or only a kind of neither) show no medal and leave no digits.
  m_part->setData({ { 5, 1, 999 }, { 5, 1, 701 } });
  EXPECT_FALSE(m_part->getMedalNode(0)->isVisible());
  EXPECT_FALSE(m_part->getMedalNode(1)->isVisible());
  EXPECT_TRUE(m_part->getDigits(0).empty());
  EXPECT_EQ(1u, m_part->getMedalNode(0)->getChildrenCount());  // only the icon is left
}

TEST_F(ProduceGetMedalTest, BusyUntilAnimEnds) {
  EXPECT_FALSE(m_part->isBusy());
  m_part->playAnimation();
  EXPECT_TRUE(m_part->isBusy());
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(m_part->isBusy());
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(m_part->isBusy());
}

}  // namespace
