// @file The guild's invitation lists on the development layouts against the loopback server:
// no guild leads back to the guidance office, the list shown last opens again, the master's
// buttons approve, reject and withdraw, each answer reloads its list, and the notice popup's
// join-application row opens the applications.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberInvitationStatus.h"
#include "Classes/ccb/scene/guild/GuildFeature.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;
using Status = CCBSceneGuildMemberInvitationStatus;
using Cell = CCBPartsGuildMemberStatusCell;

// Arbitrary ids: SetUp ties each one to a role type through addRole, and mine() stores the same
// number as the player's guildRoleId. The two places have to agree, or the scene would look up a
// role that has no row.
constexpr int kMasterRole = 1, kSubMasterRole = 2;

// The name is built from the id, so a test can tell from a label whose row it sees: 70 becomes
// "P70". Level and strengths are the same for every user.
std::string detail(int userId) {
  return "{\"userId\":" + std::to_string(userId) + ",\"name\":\"P" + std::to_string(userId) +
         "\",\"level\":12,\"totalOffense\":100,\"totalDefense\":50}";
}

// Rows and details are two parallel lists filled in the same order, so entry i of one belongs to
// entry i of the other. The count is the list's size: { 80, 81 } gives 2, and no users give 0 with
// two empty arrays.
std::string applications(const std::vector<int>& users) {
  std::string rows, details;
  for (int userId : users) {
    // The std::string around the separator is needed because both sides of the + would otherwise
    // be character pointers, which cannot be added. The details line does without it, as detail()
    // already returns a string.
    rows += std::string(rows.empty() ? "" : ",") + "{\"userId\":" + std::to_string(userId) + ",\"guildId\":\"g-1\"}";
    details += (details.empty() ? "" : ",") + detail(userId);
  }
  return okReply("\"totalJoinApplicationCount\":" + std::to_string(users.size()) + ",\"userGuildJoinApplicationList\":[" +
                 rows + "],\"joinApplicationUserDetailList\":[" + details + "]");
}

// Unlike an application, an invitation carries its user detail inside the row, so there is no
// second list to keep in step.
std::string invitations(const std::vector<int>& users) {
  std::string rows;
  for (int userId : users) {
    rows += std::string(rows.empty() ? "" : ",") + "{\"userId\":" + std::to_string(userId) +
            ",\"guildId\":\"g-1\",\"inviteDatetime\":\"2024-04-01T10:00:00\",\"userDetail\":" + detail(userId) + "}";
  }
  return okReply("\"totalCount\":" + std::to_string(users.size()) + ",\"guildInviteList\":[" + rows + "]");
}

// A test stores the player's guild with mine(), chooses the list by the manager's flag, sets the
// server's replies and then calls openLists(). From there it presses cell buttons and judges the
// scene by popup texts, by the number of requests for each kind and by their bodies. The order
// matters: the scene starts loading when it opens, so role, flag and first reply must be in place
// by then.
class GuildMemberInvitationStatusSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    addRole(kMasterRole, GuildWork::kRoleTypeMaster);
    addRole(kSubMasterRole, GuildWork::kRoleTypeSubMaster);
  }
  // Puts the player into guild "g-1" in both places: the locally stored guild and the
  // GuildManager's cached answer. A test that skips this call runs as a player without a guild.
  static void mine(int roleId) {
    storeLocalGuild("g-1");
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = roleId;
    // The ids are fixed char arrays, so snprintf with the array's own size cuts a longer text and
    // still ends it with a zero.
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", "g-1");
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "g-1");
    GuildManager::sharedManager()->setApiMyGuildParam(top);
  }
  void reply(int kind, const std::string& body) { m_server.setReply(pathOf(kind), LoopbackReply::json(body)); }
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // The pumps and the extra frame run before anything is looked up, so callers can ask for rows
  // right away. The second number is the one the test without a guild finds again in m_asked.
  Status* openLists() {
    m_screen = open<Status>(12153, 12100);
    pump(3);
    testsupport::advanceFrames(1);
    return m_screen;
  }
  // Gives null when the table has no cell at the index, when nothing carries the tag, or when the
  // tagged child is of another type. Tests therefore assert the result before they use it.
  Cell* cellAt(unsigned index) const {
    CCTableViewCell* row = m_screen->getTable()->cellAtIndex(index);
    return row ? dynamic_cast<Cell*>(row->getChildByTag(GuildTableRows::kCellTag)) : nullptr;
  }
  // Presses the cell's button, then closes the answer's popup and answers what that reloads.
  std::string pressAndClose(CCNode* button) {
    // Called once before each of the two steps that may send: the button's own request and the
    // reload that closing the popup sets off.
    nextRequest();
    m_finger.tap(button);
    pump(3);
    testsupport::advanceSeconds(0.5f);
    // The text is taken while the popup is still open, because the next steps close it.
    const std::string text = popupText(topPopup());
    nextRequest();
    answerPopup(topPopup(), PopupMasterTypes::kNeutral);
    pump(3);
    testsupport::advanceFrames(1);
    return text;
  }

  // Set by openLists() and used by cellAt() without a null check, so each test asserts openLists()
  // first.
  Status* m_screen { nullptr };
};

// mine() is left out on purpose. The way back is asked for only after the popup is answered, and
// m_asked must hold exactly that one scene.
TEST_F(GuildMemberInvitationStatusSceneTest, WithoutAGuildTheListsLeadBackToTheGuidanceOffice) {
  ASSERT_NE(nullptr, openLists());
  EXPECT_EQ("ギルド未所属です", popupText(topPopup()));
  // The guild is checked before anything is loaded, so not even the first list request goes out.
  EXPECT_EQ(0u, sent(GuildWork::kInviteRequestGet));
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  EXPECT_EQ((std::vector<int> { 12100 }), m_asked);
}

TEST_F(GuildMemberInvitationStatusSceneTest, TheMasterWithdrawsAnInvitationAndTheListReloads) {
  mine(kMasterRole);
  // The flag remembers which list was shown last: false opens the invitations on the second tab,
  // true the applications.
  GuildManager::sharedManager()->setInvitationListFlag(false);
  reply(GuildWork::kInviteRequestGet, invitations({ 70, 71 }));
  ASSERT_NE(nullptr, openLists());
  EXPECT_EQ(Status::kListInvitations, m_screen->getList());
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, m_screen->getTabs()->getCurrentTab());
  // Two invitations give three rows, so the table counts one row beyond the users. Index 0 is
  // still the first user, 70.
  EXPECT_EQ(3, m_screen->getRowCount());
  Cell* cell = cellAt(0);
  ASSERT_NE(nullptr, cell);
  EXPECT_STREQ("取り消し", cell->getLabel("ccbLabelConfirm_")->getString());
  EXPECT_TRUE(cell->getNode("ccbNodeButton_")->isVisible());

  reply(GuildWork::kInviteCancel, okReply());
  EXPECT_EQ("勧誘を取り下げました", pressAndClose(cell->getNode("ccbBtnConfirm_")));
  ASSERT_EQ(1u, sent(GuildWork::kInviteCancel));
  // The withdrawal sends its target as text, while the rejection's body further down is read as a
  // number.
  EXPECT_EQ("70", apitest::textOf(bodyOf(pathOf(GuildWork::kInviteCancel)), "targetUserId"));
  // One request came from opening the scene, the second from closing the success popup.
  ASSERT_EQ(2u, sent(GuildWork::kInviteRequestGet));
  // Index 1 is the second request, the reload, which starts again from the top of the list.
  EXPECT_EQ(0.0, apitest::numberOf(bodyOf(pathOf(GuildWork::kInviteRequestGet), 1), "offset"));
}

TEST_F(GuildMemberInvitationStatusSceneTest, ApplicationRowsRejectByTheTaggedButtonAndApproveByTheOther) {
  mine(kMasterRole);
  GuildManager::sharedManager()->setInvitationListFlag(true);
  reply(GuildWork::kApplicationsGet, applications({ 80, 81 }));
  ASSERT_NE(nullptr, openLists());
  EXPECT_EQ(Status::kListApplications, m_screen->getList());
  ASSERT_NE(nullptr, cellAt(0));
  EXPECT_TRUE(cellAt(0)->getNode("ccbBtnReject_")->isVisible());

  reply(GuildWork::kApplicationReject, applications({ 81 }));
  // The cell is fetched anew for each press, since the reload after an answer may have rebuilt the
  // rows.
  EXPECT_EQ("申請を断りました。", pressAndClose(cellAt(0)->getNode("ccbBtnReject_")));
  ASSERT_EQ(1u, sent(GuildWork::kApplicationReject));
  EXPECT_EQ(80.0, apitest::numberOf(bodyOf(pathOf(GuildWork::kApplicationReject)), "targetUserId"));
  // The counter runs through the whole test: 1 after opening, 2 after the rejection, 3 after the
  // approval. Each answer adds exactly one reload.
  EXPECT_EQ(2u, sent(GuildWork::kApplicationsGet));

  reply(GuildWork::kApplicationApprove, applications({}));
  EXPECT_EQ("承認しました", pressAndClose(cellAt(0)->getNode("ccbBtnConfirm_")));
  ASSERT_EQ(1u, sent(GuildWork::kApplicationApprove));
  EXPECT_EQ(3u, sent(GuildWork::kApplicationsGet));
  // Bodies are counted from 0, so index 2 belongs to the third request, the one that follows the
  // approval.
  EXPECT_EQ(0.0, apitest::numberOf(bodyOf(pathOf(GuildWork::kApplicationsGet), 2), "offset"));
}

// Both halves matter: the name label proves that the row was filled, so the hidden button node
// comes from the role and not from an empty cell.
TEST_F(GuildMemberInvitationStatusSceneTest, ASubMasterSeesTheRowsWithoutButtons) {
  mine(kSubMasterRole);
  reply(GuildWork::kInviteRequestGet, invitations({ 70 }));
  ASSERT_NE(nullptr, openLists());
  ASSERT_NE(nullptr, cellAt(0));
  EXPECT_STREQ("P70", cellAt(0)->getLabel("ccbLabelUserName_")->getString());
  EXPECT_FALSE(cellAt(0)->getNode("ccbNodeButton_")->isVisible());
}

TEST_F(GuildMemberInvitationStatusSceneTest, TheNoticesJoinApplicationRowOpensTheApplications) {
  GuildFeature::registerFeature();
  mine(kMasterRole);
  // Set against the expected result: left at false, the scene would open the invitations, so only
  // the hook can have switched it to the applications.
  GuildManager::sharedManager()->setInvitationListFlag(false);
  CCBPartsPopupNotice::hooks().showGuildApplications();
  reply(GuildWork::kApplicationsGet, applications({ 80 }));
  ASSERT_NE(nullptr, openLists());
  EXPECT_EQ(1u, sent(GuildWork::kApplicationsGet));
  // A count of 0 shows that the invitations were not loaded first and then replaced.
  EXPECT_EQ(0u, sent(GuildWork::kInviteRequestGet));
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, m_screen->getTabs()->getCurrentTab());
}

}  // namespace
