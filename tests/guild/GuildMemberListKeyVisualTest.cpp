// @file The member list's head on its development layout: the master's tabs, the shorter head
// of everyone else, the counts, the badge, the navigation texts and the hand-over layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisual.h"
#include "data/master/common/MMessage.h"
#include "data/master/guild/MGuildRole.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using P = devlayouts::GuildMemberPoints;
using KeyVisual = CCBPartsGuildMemberListKeyVisual;
// Only matching ids: SetUp stores them with types 1001 and 1002, and guild() gives one of them to
// the player.
constexpr int kMasterRole = 11;
constexpr int kSubMasterRole = 12;

// SetUp writes the layouts and the role and message rows that the head reads. A test then stores a
// guild with guild(), makes a head with shown() and fills it for the member list or the hand-over.
// The guild is global state, so a head has to be filled after the guild() call it is meant to
// show.
class GuildMemberListKeyVisualTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // The tabs are a layout of their own, and an empty node is enough here. Both layouts must be
    // written before shown() builds a head.
    writeLayout("CCBPartsTwoTabs", testsupport::LayoutNode("CCBPartsTwoTabs"));
    writeLayout(KeyVisual::kLayout, devlayouts::guildMemberListKeyVisual());
    testsupport::createMasterTable<MGuildRole>();
    for (const auto& [id, type] : { std::pair<int, int> { kMasterRole, 1001 }, { kSubMasterRole, 1002 } }) {
      MGuildRole role;
      role.guildRoleId = id;
      role.guildRoleType = type;
      testsupport::insertRow(role);
    }
    testsupport::createMasterTable<MMessage>();
    // The two keys belong to the two tabs: the text ending in 1 is for the first tab, the one
    // ending in 2 for the second.
    for (const auto& [key, text] : { std::pair<const char*, const char*> { "guild_member_uno_1", "メンバーの一覧です" },
                                     { "guild_member_uno_2", "加入希望者の一覧です" } }) {
      MMessage message;
      std::snprintf(message.messageKeyType, sizeof message.messageKeyType, "%s", key);
      std::snprintf(message.message, sizeof message.message, "%s", text);
      testsupport::insertRow(message);
    }
    // Drops a guild that an earlier test may have left in the shared manager. TearDown does the
    // same, so nothing is passed on to the next test.
    GuildManager::releaseManager();
  }
  void TearDown() override {
    GuildManager::releaseManager();
    PopupsTest::TearDown();
  }

  // The two counts feed the head's figures: 3 of 10 reads as "3/10" with seven free places.
  static void guild(int roleId, int members, int maximum) {
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = roleId;
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", "g-1");
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "g-1");
    top.guild.memberCount = members;
    top.guild.maxMemberCount = maximum;
    GuildManager::sharedManager()->setApiMyGuildParam(top);
  }

  KeyVisual* shown() {
    KeyVisual* made = KeyVisual::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (made) scene()->addChild(made);
    return made;
  }
};

TEST_F(GuildMemberListKeyVisualTest, OnlyTheMasterHasTheTabsOthersSeeAShorterHead) {
  // Without the tabs the head is 50 lower, 164 instead of 214. The content nodes move up by 50 and
  // ccbNodeFook_ down by 50 to close the gap.
  const struct {
    int role;
    bool tabs;
    float height, nodeY, fookY;
  } cases[] = {
    { kMasterRole, true, 214, P::kKeyNodeY, P::kKeyFookY },
    { kSubMasterRole, false, 164, P::kKeyNodeY + 50, P::kKeyFookY - 50 },
  };
  for (const auto& c : cases) {
    guild(c.role, 3, 10);
    KeyVisual* head = shown();
    ASSERT_NE(nullptr, head) << c.role;
    // The first argument is the number of waiting applications for the badge, the second the tab
    // that is open.
    head->setMemberData(0, CCBPartsTwoTabs::kTabFirst);
    EXPECT_EQ(c.tabs, head->getNode("ccbTab_")->isVisible()) << c.role;
    EXPECT_FLOAT_EQ(c.height, head->getContentHeight()) << c.role;
    EXPECT_FLOAT_EQ(c.nodeY, head->getNode("ccbNode_")->getPositionY()) << c.role;
    EXPECT_FLOAT_EQ(c.nodeY, head->getNode("ccbNodeRole_")->getPositionY()) << c.role;
    EXPECT_FLOAT_EQ(c.fookY, head->getNode("ccbNodeFook_")->getPositionY()) << c.role;
    head->removeFromParentAndCleanup(true);
  }
  // Checked once after the loop, so it covers both shapes of the head.
  EXPECT_EQ(0u, bindingErrors());
}

// Free places are the maximum less the members, 10 - 3 = 7, and have to follow each change of the
// count. Three heads share the scene; they are read through their own pointers, so it does not
// matter that they overlap.
TEST_F(GuildMemberListKeyVisualTest, CountsBadgeAndFreePlaces) {
  guild(kMasterRole, 3, 10);
  KeyVisual* head = shown();
  ASSERT_NE(nullptr, head);
  head->setMemberData(0, CCBPartsTwoTabs::kTabFirst);
  EXPECT_STREQ("メンバー3/10", head->getLabel("ccbLabelMember_")->getString());
  EXPECT_STREQ("7人", head->getLabel("ccbLabelNum_")->getString());
  // No applications, no badge. The second head below gets 2 and shows "+2".
  EXPECT_FALSE(head->getNode("ccbBadge_")->isVisible());
  EXPECT_FALSE(head->getLabel("ccbLabelLimit_")->isVisible());
  // changeMemberCount() takes a difference: 3 and 1 make 4 members and leave 6 places.
  head->changeMemberCount(1);  // an approval
  EXPECT_STREQ("メンバー4/10", head->getLabel("ccbLabelMember_")->getString());
  EXPECT_STREQ("6人", head->getLabel("ccbLabelNum_")->getString());
  // setMemberCount() takes the new total: 2 replaces the 4 and leaves 8 places.
  head->setMemberCount(2);  // an expulsion's answer
  EXPECT_STREQ("メンバー2/10", head->getLabel("ccbLabelMember_")->getString());
  EXPECT_STREQ("8人", head->getLabel("ccbLabelNum_")->getString());

  KeyVisual* applications = shown();
  ASSERT_NE(nullptr, applications);
  applications->setMemberData(2, CCBPartsTwoTabs::kTabSecond);
  EXPECT_TRUE(applications->getNode("ccbBadge_")->isVisible());
  EXPECT_STREQ("+2", applications->getLabel("ccbLabelBadge_")->getString());

  // A full guild has 0 places left, and the head hides both the number and its caption instead of
  // showing a zero.
  guild(kMasterRole, 10, 10);
  KeyVisual* full = shown();
  ASSERT_NE(nullptr, full);
  full->setMemberData(0, CCBPartsTwoTabs::kTabFirst);
  EXPECT_FALSE(full->getLabel("ccbLabelNum_")->isVisible());
  EXPECT_FALSE(full->getLabel("ccbLabelNotLimit_")->isVisible());
}

TEST_F(GuildMemberListKeyVisualTest, NavigationTextByTabAndTheHandOverLayout) {
  guild(kMasterRole, 3, 10);
  KeyVisual* head = shown();
  ASSERT_NE(nullptr, head);
  // The second tab comes first, so the check that follows also proves that a text already set is
  // replaced.
  head->setNaviText(CCBPartsTwoTabs::kTabSecond);
  EXPECT_STREQ("加入希望者の一覧です", head->getLabel("ccbLabel_")->getString());
  head->setNaviText(CCBPartsTwoTabs::kTabFirst);
  EXPECT_STREQ("メンバーの一覧です", head->getLabel("ccbLabel_")->getString());

  KeyVisual* handOver = shown();
  ASSERT_NE(nullptr, handOver);
  // The hand-over list uses the same head cut down to its top image: tabs, badge and counts are
  // hidden, the height is the image's alone, and ccbNodeFook_ moves to match.
  handOver->setDelegateData(0);
  for (const char* member : { "ccbBadge_", "ccbTab_", "ccbNode_", "ccbNodeRole_" }) {
    EXPECT_FALSE(handOver->getNode(member)->isVisible()) << member;
  }
  EXPECT_FLOAT_EQ(P::kTopImageHeight, handOver->getContentHeight());
  EXPECT_FLOAT_EQ(P::kKeyFookY - P::kTopImageY, handOver->getNode("ccbNodeFook_")->getPositionY());
}

}  // namespace
