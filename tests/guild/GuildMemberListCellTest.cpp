// @file The member row on its development layout: the buttons each viewer gets, the master who
// may not be expelled yet, the application and hand-over fillings, the confirmations that act
// only once their popup has closed, and the profile and mini-room jumps, all through the touch
// dispatcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MConfig.h"
#include "data/master/MDataManager.h"
#include "data/master/guild/MGuildRole.h"
#include "data/work/GuildDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using Cell = CCBPartsGuildMemberListCell;
using P = devlayouts::GuildMemberPoints;
using Work::GuildWork;

// Ids only; roles() gives each its type and title. No row uses kAceRole as its own role: its title
// appears through a member's ace flag.
constexpr int kMasterRole = 1, kSubMasterRole = 2, kMemberRole = 3, kAceRole = 4;
// The player's own user id. A row with this id offers its viewer no buttons, whatever the roles
// are.
constexpr int kMe = 501;
// Login ages are measured from here. The default login, 10 April at 08:00, lies 5 days and 4 hours
// back and reads as five days; 15 April at 08:00 is the same day.
constexpr const char* kNow = "2024-04-15T12:00:00";

// Stands in for the list that owns the cells and writes down each call as text, so a single
// comparison covers the action, its target and the order. Expelling user 50 leaves "remove 50";
// the role call adds the row's role id, as in "role 50 3".
struct Owner : CCBPartsGuildMemberListCellDelegate {
  std::vector<std::string> calls;
  void removeMember(int userId) override { calls.push_back("remove " + std::to_string(userId)); }
  void reject(int userId) override { calls.push_back("reject " + std::to_string(userId)); }
  void approve(int userId) override { calls.push_back("approve " + std::to_string(userId)); }
  void ownerDelegate(int userId) override { calls.push_back("delegate " + std::to_string(userId)); }
  void role(const Work::UserDetail* detail, const IGuildMember* member) override {
    calls.push_back("role " + std::to_string(detail->userId) + " " + std::to_string(member->guildRoleId));
  }
};

// Each test picks a viewer, makes a cell with shown(), fills it as a member, application or
// hand-over row and reads the visible nodes or taps them. Taps run through the real dispatcher
// into popups, and confirmed actions end in m_owner.calls. The viewer is global state in
// GuildManager and has to be set before a cell is filled.
class GuildMemberListCellTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    testsupport::createMasterTable<MConfig>();
    roles();
    ZelvothTime::sharedTime()->setNowTimeServer(kNow);
    // A replaced scene becomes the running one only on the next frame. Without the frame step,
    // shown() would add its cells to the scene that was running before.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    // The default viewer is the master of a guild with free places. Tests that need another role
    // or a full guild call viewer() again.
    viewer(kMasterRole, 5, 10);
  }

  // The role rows live with the master data, which a new configuration row reloads.
  static void roles() {
    titledRole(kMasterRole, GuildWork::kRoleTypeMaster, "代表");
    titledRole(kSubMasterRole, GuildWork::kRoleTypeSubMaster, "副代表");
    titledRole(kMemberRole, GuildWork::kRoleTypeMember, "メンバー");
    titledRole(kAceRole, 2001, "エース");
  }
  // The struct starts zeroed, so fields that are not set here hold no stray values when the row is
  // stored.
  static void titledRole(int id, int type, const char* title) {
    MGuildRole role {};
    role.guildRoleId = id;
    role.guildRoleType = type;
    std::snprintf(role.title, sizeof role.title, "%s", title);
    Data::GuildDataWork().setMGuildRole(role);
  }
  // Replaces the cached guild answer as a whole. The two counts decide whether the guild is full:
  // 5 of 10 leaves room for applicants, 10 of 10 does not.
  static void viewer(int roleId, int members, int maximum) {
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = roleId;
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", "g-1");
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "g-1");
    top.guild.memberCount = members;
    top.guild.maxMemberCount = maximum;
    GuildManager::sharedManager()->setApiMyGuildParam(top);
  }
  // The order counts: the row is inserted, the master data instance is dropped so that the new row
  // gets read, and the roles are put back because they went away with that instance.
  static void config(const char* key, int value) {
    testsupport::insertMaster("MConfig", { { "configKeyType", key }, { "value", std::to_string(value) } });
    Data::MDataManager::destroyInstance();
    roles();
  }
  // The fund of 3000 is what the investment label shows. The ace flag is 0 unless a test asks for
  // it.
  static IGuildMember member(int userId, int roleId, int ace = 0) {
    IGuildMember made {};
    made.userId = userId;
    made.guildRoleId = roleId;
    made.aceFlg = ace;
    made.totalFund = 3000;
    std::snprintf(made.guildId, sizeof made.guildId, "%s", "g-1");
    return made;
  }
  // The values are picked to be recognised in the labels: 1200 and 800 add up to the strength
  // 2000, and 77 is the affection figure. Login and level are open to the caller because button
  // rules depend on them.
  static Work::UserDetail detail(int userId, const char* lastLogin = "2024-04-10T08:00:00", int level = 30) {
    Work::UserDetail made;
    made.userId = userId;
    std::snprintf(made.name, sizeof made.name, "%s", "ミナ");
    made.partner.cardId = 1001;
    made.partner.belovedPoint = 77;
    made.lastLoginDatetime = lastLogin;
    made.level = level;
    made.totalOffense = 1200;
    made.totalDefense = 800;
    return made;
  }

  // Uses EXPECT with a plain return because gtest's ASSERT macros work only in functions that
  // return void. The cell joins the running scene, where touches can reach it, and reports to
  // m_owner.
  Cell* shown() {
    Cell* cell = Cell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setDelegate(&m_owner);
    CCDirector::sharedDirector()->getRunningScene()->addChild(cell);
    return cell;
  }
  Cell* memberRow(int userId, int roleId, const char* lastLogin = "2024-04-10T08:00:00") {
    Cell* cell = shown();
    if (!cell) return nullptr;
    const IGuildMember row = member(userId, roleId);
    const Work::UserDetail user = detail(userId, lastLogin);
    // Both structs are locals of this function, so the pointers handed over are valid only during
    // the call.
    cell->setDataMember(&row, &user);
    return cell;
  }
  static bool visible(Cell* cell, const char* name) { return cell->getNode(name)->isVisible(); }
  // Reads the colour of the button's normal background, which is how the cell marks a master who
  // may not be expelled yet. The cast is unchecked and relies on the node being a control button.
  static ccColor3B removeTint(Cell* cell) {
    auto* button = static_cast<CCControlButton*>(cell->getNode("ccbBtnRemove_"));
    return button->getBackgroundSpriteForState(CCControlStateNormal)->getColor();
  }
  // Taps a point instead of a node, so it also proves that the button lies where the layout puts
  // it. It depends on the cell staying where shown() placed it.
  void tapRowButton(float x) { m_finger.tap(CCPoint(x, P::kRowButtonY)); }

  Owner m_owner;
};

TEST_F(GuildMemberListCellTest, ButtonsFollowTheViewerAndTheRowsRole) {
  // The rules behind the table: the role button appears where the master sees a sub-master or
  // member, or a sub-master sees a member. Expelling follows the same pairs and also lets a
  // sub-master act on the master. The visit node shows on every row but the viewer's own, at -98
  // beside a role button and at 0 without one.
  const struct {
    int viewer, target, userId;
    bool role, expel;
    float minivothX;
    bool minivoth;
  } cases[] = {
    { kMasterRole, kMasterRole, kMe, false, false, 0, false },       // the master's own row
    { kMasterRole, kSubMasterRole, 20, true, true, -98, true },
    { kMasterRole, kMemberRole, 21, true, true, -98, true },
    { kSubMasterRole, kMasterRole, 22, false, true, 0, true },
    { kSubMasterRole, kSubMasterRole, kMe, false, false, 0, false },  // his own row
    { kSubMasterRole, kSubMasterRole, 23, false, false, 0, true },
    { kSubMasterRole, kMemberRole, 24, true, true, -98, true },
    { kMemberRole, kMasterRole, 25, false, false, 0, true },
    { kMemberRole, kMemberRole, 26, false, false, 0, true },
  };
  for (const auto& c : cases) {
    // Must come before the row is made, since the cell chooses its buttons by the viewer while it
    // is being filled.
    viewer(c.viewer, 5, 10);
    Cell* cell = memberRow(c.userId, c.target);
    ASSERT_NE(nullptr, cell);
    const std::string at = std::to_string(c.viewer) + " sees " + std::to_string(c.target);
    EXPECT_EQ(c.role, visible(cell, "ccbBtnRole_")) << at;
    EXPECT_EQ(c.role, cell->getLabel("ccbLabelRoleButton_")->isVisible()) << at;
    EXPECT_EQ(c.expel, visible(cell, "ccbBtnRemove_")) << at;
    EXPECT_EQ(c.expel, cell->getLabel("ccbLabelRemove_")->isVisible()) << at;
    // These buttons belong to the hand-over and application fillings and stay hidden on a member
    // row for every pair of roles.
    EXPECT_FALSE(visible(cell, "ccbBtnDelegate_")) << at;
    EXPECT_FALSE(visible(cell, "ccbBtnLeft_")) << at;
    EXPECT_FALSE(visible(cell, "ccbBtnCenter_")) << at;
    EXPECT_EQ(c.minivoth, visible(cell, "ccbNodeMinivoth_")) << at;
    // The position column means something only when the node is visible; the 0 on the viewer's own
    // rows is a filler.
    if (c.minivoth) {
      EXPECT_FLOAT_EQ(c.minivothX, cell->getNode("ccbNodeMinivoth_")->getPositionX()) << at;
    }
    // Takes the row away so that the next case does not stack its cell on top of this one.
    cell->removeFromParentAndCleanup(true);
  }
}

TEST_F(GuildMemberListCellTest, TextsRoleAndRookieLayout) {
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  const IGuildMember ace = member(30, kMemberRole, 1);
  Work::UserDetail user = detail(30);
  // The rookie flag changes the layout as well as the mark: the cell and its background grow by
  // 22, and the role node moves up by the same amount, from 105 to 127.
  user.rookieFlg = true;
  cell->setDataMember(&ace, &user);
  EXPECT_STREQ("ミナ", cell->getLabel("ccbUserLabelName_")->getString());
  EXPECT_STREQ("Lv.30", cell->getLabel("ccbUserLabelLv_")->getString());
  EXPECT_STREQ("総戦力：2000", cell->getLabel("ccbUserInfoLabelPower_")->getString());
  EXPECT_STREQ("最終ログイン：5日前", cell->getLabel("ccbUserInfoLabelLogin_")->getString());
  EXPECT_STREQ("通貨投資資金：3000", cell->getLabel("ccbUserInfoLabelInvest_")->getString());
  EXPECT_STREQ("77", cell->getLabel("ccbUserInfoLabelLove_")->getString());
  // A type-1 ace shows the ace role's title.
  EXPECT_STREQ("エース", cell->getLabel("ccbRoleLabel_")->getString());
  EXPECT_TRUE(visible(cell, "ccbUserRookieSprite_"));
  EXPECT_FLOAT_EQ(P::kRowHeight + 22, cell->getContentSize().height);
  EXPECT_FLOAT_EQ(P::kRowHeight + 22, cell->getNode("ccb9SpriteBackImage_")->getContentSize().height);
  EXPECT_FLOAT_EQ(105 + 22, cell->getNode("ccbRoleNode_")->getPositionY());
  // Counts the log lines written when a layout member cannot be bound; 0 means that no such line
  // was logged.
  EXPECT_EQ(0u, logged("function:onAssignCCBMemberVariable"));
}

// The master logged in four hours before kNow and no day limit is configured yet. The button is
// still shown, but it is tinted and leads to an explanation instead of a confirmation.
TEST_F(GuildMemberListCellTest, ASubMasterMayNotExpelAMasterWhoLoggedInToday) {
  viewer(kSubMasterRole, 5, 10);
  Cell* cell = memberRow(40, kMasterRole, "2024-04-15T08:00:00");
  ASSERT_NE(nullptr, cell);
  EXPECT_TRUE(cell->isMasterNotRemovable());
  const ccColor3B grey = removeTint(cell);
  // Compared as ints because the colour channels are single bytes, which a failure message would
  // print as characters.
  EXPECT_EQ((std::vector<int> { 127, 127, 127 }), (std::vector<int> { grey.r, grey.g, grey.b }));
  tapRowButton(P::kRowRemoveX);
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ("代表が1日間ログインの無かった場合、代表を除名することが出来ます。", popupText(popup));
  answerPopup(popup, PopupMasterTypes::kNeutral);
  EXPECT_EQ(nullptr, topPopup());
  // The popup has only the neutral button to answer, and closing it must not reach the owner as an
  // expulsion.
  EXPECT_TRUE(m_owner.calls.empty());

  // Five days away is enough for the configured three.
  config("GUILD_CAN_REMOVE_MASTER_DAY", 3);
  cell->removeFromParentAndCleanup(true);
  Cell* away = memberRow(41, kMasterRole, "2024-04-10T08:00:00");
  ASSERT_NE(nullptr, away);
  EXPECT_FALSE(away->isMasterNotRemovable());
  // A full 255 means no tint. One channel is enough to tell it from the grey above, where all
  // three are 127.
  EXPECT_EQ(255, removeTint(away).g);
}

TEST_F(GuildMemberListCellTest, AConfirmedActionRunsOnlyOnceItsPopupHasClosed) {
  Cell* cell = memberRow(50, kMemberRole);
  ASSERT_NE(nullptr, cell);
  tapRowButton(P::kRowRemoveX);
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ("ミナさんを除名しますか？", popupText(popup));
  // Pressed directly and not through answerPopup(), so the test can look at the moment between the
  // press and the end of the closing animation.
  m_finger.tap(static_cast<CCNode*>(popup->getButton(PopupMasterTypes::kPositive)));
  EXPECT_TRUE(m_owner.calls.empty()) << "acted before the popup closed";
  // Half a second lets the popup finish closing; only then is the stored action carried out.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<std::string> { "remove 50" }), m_owner.calls);

  // A cancelled confirmation does nothing, and the next confirmed one is not the old action.
  tapRowButton(P::kRowRemoveX);
  testsupport::advanceSeconds(0.5f);
  answerPopup(topPopup(), PopupMasterTypes::kNegative);
  // The count stays at 1 after the cancel, so neither the cancelled action nor the earlier
  // confirmed one ran again.
  EXPECT_EQ(1u, m_owner.calls.size());

  // The role button hands the row to the list at once.
  tapRowButton(P::kRowRoleX);
  // No popup and no waiting here: the call is there right after the tap, with user 50 and role id
  // 3.
  EXPECT_EQ("role 50 3", m_owner.calls.back());
}

TEST_F(GuildMemberListCellTest, ApplicationRowsApproveRejectOrOnlyTheCentreInAFullGuild) {
  // The answer holds applications and user details in two parallel lists, and the cell is filled
  // by an index into both. With one entry in each, 0 is the only valid index.
  Work::ApiGuildMemberApplicationGet answer;
  answer.totalJoinApplicationCount = 1;
  IUserGuildJoinApplication application {};
  application.userId = 60;
  answer.userGuildJoinApplicationList.push_back(application);
  answer.joinApplicationUserDetailList.push_back(detail(60));

  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  cell->setDataApplication(&answer, 0);
  EXPECT_TRUE(visible(cell, "ccbBtnLeft_"));
  EXPECT_TRUE(visible(cell, "ccbBtnRight_"));
  EXPECT_FALSE(visible(cell, "ccbBtnCenter_"));
  EXPECT_FALSE(visible(cell, "ccbBtnRemove_"));
  EXPECT_FALSE(visible(cell, "ccbRoleNode_"));
  // An applicant has no membership figures to show, so both labels are emptied rather than left
  // with the layout's text.
  EXPECT_STREQ("", cell->getLabel("ccbUserInfoLabelLogin_")->getString());
  EXPECT_STREQ("", cell->getLabel("ccbUserInfoLabelInvest_")->getString());
  // Left rejects and right approves. Both go through a confirmation of their own and reach the
  // owner with the applicant's id, 60.
  for (const auto& [x, text, call] : { std::tuple<float, const char*, const char*> { P::kRowLeftX, "ミナさんを拒否しますか？", "reject 60" },
                                       { P::kRowRightX, "ミナさんを承認しますか？", "approve 60" } }) {
    tapRowButton(x);
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ(text, popupText(topPopup()));
    answerPopup(topPopup(), PopupMasterTypes::kPositive);
    EXPECT_EQ(call, m_owner.calls.back());
  }

  // Ten of ten members: the pair of buttons gives way to the single centre one. It must be set
  // before the second cell is filled; the first cell is not looked at again.
  viewer(kMasterRole, 10, 10);
  Cell* full = shown();
  ASSERT_NE(nullptr, full);
  full->setDataApplication(&answer, 0);
  EXPECT_FALSE(visible(full, "ccbBtnLeft_"));
  EXPECT_FALSE(visible(full, "ccbBtnRight_"));
  EXPECT_TRUE(visible(full, "ccbBtnCenter_"));
  EXPECT_TRUE(full->getLabel("ccbLabelCenter_")->isVisible());

  // A row past the shorter list is refused.
  Cell* past = shown();
  ASSERT_NE(nullptr, past);
  // Index 1 equals the size of both lists and lies just past the end. The cell stays unfilled,
  // which shows in the user id still being 0.
  past->setDataApplication(&answer, 1);
  EXPECT_EQ(0, past->getUserId());
}

TEST_F(GuildMemberListCellTest, HandOverButtonOnlyForTheMasterOnRowsOfEnoughLevel) {
  // Sets the lowest level for taking over the guild. The table checks both sides of the limit: 20
  // is accepted, 19 is not.
  config("GUILD_CAN_CREATE_LEVEL_MIN", 20);
  // The button needs three things at once: a viewer who is master, a target who is not, and enough
  // level. The level 99 row fails on the target's role alone, and the sub-master's row on the
  // viewer alone.
  const struct {
    int viewer, target, level;
    bool button;
  } cases[] = {
    { kMasterRole, kMemberRole, 20, true },
    { kMasterRole, kSubMasterRole, 40, true },
    { kMasterRole, kMemberRole, 19, false },
    { kMasterRole, kMasterRole, 99, false },
    { kSubMasterRole, kMemberRole, 40, false },
  };
  for (const auto& c : cases) {
    viewer(c.viewer, 5, 10);
    Cell* cell = shown();
    ASSERT_NE(nullptr, cell);
    const IGuildMember row = member(70, c.target);
    const Work::UserDetail user = detail(70, "2024-04-10T08:00:00", c.level);
    cell->setDataDelegate(&row, &user);
    const std::string at = std::to_string(c.target) + " at " + std::to_string(c.level);
    EXPECT_EQ(c.button, visible(cell, "ccbBtnDelegate_")) << at;
    EXPECT_EQ(c.button, cell->getLabel("ccbLabelDelegate_")->isVisible()) << at;
    // Expel and role buttons stay hidden on hand-over rows, although the master would see them for
    // the same members in the normal list.
    EXPECT_FALSE(visible(cell, "ccbBtnRemove_")) << at;
    EXPECT_FALSE(visible(cell, "ccbBtnRole_")) << at;
    cell->removeFromParentAndCleanup(true);
  }

  // The loop ended with a sub-master as viewer, so the master has to be set again before the tap.
  // The default level of 30 clears the limit of 20.
  viewer(kMasterRole, 5, 10);
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  const IGuildMember row = member(71, kMemberRole);
  const Work::UserDetail user = detail(71);
  cell->setDataDelegate(&row, &user);
  tapRowButton(P::kRowDelegateX);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("ミナさんに代表を引き継ぎます。\nよろしいですか？", popupText(topPopup()));
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  EXPECT_EQ((std::vector<std::string> { "delegate 71" }), m_owner.calls);
}

// Each jump in a test of its own: a scene change covers the screen against further touches.
TEST_F(GuildMemberListCellTest, TheCardOpensTheProfile) {
  viewer(kMemberRole, 5, 10);
  Cell* cell = memberRow(80, kMemberRole);
  ASSERT_NE(nullptr, cell);
  m_finger.tap(cell->getNode("ccbUserIcon_"));
  // The scene request carries only a scene id; the user to show travels through GameDataManager.
  // Both have to be right for the profile to open on the tapped member.
  EXPECT_EQ(80, Data::GameDataManager::sharedManager()->getMyDataUserId());
  EXPECT_EQ((std::vector<int> { Cell::kSceneIdProfile }), m_asked);
}

TEST_F(GuildMemberListCellTest, TheVisitButtonOpensTheMiniRoom) {
  // An ordinary member gets no role button, so the visit node stays at its unshifted position and
  // the fixed tap point hits it.
  viewer(kMemberRole, 5, 10);
  Cell* cell = memberRow(81, kMemberRole);
  ASSERT_NE(nullptr, cell);
  m_finger.tap(CCPoint(P::kRowMinivothX, P::kRowMinivothY));
  EXPECT_EQ(81, Data::GameDataManager::sharedManager()->getMinivothVisitUserId());
  // The comparison covers the whole list, so a second scene request from the same tap would fail
  // the test.
  EXPECT_EQ((std::vector<int> { Cell::kSceneIdMinivoth }), m_asked);
}

}  // namespace
