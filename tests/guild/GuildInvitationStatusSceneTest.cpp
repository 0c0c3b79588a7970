// @file The player's applications and invitations on the development layouts against the
// loopback server: the request kind picks the list, withdrawing, refusing and accepting, and the
// jump to the joined guild's top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildInvitationStatus.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;
using Status = CCBSceneGuildInvitationStatus;
using Cell = CCBPartsGuildSearchListCell;

// Tests the screen that lists either the player's applications or the invitations received.
// GuildManager holds the request kind that picks the list, so openFor sets it before opening the
// screen, and the list's reply has to be in place by then. press taps a cell's button by its title
// and waits for the answer, which leaves a popup on top; closing that popup starts the reload or
// the jump. The list reply is built from guild ids, one row for each, with totalGuildCount set to
// their number.
std::string guilds(const std::vector<std::string>& ids) {
  std::string rows;
  for (const std::string& id : ids) {
    // The comma goes in front of every row but the first, so one id gives no stray comma and an
    // empty list still gives a valid "[]".
    rows += std::string(rows.empty() ? "" : ",") + "{\"guild\":{\"guildId\":\"" + id + "\",\"name\":\"サークル\"," +
            "\"policyType\":2,\"autoApproveFlg\":1,\"memberCount\":3,\"maxMemberCount\":20,\"level\":2}," +
            "\"guildOwnerUserDetail\":{\"userId\":9,\"name\":\"部長\"}}";
  }
  return okReply("\"totalGuildCount\":" + std::to_string(ids.size()) + ",\"guildInfo\":[" + rows + "]");
}

class GuildInvitationStatusSceneTest : public guildtest::GuildSceneTest {
 protected:
  void reply(int kind, const std::string& body) { m_server.setReply(pathOf(kind), LoopbackReply::json(body)); }
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // Callers have to check the result before using cellAt, which goes through m_screen without a
  // check of its own.
  Status* openFor(Work::eGuildRequestType kind) {
    GuildManager::sharedManager()->setGuildRequestType(kind);
    m_screen = open<Status>(12102, 12100);
    pump(3);
    testsupport::advanceFrames(1);
    return m_screen;
  }
  // The visible cell is a tagged child of the table's row. A missing row, a missing child or a
  // child of another class gives null, which press reports as a failure.
  Cell* cellAt(unsigned index) const {
    CCTableViewCell* row = m_screen->getTable()->cellAtIndex(index);
    return row ? dynamic_cast<Cell*>(row->getChildByTag(GuildTableRows::kCellTag)) : nullptr;
  }
  // Taps the cell's button of the title and lets the answer arrive.
  void press(Cell* cell, const std::string& title) {
    // ASSERT leaves only press and not the calling test, which goes on to its own checks after the
    // failure is recorded.
    ASSERT_NE(nullptr, cell);
    for (const auto& [button, text] : cell->getButtons()) {
      if (text != title) continue;
      nextRequest();
      m_finger.tap(button);
      pump(3);
      testsupport::advanceSeconds(0.5f);
      // Only a cell without a button of this title gets past the loop to the failure below.
      return;
    }
    ADD_FAILURE() << "no button " << title;
  }

  Status* m_screen { nullptr };
};

TEST_F(GuildInvitationStatusSceneTest, TheRequestKindPicksTheList) {
  const struct {
    Work::eGuildRequestType kind;
    int path;
    Status::List list;
    const char* title;
  } cases[] = {
    { Work::kGuildRequestInvite, GuildWork::kInvite, Status::kListInvitations, "勧誘通知" },
    { Work::kGuildRequestApplicationGet, GuildWork::kOwnApplicationsGet, Status::kListApplications, "加入申請中サークル" },
  };
  for (const auto& c : cases) {
    reply(c.path, guilds({ "g-5" }));
    ASSERT_NE(nullptr, openFor(c.kind)) << c.title;
    EXPECT_EQ(1u, sent(c.path)) << c.title;
    EXPECT_EQ(c.list, m_screen->getList()) << c.title;
    EXPECT_STREQ(c.title, m_screen->getInnerHeader()->getLabelHeader()->getString()) << c.title;
    // The reply holds one guild, yet the row count is 2, so getRowCount must not be read as the
    // number of guilds.
    EXPECT_EQ(2, m_screen->getRowCount()) << c.title;
    EXPECT_EQ(c.kind, GuildManager::sharedManager()->getSearchParams().requestType) << c.title;
  }
  // Without a kind there are no rows and no request: both counts stay at the 1 they reached in the
  // loop.
  ASSERT_NE(nullptr, openFor(Work::kGuildRequestNone));
  EXPECT_EQ(0, m_screen->getRowCount());
  EXPECT_EQ(1u, sent(GuildWork::kInvite));
  EXPECT_EQ(1u, sent(GuildWork::kOwnApplicationsGet));
}

TEST_F(GuildInvitationStatusSceneTest, WithdrawingAnApplicationAndRefusingAnInvitationReloadTheList) {
  reply(GuildWork::kOwnApplicationsGet, guilds({ "g-5" }));
  ASSERT_NE(nullptr, openFor(Work::kGuildRequestApplicationGet));
  // Set before press, because the tap inside it sends the request straight away.
  reply(GuildWork::kApplicationDelete, okReply("\"userGuildJoinApplication\":{\"userId\":501,\"guildId\":\"g-5\"}"));
  press(cellAt(0), "取り消し");
  ASSERT_EQ(1u, sent(GuildWork::kApplicationDelete));
  EXPECT_EQ("g-5", apitest::textOf(bodyOf(pathOf(GuildWork::kApplicationDelete)), "guildId"));
  EXPECT_EQ("申請を取り下げました", popupText(topPopup()));
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  pump(3);
  // The first request came from opening the screen, the second from closing the popup.
  EXPECT_EQ(2u, sent(GuildWork::kOwnApplicationsGet));

  reply(GuildWork::kInvite, guilds({ "g-6" }));
  // Opening again replaces m_screen, so the cell has to be fetched anew and not kept from the
  // first half of the test.
  ASSERT_NE(nullptr, openFor(Work::kGuildRequestInvite));
  reply(GuildWork::kInviteRefuse, okReply());
  press(cellAt(0), "拒否");
  ASSERT_EQ(1u, sent(GuildWork::kInviteRefuse));
  EXPECT_EQ("申請を断りました", popupText(topPopup()));
}

TEST_F(GuildInvitationStatusSceneTest, AcceptingAnInvitationIntoAGuildThatJoinsAtOnceLeadsToItsTop) {
  reply(GuildWork::kInvite, guilds({ "g-7" }));
  ASSERT_NE(nullptr, openFor(Work::kGuildRequestInvite));
  // isJoinApplication false means that the player is in the guild at once, so the reply carries a
  // role and the local guild row is written before the popup is closed.
  reply(GuildWork::kApplicationRequest,
        okReply("\"isJoinApplication\":false,\"guildRoleId\":3,\"guild\":{\"guildId\":\"g-7\",\"name\":\"新天地\"}"));
  press(cellAt(0), "承認");
  ASSERT_EQ(1u, sent(GuildWork::kApplicationRequest));
  EXPECT_EQ("サークルに加入しました", popupText(topPopup()));
  EXPECT_EQ(1u, localGuildCount()) << "the joined guild's row is stored";
  EXPECT_EQ("g-7", Work::GuildWork::getMyGuildIdByDb());

  reply(GuildWork::kTopGet, okReply("\"hasGuild\":true,\"ownGuildId\":\"g-7\",\"guildRoleId\":3,\"guild\":{\"guildId\":\"g-7\"}"));
  // Counted just before the popup is closed, so the check below covers only the request made by
  // the jump, whatever was sent earlier.
  const size_t tops = sent(GuildWork::kTopGet);
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  pump(3);
  EXPECT_EQ(tops + 1, sent(GuildWork::kTopGet));
}

TEST_F(GuildInvitationStatusSceneTest, AnAcceptedInvitationThatAwaitsApprovalSaysSo) {
  reply(GuildWork::kInvite, guilds({ "g-8" }));
  ASSERT_NE(nullptr, openFor(Work::kGuildRequestInvite));
  // With isJoinApplication true the guild still has to approve. The popup has another text than
  // for an immediate join, and closing it loads the invitations again instead of leading to the
  // guild's top.
  reply(GuildWork::kApplicationRequest, okReply("\"isJoinApplication\":true,\"guild\":{\"guildId\":\"g-8\"}"));
  press(cellAt(0), "承認");
  EXPECT_EQ("勧誘を承認しました", popupText(topPopup()));
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  pump(3);
  // One request from opening the screen and one from the reload.
  EXPECT_EQ(2u, sent(GuildWork::kInvite));
}

}  // namespace
