// @file A role row of the role popup on its development layout: the role's texts, the free
// places shown for every role but the ordinary one, a blank row for an unknown role, and the
// change button reported through the touch dispatcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>
#include <vector>

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCellDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleSelectContainer.h"
#include "data/master/guild/MGuildRole.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using P = devlayouts::GuildMemberPoints;

// Checks a single role row first and then the container that stacks such rows. SetUp writes both
// layouts and fills the role table, which must happen before a row is given its data, since a row
// receives only a role id and takes the title from that table. Chosen plays the popup's part and
// keeps the role ids reported by the change button.
struct Chosen : CCBPartsGuildRoleCellDelegate {
  std::vector<int> roles;
  void pressedRoleCellSelect(CCBPartsGuildRoleCell* /*cell*/, int roleId) override { roles.push_back(roleId); }
};

class GuildRoleCellTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    writeLayout(CCBPartsGuildRoleCell::kLayout, devlayouts::guildRoleCell());
    writeLayout(CCBPartsGuildRoleSelectContainer::kLayout, devlayouts::guildRoleSelectContainer());
    testsupport::createMasterTable<MGuildRole>();
    // Role 2 is of type 1002 and shows its free places, role 3 is of type 1, the ordinary one, and
    // hides them. The first entry spells out the tuple type so that the bare braces of the second
    // can convert to it.
    for (const auto& [id, type, title] : { std::tuple<int, int, const char*> { 2, 1002, "副代表" }, { 3, 1, "メンバー" } }) {
      MGuildRole role;
      role.guildRoleId = id;
      role.guildRoleType = type;
      std::snprintf(role.title, sizeof role.title, "%s", title);
      testsupport::insertRow(role);
    }
  }

  // Records a failure and returns null if the row cannot be created, so callers assert on the
  // result. The row is not moved after it is added, which lets the button test tap a point of the
  // layout directly.
  CCBPartsGuildRoleCell* shown(int roleId, int remaining) {
    CCBPartsGuildRoleCell* cell = CCBPartsGuildRoleCell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setRoleData(roleId, "メンバーの管理ができます", remaining);
    cell->setDelegate(&m_chosen);
    scene()->addChild(cell);
    return cell;
  }

  Chosen m_chosen;
};

TEST_F(GuildRoleCellTest, TextsAndFreePlacesByRole) {
  // One remaining place becomes "あと1枠", and the title comes from the table row of role 2.
  CCBPartsGuildRoleCell* sub = shown(2, 1);
  ASSERT_NE(nullptr, sub);
  EXPECT_STREQ("副代表", sub->getLabel("ccbRoleLabel_")->getString());
  EXPECT_STREQ("メンバーの管理ができます", sub->getLabel("ccbDispLabel_")->getString());
  EXPECT_STREQ("あと1枠", sub->getLabel("ccbRemainLabel_")->getString());
  EXPECT_TRUE(sub->getLabel("ccbRemainLabel_")->isVisible());
  sub->removeFromParentAndCleanup(true);

  // For the ordinary role only the label's visibility is checked, as its text does not matter
  // while hidden.
  CCBPartsGuildRoleCell* ordinary = shown(3, 0);
  ASSERT_NE(nullptr, ordinary);
  EXPECT_STREQ("メンバー", ordinary->getLabel("ccbRoleLabel_")->getString());
  EXPECT_FALSE(ordinary->getLabel("ccbRemainLabel_")->isVisible());
  ordinary->removeFromParentAndCleanup(true);

  // No table row has id 99, so the title stays blank, and so does the free places text although 4
  // places are passed in.
  CCBPartsGuildRoleCell* unknown = shown(99, 4);
  ASSERT_NE(nullptr, unknown);
  EXPECT_STREQ("", unknown->getLabel("ccbRoleLabel_")->getString());
  EXPECT_STREQ("", unknown->getLabel("ccbRemainLabel_")->getString());
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildRoleCellTest, TheChangeButtonReportsTheRole) {
  ASSERT_NE(nullptr, shown(2, 1));
  testsupport::TouchSimulator touches;
  touches.tap(CCPoint(P::kRoleButtonX, P::kRoleButtonY));
  EXPECT_EQ(m_chosen.roles, std::vector<int> { 2 });
}

// The effect text is the same for every role because no test reads it back.
Work::GuildRole offered(int roleId, int number) {
  Work::GuildRole role;
  role.roleId = roleId;
  role.number = number;
  role.effect = "effect";
  return role;
}

TEST_F(GuildRoleCellTest, TheContainerStacksTheRolesFirstOnTopOrShowsTheNotice) {
  CCBPartsGuildRoleSelectContainer* body = CCBPartsGuildRoleSelectContainer::createFromCCB();
  ASSERT_NE(nullptr, body);
  scene()->addChild(body);
  // The order of this list is the order of getCells(), so cell 0 belongs to role 2.
  body->setData("ミオ", "メンバー", { offered(2, 1), offered(3, 0) });
  EXPECT_STREQ("ミオ", body->getLabel("ccbUserNameLabel_")->getString());
  EXPECT_STREQ("現在の役職：メンバー", body->getLabel("ccbCurrentRoleLabel_")->getString());
  EXPECT_FALSE(body->getNode("ccbNotRoleList_")->isVisible());
  ASSERT_EQ(2u, body->getCells().size());
  EXPECT_EQ(2, body->getCells()[0]->getRoleId());
  EXPECT_GT(body->getCells()[0]->getPositionY(), body->getCells()[1]->getPositionY());
  // With y counting upwards, the first of two rows starts one row height plus a gap of 5 above
  // zero, which puts it over the second.
  EXPECT_FLOAT_EQ(body->getCells()[1]->getContentSize().height + 5, body->getCells()[0]->getPositionY());

  CCBPartsGuildRoleSelectContainer* none = CCBPartsGuildRoleSelectContainer::createFromCCB();
  ASSERT_NE(nullptr, none);
  scene()->addChild(none);
  // With nothing to offer, the notice replaces the rows, and the empty cell list shows that no
  // blank row was made.
  none->setData("ミオ", "サブマスター", {});
  EXPECT_TRUE(none->getNode("ccbNotRoleList_")->isVisible());
  EXPECT_TRUE(none->getCells().empty());
}

}  // namespace
