// @file The guild entrance on the development layouts: the founding condition from the master
// configuration, the banner, and where each button leads.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildEntranceScrollConetnt.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildEntrance.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MConfig.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace {

// Checks how the guild entrance reacts to the player's level, the configured founding level and
// the banner rows, and which scene or popup its buttons lead to. A test prepares the level and
// master rows first and then calls openEntrance, which builds the screen and keeps its scroll
// content in m_content. The press helper and most checks work on that content, so they must follow
// a successful opening. Scene changes are read from m_asked, which is expected to hold just the
// scene asked for since the latest opening.
constexpr int kEntrance = 12001;
constexpr int kHome = 1000;

class GuildEntranceSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    // Both tables start without rows, so a test that inserts nothing exercises the missing
    // configuration key and the missing banner.
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MBanner>();
    // The fixed server time lies inside the 2019 to 2030 period of the banner rows, so the result
    // does not depend on the day the test runs.
    ZelvothTime::sharedTime()->setNowTimeServer("2024-04-15T12:00:00");
  }
  static void level(int value) {
    // The cached status is read, changed and stored again, so its other fields keep their values.
    IUserStatus status = Work::UserRowStore::cachedStatus();
    status.level = value;
    Work::UserRowStore::storeStatus(status);
  }
  static void minimumLevel(int value) {
    testsupport::insertMaster("MConfig",
                              { { "configKeyType", "GUILD_CAN_CREATE_LEVEL_MIN" }, { "value", std::to_string(value) } });
    // Dropping the instance makes the next use build a new one; otherwise data it had already read
    // could hide the row just inserted.
    Data::MDataManager::destroyInstance();
  }
  static void banner(int id, const char* image) {
    MBanner row {};
    row.bannerId = id;
    row.installationType = 12;
    row.priority = 1;
    row.actionType = 1;
    // This is the scene the banner test expects in m_asked after tapping the banner.
    row.transitSceneId = 8000;
    std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "%s", image);
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2019-01-01T00:00:00");
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", "2030-12-31T23:59:59");
    testsupport::insertRow(row);
    Data::MDataManager::destroyInstance();
  }
  CCBSceneGuildEntrance* openEntrance() {
    auto* screen = open<CCBSceneGuildEntrance>(kEntrance, kHome);
    // m_content changes only when the screen opened. After a failure it still holds the earlier
    // value, so callers check the returned screen before using it.
    if (screen) m_content = screen->getContent();
    return screen;
  }
  void press(const char* member) {
    m_finger.tap(m_content->getButton(member));
    testsupport::advanceSeconds(0.5f);
  }

  CCBPartsGuildEntranceScrollConetnt* m_content { nullptr };
};

TEST_F(GuildEntranceSceneTest, TheCreateNodeShowsFromTheConfiguredLevelUp) {
  // The two levels sit on either side of the limit: 10 meets a minimum of 10, and 9 does not. The
  // quest node and the condition text are the exact opposite of the create node.
  const struct {
    int level;
    bool canCreate;
  } cases[] = { { 10, true }, { 9, false } };
  minimumLevel(10);
  for (const auto& c : cases) {
    level(c.level);
    ASSERT_NE(nullptr, openEntrance()) << c.level;
    ASSERT_NE(nullptr, m_content) << c.level;
    EXPECT_EQ(c.canCreate, m_content->getCreateNode()->isVisible()) << c.level;
    EXPECT_EQ(!c.canCreate, m_content->getQuestNode()->isVisible()) << c.level;
    EXPECT_EQ(!c.canCreate, m_content->getConditionText()->isVisible()) << c.level;
    EXPECT_STREQ("サークルの設立条件:レベル10以上", m_content->getConditionLabel()->getString()) << c.level;
  }
  // This relies on the order of the cases: the last screen opened is the one for level 9, where
  // the quest node is visible and its button can be tapped.
  press("ccbQuestBtn_");
  EXPECT_EQ((std::vector<int> { 7005 }), m_asked);
}

TEST_F(GuildEntranceSceneTest, AMissingKeyLetsEveryoneFound) {
  level(1);
  CCBSceneGuildEntrance* screen = openEntrance();
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, m_content);
  EXPECT_TRUE(m_content->getCreateNode()->isVisible());
  EXPECT_FALSE(m_content->getQuestNode()->isVisible());
  // Without the key the minimum counts as 0, so level 1 is enough and the label still prints the
  // number.
  EXPECT_STREQ("サークルの設立条件:レベル0以上", m_content->getConditionLabel()->getString());
  EXPECT_STREQ("サークル", screen->getInnerHeader()->getLabelHeader()->getString());
  EXPECT_FALSE(screen->getInnerHeader()->getBackButton()->isVisible());
}

TEST_F(GuildEntranceSceneTest, TheBannerGrowsTheContentAndRunsItsAction) {
  level(1);
  banner(3, "no_such_banner.png");
  ASSERT_NE(nullptr, openEntrance());
  ASSERT_NE(nullptr, m_content);
  EXPECT_EQ(nullptr, m_content->getBannerNode()) << "no image, no banner";
  EXPECT_FLOAT_EQ(400, m_content->getContentSize().height);
  // The position is kept from the screen without a banner, to compare with the taller one opened
  // below.
  const float searchY = m_content->getButton("ccbSerchBtn_")->getPositionY();

  // Row 3 is still in the table with the same priority. Only row 4 has an image that can be found,
  // so the banner node must end up with a single child.
  banner(4, "dev_banner_event_001.png");
  ASSERT_NE(nullptr, openEntrance());
  CCNode* node = m_content->getBannerNode();
  ASSERT_NE(nullptr, node);
  EXPECT_FLOAT_EQ(320, node->getContentSize().width);
  EXPECT_FLOAT_EQ(80, node->getContentSize().height);
  // The 80 points of the banner are added to the 400 of the plain content.
  EXPECT_FLOAT_EQ(480, m_content->getContentSize().height);
  EXPECT_FLOAT_EQ(searchY, m_content->getButton("ccbSerchBtn_")->getPositionY()) << "buttons outside the blocks stay";
  ASSERT_EQ(1u, node->getChildrenCount());
  auto* button = dynamic_cast<CCControlButton*>(node->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, button);
  // The button carries the banner's id as its tag, which tells row 4 from row 3.
  EXPECT_EQ(4, button->getTag());
  m_finger.tap(button);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<int> { 8000 }), m_asked);
}

TEST_F(GuildEntranceSceneTest, TheButtonsLeadToTheirScenes) {
  level(1);
  const struct {
    const char* member;
    int scene;
  } cases[] = { { "ccbSerchBtn_", 12006 }, { "ccbCreateBtn_", 12002 } };
  for (const auto& c : cases) {
    ASSERT_NE(nullptr, openEntrance());
    press(c.member);
    EXPECT_EQ((std::vector<int> { c.scene }), m_asked) << c.member;
  }
  // Read after both buttons were pressed, so it also shows that the create button left the kind
  // stored by the search button alone.
  EXPECT_EQ(Work::kGuildRequestRecommend, GuildManager::sharedManager()->getSearchParams().requestType);

  CCBSceneGuildEntrance* screen = openEntrance();
  ASSERT_NE(nullptr, screen);
  m_finger.tap(screen->getGuidanceButton());
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<int> { 12100 }), m_asked);

  ASSERT_NE(nullptr, openEntrance());
  press("ccbHelpBtn_");
  CCBPartsPopupMaster* help = topPopup();
  ASSERT_NE(nullptr, help);
  // Help opens a popup on the same screen, so it is recognised by its tag and not through m_asked.
  EXPECT_EQ(9988, help->getTag());
}

}  // namespace
