// @file The guild top's button part and the level-up popup's content on fixture layouts.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildLevelUp.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildInvestButton.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Loads the guild's button part and level-up content on small fixture layouts and drives them with
// simulated taps and direct setters. Scene requests are observed through the intercept handler
// that SetUp installs: it notes the requested ids in m_asked, and the tests compare that list as a
// whole.
class GuildInvestPartsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    writeImage("guild_btn_invest.png", 30, 20);
    writeLayout(CCBPartsGuildInvestButton::kLayout, guildtest::investButtonLayout());
    LayoutNode levelUp("CCBPartsContainerGuildLevelUp");
    levelUp.contentSize(270, 120)
        .child(label("ccbLabelValueBefore_", 60, 60))
        .child(label("ccbLabelValueAfter_", 200, 60))
        .child(label("ccbLabelInfo_", 135, 20));
    writeLayout(CCBPartsContainerGuildLevelUp::kLayout, levelUp);
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_asked.push_back(id);
      return true;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to go first; a later scene request would
    // otherwise write into a dead m_asked.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    PopupsTest::TearDown();
  }

  std::vector<int> m_asked;
};

TEST_F(GuildInvestPartsTest, TheThreeButtonsLeadToInvestmentShopAndFacilities) {
  const struct {
    float x;
    int scene;
  } cases[] = { { 60, 12008 }, { 160, 12009 }, { 260, 12010 } };
  for (const auto& c : cases) {
    // The change's loading indicator would take the next touches.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    // The whole list is compared below, so an id left from the previous button would fail the next
    // case.
    m_asked.clear();
    CCBPartsGuildInvestButton* part = CCBPartsGuildInvestButton::createFromCCB();
    ASSERT_NE(nullptr, part);
    scene()->addChild(part);
    testsupport::TouchSimulator().tap(CCPoint(c.x, 40));
    EXPECT_EQ(m_asked, (std::vector<int> { c.scene })) << c.x;
    // The next round puts a new part in the same place, and its tap must not land on an old
    // button.
    part->removeFromParentAndCleanup(true);
  }
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildInvestPartsTest, TheInvestButtonTakesTouchesFirstAndCanBeDisabled) {
  CCBPartsGuildInvestButton* part = CCBPartsGuildInvestButton::createFromCCB();
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  EXPECT_EQ(CCBPartsGuildInvestButton::kButtonTouchPriority, part->getButtonInvest()->getTouchPriority());
  part->setButtonEnable(false);
  // x 60 is where the tap asked for 12008 in the test above, so an empty list comes from the
  // disabled button and not from a tap that missed.
  testsupport::TouchSimulator().tap(CCPoint(60, 40));
  EXPECT_TRUE(m_asked.empty());
}

TEST_F(GuildInvestPartsTest, TheBadgeAndThePicture) {
  CCBPartsGuildInvestButton* part = CCBPartsGuildInvestButton::createFromCCB();
  ASSERT_NE(nullptr, part);
  part->setNewSpriteVisible(false);
  EXPECT_FALSE(part->getSpriteNew()->isVisible());
  part->setNewSpriteVisible(true);
  EXPECT_TRUE(part->getSpriteNew()->isVisible());
  part->setImage("guild_btn_invest.png");
  ASSERT_NE(nullptr, part->getLabelInvest()->getTexture());
  // SetUp passes 30 and 20 to writeImage, so a width of 30 shows that the size follows the new
  // picture.
  EXPECT_FLOAT_EQ(30, part->getLabelInvest()->getContentSize().width);
}

TEST_F(GuildInvestPartsTest, TheLevelUpShowsBothLevels) {
  CCBPartsContainerGuildLevelUp* content = CCBPartsContainerGuildLevelUp::createFromCCB();
  ASSERT_NE(nullptr, content);
  // The earlier level goes first; swapped arguments would put Lv.5 in the before label.
  content->setData(3, 5);
  EXPECT_STREQ("Lv.3", content->getLabelValueBefore()->getString());
  EXPECT_STREQ("Lv.5", content->getLabelValueAfter()->getString());
  EXPECT_EQ(0u, bindingErrors());
}

}  // namespace
