// @file The guild top screen on fixture layouts against the loopback server: another guild's page and its actions with their answers, and the own guild's power ranking collected from the member pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildInvestButton.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottom.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTop.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildTop.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MMessage.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;

// Opens the real screen on fixture layouts, taps its buttons and checks what the server was sent
// and which scenes were asked for. The guild id in GuildManager chooses the page: "other" opens
// another guild's, while an empty id with the player's own record opens his own. That choice and
// the server's replies have to be set before the screen opens. After a tap, frames are pumped so
// that popups, requests and answers can follow one another. Requests are read from the server's
// log, scene changes from m_asked.
constexpr int kGuildTop = 12000;
constexpr int kHome = 1000;

class GuildTopSceneTest : public guildtest::GuildSceneTest {
 protected:
  // The layouts and master tables have to be there before a test opens the screen, since its parts
  // are built from them.
  void SetUp() override {
    GuildSceneTest::SetUp();
    writeLayout(CCBPartsGuildTopTop::kLayout, guildtest::topCardLayout());
    writeLayout(CCBPartsGuildTopBottom::kLayout, guildtest::paneLayout());
    writeLayout(CCBPartsGuildInvestButton::kLayout, guildtest::investButtonLayout());
    writeLayout(CCBPartsGuildEquipmentListCell::kLayout, guildtest::equipmentListLayout());
    writeLayout(CCBPartsGuildPowerCell::kLayout, guildtest::powerCellLayout());
    writeLayout(CCBPartsGuildTopCell::kLayout, guildtest::activityCellLayout());
    writeLayout("CCBPartsThumb", guildtest::partsThumbLayout());
    writeLayout(CCBPartsGuildEquipmentCell::kLayout, guildtest::articleCellLayout(CCBPartsGuildEquipmentCell::kLayout));
    // The four functions share one signature, so their addresses fit a single list. The tables are
    // created here without rows.
    for (auto create : { &testsupport::createMasterTable<MShopArticle>, &testsupport::createMasterTable<MShopDisplay>,
                         &testsupport::createMasterTable<MMessage>, &testsupport::createMasterTable<MBanner> }) {
      create();
    }
    // Two roles: the master's, with type 1001, and an ordinary one with id 2, which openOwn gives
    // the player.
    addRole(guildtest::kMasterRoleId, 1001);
    addRole(2, 1);
  }
  // The top page of the other guild "other" as the server answers it.
  static std::string otherGuild(bool invited, bool applied, bool full, bool autoApprove) {
    char text[512];
    // Gives only the inner members of the answer, without outer braces, for okReply to take in. A
    // full guild has 10 of 10 members, an open one 3 of 10.
    std::snprintf(text, sizeof text,
                  "\"guild\":{\"guildId\":\"other\",\"name\":\"魔法研究会\",\"memberCount\":%d,\"maxMemberCount\":10,"
                  "\"autoApproveFlg\":%d},\"isInvited\":%s,\"isJoinApplication\":%s,\"facilityIdList\":[]",
                  full ? 10 : 3, autoApprove ? 1 : 0, invited ? "true" : "false", applied ? "true" : "false");
    return text;
  }
  // Builds one member page for the ids from first to first + count - 1. Offense equals the id and
  // defense is 0, so the highest id is the strongest. A count of 0 leaves both lists empty while
  // memberCount still states the guild's full size, which is how the page that stops the
  // collection is made.
  static std::string members(int first, int count, int memberCount) {
    std::string list, details;
    for (int i = first; i < first + count; ++i) {
      const std::string sep = i == first ? "" : ",";
      list += sep + "{\"userId\":" + std::to_string(i) + ",\"totalFund\":" + std::to_string(i * 10) + "}";
      details += sep + "{\"userId\":" + std::to_string(i) + ",\"name\":\"m" + std::to_string(i) +
                 "\",\"level\":1,\"totalOffense\":" + std::to_string(i) + ",\"totalDefense\":0}";
    }
    return "\"memberCount\":" + std::to_string(memberCount) + ",\"guildMemberList\":[" + list +
           "],\"guildMemberUserDetailList\":[" + details + "]";
  }
  // The reply and the guild id go in before open. The pumps afterwards let the top page's answer
  // arrive, so callers can inspect the card at once.
  CCBSceneGuildTop* openOther(const std::string& top) {
    m_server.setReply(pathOf(GuildWork::kTopGet), LoopbackReply::json(okReply(top)));
    GuildManager::sharedManager()->setGuildId("other");
    auto* screen = open<CCBSceneGuildTop>(kGuildTop, kHome);
    pump(2);
    return screen;
  }
  // The player's record goes to the manager directly and no kTopGet reply is prepared; the only
  // reply set is an empty member history. The empty guild id makes the screen show the player's
  // own guild. Role 2 keeps him an ordinary member.
  CCBSceneGuildTop* openOwn() {
    Work::ApiGuildTopParam mine;
    mine.hasGuild = true;
    mine.guildRoleId = 2;
    std::snprintf(mine.ownGuildId, sizeof mine.ownGuildId, "%s", "mine");
    std::snprintf(mine.guild.guildId, sizeof mine.guild.guildId, "%s", "mine");
    GuildManager::sharedManager()->setApiMyGuildParam(mine);
    GuildManager::sharedManager()->setGuildId("");
    m_server.setReply(pathOf(GuildWork::kMembersHistory), LoopbackReply::json(okReply("\"guildMemberHistoryList\":[]")));
    auto* screen = open<CCBSceneGuildTop>(kGuildTop, kHome);
    pump(2);
    return screen;
  }
  // Despite its name it returns the name labels, such as "Lv.1 m25", in list order. Children that
  // are not ranking rows are skipped.
  static std::vector<std::string> ranks(CCBSceneGuildTop* screen) {
    std::vector<std::string> shown;
    CCArray* children = screen->getBottomPane()->getListNode()->getChildren();
    // getChildren may give null for a node without children; the result is then empty.
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsGuildPowerCell*>(children->objectAtIndex(i))) {
        shown.push_back(cell->getLabelName()->getString());
      }
    }
    return shown;
  }
};

TEST_F(GuildTopSceneTest, EachActionOnAnotherGuildsPageSendsItsRequestAndItsAnswerReopensTheGuildTop) {
  // Each state number follows from the flags of its page. "withdraw" has an application, which
  // gives 1; "refuse" is invited to a full guild, 2; an open guild without an invitation gives 5,
  // or 7 with auto-approve; invited with auto-approve gives 6. Applying and joining use the same
  // request, and only the answer's wording differs. Refusing is the one action that names the
  // guild under targetGuildId; the others take the default key.
  const struct {
    const char* name;
    std::string top;
    int state;
    const char* button;
    int request;
    const char* answer;
    const char* key = "guildId";
  } cases[] = {
    { "apply", otherGuild(false, false, false, false), 5, "ccbButtonNeutral_", GuildWork::kApplicationRequest,
      "加入申請しました。" },
    { "join", otherGuild(false, false, false, true), 7, "ccbButtonNeutral_", GuildWork::kApplicationRequest,
      "加入しました。" },
    { "withdraw", otherGuild(false, true, false, false), 1, "ccbButtonNeutral_", GuildWork::kApplicationDelete,
      "加入申請を取り消しました。" },
    { "refuse", otherGuild(true, false, true, false), 2, "ccbButtonNeutral_", GuildWork::kInviteRefuse,
      "勧誘を断りました", "targetGuildId" },
    { "invited, join", otherGuild(true, false, false, true), 6, "ccbButtonRight_", GuildWork::kApplicationRequest,
      "加入しました。" },
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts with a new manager and an empty log. Without that, guild data from one
    // case would reach the next, and the exact request counts below would include earlier rounds.
    GuildManager::releaseManager();
    m_server.clearLog();
    CCBSceneGuildTop* screen = openOther(c.top);
    ASSERT_NE(nullptr, screen);
    EXPECT_FALSE(screen->isOwnGuildView());
    EXPECT_EQ("other", screen->getShownGuildId());
    ASSERT_NE(nullptr, screen->getTopCard());
    EXPECT_EQ(c.state, screen->getTopCard()->getState());
    EXPECT_NE(nullptr, screen->getEquipmentCell());
    // Has to be set before the popup is answered, because that answer sends the request.
    m_server.setReply(pathOf(c.request), LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"other\"}")));
    m_finger.tap(screen->getTopCard()->getButton(c.button));
    testsupport::advanceSeconds(0.5f);
    nextRequest();
    // The tap alone only opens the question; the positive button is what sends the request.
    answerPopup(topPopup(), PopupMasterTypes::kPositive);
    pump(2);
    ASSERT_EQ(1u, m_server.sendCount(pathOf(c.request)));
    EXPECT_EQ("other", apitest::textOf(bodyOf(pathOf(c.request)), c.key));
    CCBPartsPopupMaster* answer = topPopup();
    EXPECT_EQ(c.answer, popupText(answer));
    // Taken before the answer popup is closed, so that the request caused by closing it can be
    // told apart. The count also serves as the zero-based index of that next request: with one
    // sent so far, index 1 is the new one.
    const size_t tops = m_server.sendCount(pathOf(GuildWork::kTopGet));
    nextRequest();
    answerPopup(answer, PopupMasterTypes::kNeutral);
    pump(2);
    ASSERT_EQ(tops + 1, m_server.sendCount(pathOf(GuildWork::kTopGet)));
    // The first page was asked for "other"; the reopened one names no guild.
    EXPECT_EQ("", apitest::textOf(bodyOf(pathOf(GuildWork::kTopGet), tops), "guildId"));
    // The reopening does not pass through the recorded scene changes.
    EXPECT_TRUE(m_asked.empty());
  }
}

TEST_F(GuildTopSceneTest, ClosingTheErrorOfCode23715GoesHome) {
  CCBSceneGuildTop* screen = openOther(otherGuild(false, false, false, false));
  ASSERT_NE(nullptr, screen);
  // The popup has to show the errorMessage of the reply itself, so the text here and the one
  // expected below must stay the same.
  m_server.setReply(pathOf(GuildWork::kApplicationRequest),
                    LoopbackReply::json(codeReply(23715, "\"errorMessage\":\"このサークルには加入できません\"")));
  m_finger.tap(screen->getTopCard()->getButton("ccbButtonNeutral_"));
  testsupport::advanceSeconds(0.5f);
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  pump(2);
  // The flag is already set while the error popup is still open. The request for the home scene is
  // checked after the popup is closed.
  EXPECT_TRUE(screen->goesHome());
  CCBPartsPopupMaster* error = topPopup();
  EXPECT_EQ("このサークルには加入できません", popupText(error));
  answerPopup(error, PopupMasterTypes::kNeutral);
  EXPECT_EQ((std::vector<int> { kHome }), m_asked);
}

TEST_F(GuildTopSceneTest, ThePowerRankingIsCollectedFromMemberPagesUntilEveryMemberIsIn) {
  // Both cases begin with 20 of 25 members, so a second request at offset 20 must follow. In the
  // first case it completes the guild, and in the second it brings nothing and the ranking is
  // built from the 20 already in. The list shows ten rows either way, because that is one page of
  // it.
  const struct {
    const char* name;
    std::vector<std::string> pages;
    std::vector<double> offsets;
    size_t shown;
    const char* strongest;
  } cases[] = {
    { "25 in pages of 20", { members(1, 20, 25), members(21, 5, 25) }, { 0, 20 }, 10, "Lv.1 m25" },
    { "an empty page stops", { members(1, 20, 25), members(21, 0, 25) }, { 0, 20 }, 10, "Lv.1 m20" },
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuildManager::releaseManager();
    m_server.clearLog();
    // Queued instead of set, because successive requests to the same path need different pages.
    for (const std::string& page : c.pages) m_server.queueReply(pathOf(GuildWork::kMember), LoopbackReply::json(okReply(page)));
    CCBSceneGuildTop* screen = openOwn();
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(screen->isOwnGuildView());
    ASSERT_NE(nullptr, screen->getBottomPane());
    // Opening the own page asks for the activity history once, before any tab is touched.
    EXPECT_EQ(1u, m_server.sendCount(pathOf(GuildWork::kMembersHistory)));
    nextRequest();
    // The ranking is behind the second tab, and tapping it starts the collection.
    m_finger.tap(screen->getBottomPane()->getTabs()->getTabButton(CCBPartsThreeTabs::kTabSecond));
    // Four rounds for two expected requests: the spare ones give a surplus request the chance to
    // be sent, and the exact count below would then fail.
    for (int round = 0; round < 4; ++round) {
      nextRequest();
      pump();
    }
    ASSERT_EQ(c.offsets.size(), m_server.sendCount(pathOf(GuildWork::kMember)));
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      // The first request starts at 0 and the second at the number of members already received.
      EXPECT_EQ(c.offsets[i], apitest::numberOf(bodyOf(pathOf(GuildWork::kMember), i), "offset")) << i;
    }
    const std::vector<std::string> shown = ranks(screen);
    ASSERT_EQ(c.shown, shown.size());
    // m25 arrives on the second page and still has to come first, so the sort covers all collected
    // members and not each page by itself.
    EXPECT_EQ(c.strongest, shown.front());
  }
}

TEST_F(GuildTopSceneTest, BackToTheProfileHandsItsUserBackAndLeavingResetsTheHandOver) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The viewed user is 77 and the current profile user 5. The two differ so that finding 77 at the
  // end proves the way back wrote it.
  data->setGuildTopViewUserId(77);
  data->setGuildTopReturnSceneId(1003);
  data->setMyDataUserId(5);
  m_server.setReply(pathOf(GuildWork::kTopGet), LoopbackReply::json(okReply(otherGuild(false, false, false, false))));
  GuildManager::sharedManager()->setGuildId("other");
  auto* screen = open<CCBSceneGuildTop>(kGuildTop, 1003);
  pump(2);
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, screen->getInnerHeader());
  EXPECT_TRUE(screen->getInnerHeader()->getBackButton()->isVisible());
  m_finger.tap(screen->getInnerHeader()->getBackButton());
  // Time for the tap to be handled and the screen to leave before the hand-over is checked.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ((std::vector<int> { 1003 }), m_asked);
  EXPECT_EQ(77, data->getMyDataUserId());
  // Going back consumes the viewed user, which returns to 0, but keeps the return scene at 1003.
  EXPECT_EQ(0, data->getGuildTopViewUserId());
  EXPECT_EQ(1003, data->getGuildTopReturnSceneId());

  // Leaving the own guild's page otherwise forgets the scene before the profile, and the
  // own page offers no back button.
  data->setGuildTopReturnSceneId(1003);
  CCBSceneGuildTop* own = openOwn();
  ASSERT_NE(nullptr, own);
  EXPECT_FALSE(own->getInnerHeader()->getBackButton()->isVisible());
  ASSERT_NE(nullptr, own->getInvestButton());
  // The cast converts the scene to its delegate base, so the comparison is made on the pointer
  // that the button holds.
  EXPECT_EQ(static_cast<CCBPartsGuildInvestButtonDelegate*>(own), own->getInvestButton()->getDelegate());
  // The handler is called directly with a fresh button that has only the tag set, so the tag alone
  // has to be enough to choose the invest screen.
  CCControlButton* invest = CCControlButton::create();
  invest->setTag(CCBSceneGuildTop::kInvestButtonTag);
  // The 1003 from the way back is still recorded and would break the exact comparison below.
  m_asked.clear();
  own->buttonClicked(invest);
  EXPECT_EQ((std::vector<int> { CCBSceneGuildTop::kSceneIdInvest }), m_asked);
  testsupport::advanceSeconds(1.0f);
  // -1 means no return scene. Leaving for the invest screen resets it, unlike the back button
  // above, which keeps 1003.
  EXPECT_EQ(-1, data->getGuildTopReturnSceneId());
}

}  // namespace
