// @file The member list and the hand-over list on the development layouts against the loopback
// server: the master's applicants tab, the pages, the player's own new role, expelling, approving,
// the role popup and the hand-over, each action confirmed and answered through the real dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisual.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleSelectContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberList.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildDelegateMemberList.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/guild/MGuildRole.h"
#include "tests/support/MasterRows.h"
#include "data/work/GuildDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;
using Cell = CCBPartsGuildMemberListCell;

// The scene opened by openList(); kGuildTop goes along as the second scene number, here and for
// the hand-over list.
constexpr int kMemberList = 12003;
constexpr int kGuildTop = 12000;
// The player's own id. The screen finds his role in a members answer by this id, so the rows given
// for kMe decide which buttons he gets.
constexpr int kMe = 501;
constexpr int kMasterRole = 1, kSubMasterRole = 2, kMemberRole = 3;

// Only user and role vary. The text must stay below 256 characters, as snprintf would cut a longer
// one and leave broken JSON.
std::string memberJson(int userId, int roleId) {
  char text[256];
  std::snprintf(text, sizeof text, "{\"aceFlg\":0,\"userId\":%d,\"guildRoleId\":%d,\"totalFund\":100,\"guildId\":\"g-1\"}",
                userId, roleId);
  return text;
}

// Player kToday logged in on the answers' day (2024-05-01); the others three weeks before.
constexpr int kToday = 10;

// The login date hangs on the id alone: kToday counts as present today, everyone else as long
// away. This is what decides whether a sub-master may expel a master.
std::string detailJson(int userId, int level = 30) {
  char text[256];
  std::snprintf(text, sizeof text,
                "{\"userId\":%d,\"name\":\"P%d\",\"level\":%d,\"totalOffense\":10,\"totalDefense\":5,"
                "\"lastLoginDatetime\":\"%s\"}",
                userId, userId, level, userId == kToday ? "2024-05-01T09:00:00" : "2024-04-10T08:00:00");
  return text;
}

// The members answer: `rows` of (user id, role id), a total and the roles' places.
std::string membersReply(const std::vector<std::pair<int, int>>& rows, int total,
                         const std::string& roles = "{\"roleId\":2,\"number\":1,\"isFullFlg\":false,\"guildId\":\"g-1\","
                                                    "\"effect\":\"管理\"}") {
  // Members and details are filled in step, so equal positions describe the same user. The total
  // is given separately and need not match the rows, which lets two rows stand for the first page
  // of 25.
  std::string members, details;
  for (const auto& [userId, roleId] : rows) {
    members += (members.empty() ? "" : ",") + memberJson(userId, roleId);
    // User 22 gets level 9 in every answer, just below the limit of 10 that the hand-over test
    // configures.
    details += (details.empty() ? "" : ",") + detailJson(userId, userId == 22 ? 9 : 30);
  }
  return okReply("\"memberCount\":" + std::to_string(total) + ",\"guildMemberList\":[" + members +
                 "],\"guildMemberUserDetailList\":[" + details + "],\"guildRoleInfoList\":[" + roles + "]");
}

// Here the total is the number of users given, unlike in membersReply(). An empty list gives 0 and
// two empty arrays.
std::string applicationsReply(const std::vector<int>& users) {
  std::string applications, details;
  for (int userId : users) {
    applications += std::string(applications.empty() ? "" : ",") + "{\"userId\":" + std::to_string(userId) +
                    ",\"guildId\":\"g-1\"}";
    details += (details.empty() ? "" : ",") + detailJson(userId);
  }
  return okReply("\"totalJoinApplicationCount\":" + std::to_string(users.size()) + ",\"userGuildJoinApplicationList\":[" +
                 applications + "],\"joinApplicationUserDetailList\":[" + details + "]");
}

// A test gives the player a role, sets the members answer and opens the list, then acts through
// confirm(): tap, popup, answer, request. Results are read from three sides: the requests sent,
// the popup that follows and the rows and head left on the screen. Replies must be set before the
// step that asks for them, and rows looked up again after each answer, since an answer can replace
// them.
class GuildMemberListSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    titledRole(kMasterRole, GuildWork::kRoleTypeMaster, "代表");
    titledRole(kSubMasterRole, GuildWork::kRoleTypeSubMaster, "副代表");
    titledRole(kMemberRole, GuildWork::kRoleTypeMember, "メンバー");
    storeLocalGuild("g-1");
    ZelvothTime::sharedTime()->setNowTimeServer("2024-04-15T12:00:00");
  }
  // Writes straight into the master data. The hand-over test calls it again because it drops that
  // data to load a configuration row.
  static void titledRole(int id, int type, const char* title) {
    MGuildRole role {};
    role.guildRoleId = id;
    role.guildRoleType = type;
    std::snprintf(role.title, sizeof role.title, "%s", title);
    Data::GuildDataWork().setMGuildRole(role);
  }
  // The role cached here is only the starting point: a members answer that names another role for
  // the player replaces it.
  static void mine(int roleId, int members = 5, int maximum = 10) {
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = roleId;
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", "g-1");
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "g-1");
    top.guild.memberCount = members;
    top.guild.maxMemberCount = maximum;
    GuildManager::sharedManager()->setApiMyGuildParam(top);
  }
  void reply(int kind, const std::string& body) { m_server.setReply(pathOf(kind), LoopbackReply::json(body)); }
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // Role and reply are set first because the scene asks for the members as it opens. It can be
  // called again within a test; m_screen and row() then refer to the newest screen.
  CCBSceneGuildMemberList* openList(int roleId, const std::string& members) {
    mine(roleId);
    reply(GuildWork::kMember, members);
    m_screen = open<CCBSceneGuildMemberList>(kMemberList, kGuildTop);
    pump(3);
    testsupport::advanceFrames(1);
    return m_screen;
  }
  // Searches the container's children for a row of the user. The container also holds other nodes,
  // which the cast skips. A null result means that the user has no row, and tests rely on it to
  // prove that one is gone.
  Cell* row(int userId) const {
    CCNode* container = m_screen ? m_screen->getView().getContainer() : nullptr;
    // A node without children may have no array at all, so the loop checks the pointer along with
    // the count.
    CCArray* children = container ? container->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i));
      if (cell && cell->getUserId() == userId) return cell;
    }
    return nullptr;
  }
  // Taps the node, lets the confirmation open and answers it with the button.
  void confirm(CCNode* button, int answer) {
    m_finger.tap(button);
    testsupport::advanceSeconds(0.5f);
    // Stands between opening and answering because the request goes out only after the popup has
    // been answered. On a cancel the pumps still run, which gives a request sent by mistake the
    // time to be counted.
    nextRequest();
    answerPopup(topPopup(), answer);
    pump(3);
    testsupport::advanceFrames(1);
  }
  // The index counts the requests of one kind from 0 over the whole test: 1 is the second request
  // sent.
  std::string sentText(int kind, const char* key, size_t index = 0) const {
    return apitest::textOf(bodyOf(pathOf(kind), index), key);
  }
  double sentNumber(int kind, const char* key, size_t index = 0) const {
    return apitest::numberOf(bodyOf(pathOf(kind), index), key);
  }

  CCBSceneGuildMemberList* m_screen { nullptr };
};

TEST_F(GuildMemberListSceneTest, OnlyTheMasterHasTheApplicantsTab) {
  // The same members are shown to both viewers. The player's row repeats the cached role, so the
  // answer does not change who is looking.
  for (const auto& [roleId, tabs, height] : { std::tuple<int, bool, float> { kMasterRole, true, 214 },
                                              { kSubMasterRole, false, 164 } }) {
    ASSERT_NE(nullptr, openList(roleId, membersReply({ { kMe, roleId }, { 20, kMemberRole } }, 2)));
    CCBPartsGuildMemberListKeyVisual* head = m_screen->getView().getKeyVisual();
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(tabs, head->getNode("ccbTab_")->isVisible()) << roleId;
    EXPECT_FLOAT_EQ(height, head->getContentHeight()) << roleId;
    EXPECT_EQ(0.0, sentNumber(GuildWork::kMember, "offset")) << "the first request starts at 0";
    EXPECT_EQ("g-1", sentText(GuildWork::kMember, "guildId"));
  }
}

TEST_F(GuildMemberListSceneTest, TheRowsStackFirstOnTopAndThePagesFollowTheTotal) {
  // Ten rows make a page, and the count is rounded up: 25 gives 3 and 10 gives 1. An empty total
  // still has one page.
  for (const auto& [total, pages] : { std::pair<int, int> { 25, 3 }, { 0, 1 }, { 10, 1 } }) {
    ASSERT_NE(nullptr, openList(kMasterRole, membersReply({ { kMe, kMasterRole }, { 20, kMemberRole } }, total)));
    ASSERT_NE(nullptr, m_screen->getView().getPager());
    EXPECT_EQ(pages, m_screen->getView().getPager()->getMaxPage()) << total;
    EXPECT_EQ(1, m_screen->getView().getPager()->getCurrentPage()) << total;
  }
  // The screens of the loop replace one another, so these rows belong to the last one opened.
  Cell* first = row(kMe);
  Cell* second = row(20);
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  // Y grows upwards, so the larger value is higher on the screen: head, then first row, then
  // second.
  EXPECT_GT(first->getPositionY(), second->getPositionY());
  EXPECT_GT(m_screen->getView().getKeyVisual()->getPositionY(), first->getPositionY());
}

// The order inside the screen is the point. If the rows were built before the new role was taken
// over, user 20 would have no expel button.
TEST_F(GuildMemberListSceneTest, AnAnswerWithThePlayersNewRoleIsUsedBeforeTheRowsAreBuilt) {
  // Cached as an ordinary member, answered as the master: the rows already carry his buttons.
  ASSERT_NE(nullptr, openList(kMemberRole, membersReply({ { kMe, kMasterRole }, { 20, kMemberRole } }, 2)));
  EXPECT_TRUE(GuildManager::sharedManager()->isMaster());
  ASSERT_NE(nullptr, row(20));
  EXPECT_TRUE(row(20)->getNode("ccbBtnRemove_")->isVisible());
  EXPECT_FALSE(row(kMe)->getNode("ccbBtnRemove_")->isVisible());
}

TEST_F(GuildMemberListSceneTest, ASubMasterCannotExpelAMasterWhoLoggedInToday) {
  ASSERT_NE(nullptr, openList(kSubMasterRole, membersReply({ { kToday, kMasterRole }, { kMe, kSubMasterRole } }, 2)));
  Cell* master = row(kToday);
  ASSERT_NE(nullptr, master);
  // The master's login falls on the answers' day. The expel button is there for a sub-master, but
  // a tap explains the rule instead of asking for confirmation.
  EXPECT_TRUE(master->isMasterNotRemovable());
  m_finger.tap(master->getNode("ccbBtnRemove_"));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("代表が1日間ログインの無かった場合、代表を除名することが出来ます。", popupText(topPopup()));
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  pump(3);
  // Checked after the pumps, so an expulsion sent on closing the popup would have been counted.
  EXPECT_EQ(0u, sent(GuildWork::kMemberDelete));
  EXPECT_FALSE(row(kMe)->getNode("ccbBtnRemove_")->isVisible()) << "a sub-master's own row";
}

TEST_F(GuildMemberListSceneTest, ExpellingIsConfirmedSentAndAnswered) {
  ASSERT_NE(nullptr, openList(kMasterRole, membersReply({ { kMe, kMasterRole }, { 20, kMemberRole } }, 2)));
  // The answer to an expulsion is a complete members answer: user 20 is missing from it and the
  // total is 1.
  reply(GuildWork::kMemberDelete, membersReply({ { kMe, kMasterRole } }, 1));
  confirm(row(20)->getNode("ccbBtnRemove_"), PopupMasterTypes::kNegative);
  EXPECT_EQ(0u, sent(GuildWork::kMemberDelete)) << "cancelled";
  confirm(row(20)->getNode("ccbBtnRemove_"), PopupMasterTypes::kPositive);
  ASSERT_EQ(1u, sent(GuildWork::kMemberDelete));
  EXPECT_EQ("g-1", sentText(GuildWork::kMemberDelete, "guildId"));
  EXPECT_EQ("除名しました。", popupText(topPopup()));
  // Row and count are already up to date while the success popup is still open; both come from the
  // expulsion's own answer.
  EXPECT_EQ(nullptr, row(20));
  EXPECT_EQ(1, m_screen->getView().getKeyVisual()->getMemberCount());
}

TEST_F(GuildMemberListSceneTest, AClosedErrorReloadsTheFirstPage) {
  ASSERT_NE(nullptr, openList(kMasterRole, membersReply({ { kMe, kMasterRole }, { 20, kMemberRole } }, 25)));
  nextRequest();
  // Calls the pager's callback directly instead of tapping. The total of 25 makes page 3 the last
  // one, well away from the page expected after the error.
  m_screen->pagerPageChanged(m_screen->getView().getPager(), 3);
  pump(3);
  // A reply with a result code in place of the lists, which the screen turns into a popup with its
  // error tag.
  reply(GuildWork::kMemberDelete, apitest::codeReply(22715));
  confirm(row(20)->getNode("ccbBtnRemove_"), PopupMasterTypes::kPositive);
  CCBPartsPopupMaster* error = topPopup();
  ASSERT_NE(nullptr, error);
  EXPECT_EQ(CCBSceneGuildMemberList::kTagError, error->getTag());
  // Taken while the error popup is still open. Because bodies are counted from 0, this number is
  // also the index of the next request, the reload.
  const size_t before = sent(GuildWork::kMember);
  nextRequest();
  answerPopup(error, PopupMasterTypes::kNeutral);
  pump(3);
  ASSERT_EQ(before + 1, sent(GuildWork::kMember));
  EXPECT_EQ(0.0, sentNumber(GuildWork::kMember, "offset", before));
  // The pager has to return from 3 to 1 with the data, or it would name a page that is not shown.
  EXPECT_EQ(1, m_screen->getView().getPager()->getCurrentPage());
}

TEST_F(GuildMemberListSceneTest, ApprovingOnTheApplicantsTabAddsAMember) {
  ASSERT_NE(nullptr, openList(kMasterRole, membersReply({ { kMe, kMasterRole } }, 5)));
  // Set before the tab is changed, since changing it sends the request for the applicants.
  reply(GuildWork::kApplicationsGet, applicationsReply({ 60, 61 }));
  nextRequest();
  m_screen->getView().getKeyVisual()->tabClicked(CCBPartsTwoTabs::kTabSecond);
  pump(3);
  testsupport::advanceFrames(1);
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, m_screen->getCurrentTab());
  ASSERT_NE(nullptr, row(60));
  EXPECT_TRUE(row(60)->getNode("ccbBtnRight_")->isVisible());
  // The roles' part of the head belongs to the members tab and is hidden while applicants are
  // shown.
  EXPECT_FALSE(m_screen->getView().getKeyVisual()->getNode("ccbNodeRole_")->isVisible());

  reply(GuildWork::kApplicationApprove, applicationsReply({ 61 }));
  confirm(row(60)->getNode("ccbBtnRight_"), PopupMasterTypes::kPositive);
  ASSERT_EQ(1u, sent(GuildWork::kApplicationApprove));
  EXPECT_EQ("加入申請を承認しました。", popupText(topPopup()));
  // The approval's answer lists only the remaining applicants and no member count, so the head
  // adds one to the 5 it already shows.
  EXPECT_EQ(6, m_screen->getView().getKeyVisual()->getMemberCount());
  // The rows are taken from the answer, which names only 61; the approved applicant disappears
  // without another request for the list.
  EXPECT_EQ(nullptr, row(60));
  ASSERT_NE(nullptr, row(61));

  // The success popup is still on top and would take the tap meant for the next row.
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  reply(GuildWork::kApplicationReject, applicationsReply({}));
  confirm(row(61)->getNode("ccbBtnLeft_"), PopupMasterTypes::kPositive);
  ASSERT_EQ(1u, sent(GuildWork::kApplicationReject));
  EXPECT_EQ("加入申請を拒否しました。", popupText(topPopup()));
  // A rejection removes an applicant but adds no member, so the count stays at 6.
  EXPECT_EQ(6, m_screen->getView().getKeyVisual()->getMemberCount());
}

TEST_F(GuildMemberListSceneTest, ARoleChangeReloadsTheFirstPage) {
  // Role 2 is marked as full with no places left, role 3 has five. A full role must not be offered
  // in the popup.
  const std::string roles =
      "{\"roleId\":2,\"number\":0,\"isFullFlg\":true,\"guildId\":\"g-1\",\"effect\":\"管理\"},"
      "{\"roleId\":3,\"number\":5,\"isFullFlg\":false,\"guildId\":\"g-1\",\"effect\":\"特に無し\"}";
  // The player and nine members, ids 20 to 28, fill one page of ten out of a total of 25.
  std::vector<std::pair<int, int>> rows { { kMe, kMasterRole } };
  for (int i = 0; i < 9; ++i) rows.emplace_back(20 + i, kMemberRole);
  ASSERT_NE(nullptr, openList(kMasterRole, membersReply(rows, 25, roles)));
  nextRequest();
  m_screen->pagerPageChanged(m_screen->getView().getPager(), 2);
  pump(3);
  // The second page starts at (2 - 1) * 10 = 10. Index 1 is the request after the opening one.
  EXPECT_EQ(10.0, sentNumber(GuildWork::kMember, "offset", 1));
  EXPECT_EQ(2, m_screen->getView().getPager()->getCurrentPage());

  // An ordinary member is offered the free role only.
  m_finger.tap(row(20)->getNode("ccbBtnRole_"));
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(CCBSceneGuildMemberList::kTagRolePopup, popup->getTag());

  // The cast yields null if the popup holds any other body, so it also checks that the role
  // selection was opened.
  auto* body = dynamic_cast<CCBPartsGuildRoleSelectContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(1u, body->getCells().size()) << "only the free role";
  EXPECT_EQ(3, body->getCells()[0]->getRoleId());

  reply(GuildWork::kAppointment, okReply("\"guild\":{\"guildId\":\"g-1\"},\"appointedUserList\":[]"));
  nextRequest();
  // The button's place is known only in the cell's own coordinates and is converted to world
  // space, where the finger taps.
  m_finger.tap(body->getCells()[0]->convertToWorldSpace(
      CCPoint(devlayouts::GuildMemberPoints::kRoleButtonX, devlayouts::GuildMemberPoints::kRoleButtonY)));
  pump(3);
  testsupport::advanceSeconds(0.5f);
  ASSERT_EQ(1u, sent(GuildWork::kAppointment));
  // Role 3 comes from the tapped cell, user 20 from the row that opened the popup; the request has
  // to join the two.
  EXPECT_EQ(3.0, sentNumber(GuildWork::kAppointment, "targetGuildRoleId"));
  EXPECT_EQ(20.0, sentNumber(GuildWork::kAppointment, "targetUserId"));
  EXPECT_EQ("役職を変更しました!", popupText(topPopup()));
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  pump(3);
  // Opening, page 2 and the reload after the success popup make three. The last, index 2, starts
  // at 0 again, and the pager goes back to page 1.
  ASSERT_EQ(3u, sent(GuildWork::kMember));
  EXPECT_EQ(0.0, sentNumber(GuildWork::kMember, "offset", 2));
  EXPECT_EQ(1, m_screen->getView().getPager()->getCurrentPage());
}

// Player 22 stands below the creation level (9 of 10).
TEST_F(GuildMemberListSceneTest, HandOverRowsAndTheHandOverToTheGuildTop) {
  testsupport::createMasterTable<MConfig>();
  testsupport::insertMaster("MConfig", { { "configKeyType", "GUILD_CAN_CREATE_LEVEL_MIN" }, { "value", "10" } });
  // Dropping the instance makes the new configuration row take effect, but it also loses the roles
  // stored by SetUp, so they are written again.
  Data::MDataManager::destroyInstance();
  titledRole(kMasterRole, GuildWork::kRoleTypeMaster, "代表");
  titledRole(kSubMasterRole, GuildWork::kRoleTypeSubMaster, "副代表");
  titledRole(kMemberRole, GuildWork::kRoleTypeMember, "メンバー");
  const std::string members = membersReply({ { kMe, kMasterRole }, { 20, kSubMasterRole }, { 21, kMemberRole }, { 22, kMemberRole } }, 4);
  // The sub-master comes first and must see no button at all. The master comes last, because his
  // hand-over ends in leaving the screen.
  for (int viewer : { kSubMasterRole, kMasterRole }) {
    mine(viewer);
    reply(GuildWork::kMember, members);
    // Repeats the viewer's role, so an answer about the guild's top does not change who is
    // looking.
    reply(GuildWork::kTopGet, okReply("\"hasGuild\":true,\"ownGuildId\":\"g-1\",\"guildRoleId\":" +
                                      std::to_string(viewer) + ",\"guild\":{\"guildId\":\"g-1\"}"));
    auto* screen = open<CCBSceneGuildDelegateMemberList>(12007, kGuildTop);
    ASSERT_NE(nullptr, screen);
    pump(3);
    testsupport::advanceFrames(1);
    CCNode* container = screen->getView().getContainer();
    ASSERT_NE(nullptr, container);
    std::vector<int> withButton;
    CCArray* children = container->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i));
      if (cell && cell->getNode("ccbBtnDelegate_")->isVisible()) withButton.push_back(cell->getUserId());
    }
    // Sorted so that the comparison does not depend on the order in which the rows were added to
    // the container.
    std::sort(withButton.begin(), withButton.end());
    // For the master, 20 and 21 remain: his own row is out because he is the master already, and
    // 22 because level 9 is below 10.
    const std::vector<int> expected = viewer == kMasterRole ? std::vector<int> { 20, 21 } : std::vector<int> {};
    EXPECT_EQ(expected, withButton) << viewer;
    EXPECT_FALSE(screen->getView().getKeyVisual()->getNode("ccbTab_")->isVisible());
    if (viewer != kMasterRole) continue;

    Cell* target = nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i));
      // User 21 is an ordinary member of sufficient level, so the guild can be handed on without
      // the target being a sub-master first.
      if (cell && cell->getUserId() == 21) target = cell;
    }
    ASSERT_NE(nullptr, target);
    reply(GuildWork::kMasterDelegate, okReply("\"guild\":{\"guildId\":\"g-1\"}"));
    m_finger.tap(target->getNode("ccbBtnDelegate_"));
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ("P21さんに代表を引き継ぎます。\nよろしいですか？", popupText(topPopup()));
    nextRequest();
    answerPopup(topPopup(), PopupMasterTypes::kPositive);
    pump(3);
    testsupport::advanceFrames(1);
    ASSERT_EQ(1u, sent(GuildWork::kMasterDelegate));
    // The hand-over goes out once, after the confirmation, and names the member from the tapped
    // row.
    EXPECT_EQ(21.0, sentNumber(GuildWork::kMasterDelegate, "targetUserId"));
    EXPECT_EQ("代表を引き継ぎました。", popupText(topPopup()));
    // Earlier steps may already have asked for the guild top, so the test compares with the count
    // just before the popup closes instead of a fixed number.
    const size_t tops = sent(GuildWork::kTopGet);
    nextRequest();
    answerPopup(topPopup(), PopupMasterTypes::kNeutral);
    pump(2);
    // One more request after closing shows that the player's changed role is fetched from the
    // server and not taken from the cached answer.
    EXPECT_EQ(tops + 1, sent(GuildWork::kTopGet)) << "the guild top is asked for again";
  }
}

}  // namespace
