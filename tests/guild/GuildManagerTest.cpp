// @file The guild manager: search conditions, role answers, the jump to a guild's top page, and the seams that reach it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/scene/guild/GuildFeature.h"
#include "libs/webview/WebViewUtil.h"
#include "tests/guild/GuildTestKit.h"

namespace {

using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;
using Work::GuildWork;

// Tests the shared GuildManager, which keeps the search conditions, the player's guild record and
// the values handed over to other scenes. A call for the own guild's top asks the server first,
// and the answer picks scene 12000 or 12001; another guild's id is stored and opens 12000 without
// a request. Until a top answer has arrived, the questions about role and free places are answered
// from the local guild row. The last test enters the same manager through the scene change, the
// web view bridge and the notice popup's hooks.
constexpr const char* kMasterOfG1 =
    "\"guild\":{\"guildId\":\"g-1\",\"memberCount\":4,\"maxMemberCount\":10},\"guildRoleId\":11,\"ownGuildId\":\"g-1\"";

// Answers carry only a role id, so the ids need rows that give their type: guildRoleId 11 in
// kMasterOfG1 counts as master through the first row added here.
class GuildManagerTest : public guildtest::GuildTest {
 protected:
  void SetUp() override {
    guildtest::GuildTest::SetUp();
    addRole(11, GuildWork::kRoleTypeMaster);
    addRole(12, GuildWork::kRoleTypeSubMaster);
    addRole(13, GuildWork::kRoleTypeMember);
  }
  static GuildManager* manager() { return GuildManager::sharedManager(); }
  size_t topRequests() const { return m_server.sendCount(pathOf(GuildWork::kTopGet)); }
};

TEST_F(GuildManagerTest, SearchConditionsStartAfreshSoTheKindIsSetAfterThem) {
  // Set first on purpose: setSearchParams puts the kind back to none, so a caller who sets the
  // kind before the conditions loses it.
  manager()->setGuildRequestType(Work::kGuildRequestRecommend);
  // Of the numbers, the third is the offset and the last the average strength, as the checks below
  // show.
  manager()->setSearchParams("a", 3, 1, 20, 50);
  const TGuildSearchParam search = manager()->getSearchParams();
  EXPECT_EQ(Work::kGuildRequestNone, search.requestType);
  EXPECT_EQ("a", search.name);
  EXPECT_EQ(20, search.offset);
  EXPECT_EQ(50, search.avgStrength);
}

TEST_F(GuildManagerTest, WithoutAGuildTheRoleAnswersAreEmpty) {
  EXPECT_FALSE(manager()->isMaster());
  EXPECT_FALSE(manager()->isMasterOrSubMaster());
  EXPECT_EQ(0, manager()->getRemainingPersons());
  EXPECT_EQ("", manager()->getMyGuildId());

  // Before any top answer the local row tells: its owner is the player (501).
  storeLocalGuild("g-1", 501, 3, 10);
  EXPECT_TRUE(manager()->isMaster());
  // 10 places less 3 members leaves 7.
  EXPECT_EQ(7, manager()->getRemainingPersons());
  EXPECT_EQ("g-1", manager()->getMyGuildId());
  // The same guild now belongs to user 9, so player 501 is no longer its master.
  storeLocalGuild("g-1", 9);
  EXPECT_FALSE(manager()->isMaster());
}

TEST_F(GuildManagerTest, TheOwnGuildTopIsAskedForAndOpensTheTopOrTheEntrance) {
  const std::string top = pathOf(GuildWork::kTopGet);
  m_server.setReply(top, LoopbackReply::json(okReply(kMasterOfG1)));
  manager()->changeSceneGuildTop("");
  pump();
  ASSERT_EQ(1u, topRequests());
  // An empty id asks for the player's own guild, and the answer tells which one that is.
  EXPECT_EQ("", textOf(bodyOf(top), "guildId"));
  EXPECT_EQ(std::vector<int>{ 12000 }, m_directScenes);
  EXPECT_TRUE(manager()->isMaster());
  // Now taken from the answer: 10 places less 4 members.
  EXPECT_EQ(6, manager()->getRemainingPersons());
  EXPECT_EQ("g-1", GuildWork::getMyGuildIdByDb());

  // The own id behaves as an empty one; the answer now says the player has left.
  m_server.setReply(top, LoopbackReply::json(okReply()));
  nextRequest();
  manager()->changeSceneGuildTop("g-1");
  pump();
  ASSERT_EQ(2u, topRequests());
  EXPECT_EQ("", textOf(bodyOf(top, 1), "guildId"));
  EXPECT_EQ((std::vector<int>{ 12000, 12001 }), m_directScenes);
  // An answer without a guild also clears the role kept from the first one.
  EXPECT_FALSE(manager()->isMaster());

  // Another guild's top opens at once.
  manager()->changeSceneGuildTop("g-2");
  pump();
  // Counted after pump, so a request sent by mistake would have had time to arrive.
  EXPECT_EQ(2u, topRequests());
  EXPECT_EQ("g-2", manager()->getGuildId());
  EXPECT_EQ((std::vector<int>{ 12000, 12001, 12000 }), m_directScenes);
}

TEST_F(GuildManagerTest, AnApplicationAnswerTakesThePlayerInOnlyWhenItHoldsTheApplication) {
  Work::ApiGuildMemberApplicationRequest application;
  snprintf(application.guild.guildId, sizeof(application.guild.guildId), "%s", "g-5");
  application.guildRoleId = 13;
  manager()->setApiMyGuildParam(application);
  // isJoinApplication hasn't been set at this point, so the guild and role in the answer are
  // ignored: the id stays empty and the role stays -1.
  EXPECT_EQ(std::string(), manager()->getApiMyGuildParam().ownGuildId);
  EXPECT_EQ(-1, manager()->getApiMyGuildParam().guildRoleId);

  // 40 bytes of three-byte characters: whole characters within 31 bytes.
  std::string long_id;
  for (int i = 0; i < 13; ++i) long_id += "あ";
  long_id += "a";
  // 13 characters of three bytes and one single byte make 40, more than the 31 bytes that the id
  // may take.
  ASSERT_EQ(40u, long_id.size());
  snprintf(application.guild.guildId, sizeof(application.guild.guildId), "%s", long_id.c_str());
  application.isJoinApplication = true;
  manager()->setApiMyGuildParam(application);
  const Work::ApiGuildTopParam mine = manager()->getApiMyGuildParam();
  // Ten characters fill 30 bytes. An eleventh would end at byte 33, so it is left out whole
  // instead of being cut in the middle.
  EXPECT_EQ(30u, std::strlen(mine.ownGuildId));
  EXPECT_EQ(long_id.substr(0, 30), mine.ownGuildId);
  EXPECT_EQ(13, mine.guildRoleId);
}

TEST_F(GuildManagerTest, TheSceneRowTheBridgeAndTheNoticePopupReachTheManager) {
  // The feature and the scene rows are set up before changeScene, which has to reach the manager
  // and ask for the top once.
  GuildFeature::registerFeature();
  SceneConst::createInstance()->create();
  m_server.setReply(pathOf(GuildWork::kTopGet), LoopbackReply::json(okReply(kMasterOfG1)));
  SceneManager::getInstance()->changeScene(12000, false);
  pump();
  EXPECT_EQ(1u, topRequests());
  EXPECT_EQ(std::vector<int>{ 12000 }, m_directScenes);

  // The list repeats the scene id first and then gives the guild. g-2 isn't the player's own
  // guild, so the request count stays at 1.
  WebViewUtil::sceneChangeManager(12000, { "12000", "g-2" });
  pump();
  EXPECT_EQ(1u, topRequests());
  EXPECT_EQ("g-2", manager()->getGuildId());
  EXPECT_EQ((std::vector<int>{ 12000, 12000 }), m_directScenes);

  // After the scene id come the grade, 3, and then the area, 2. Both can be read as soon as the
  // call returns, without pump.
  WebViewUtil::sceneChangeManager(16009, { "16009", "3", "2" });
  EXPECT_EQ(3, manager()->getAreaEntryGradeId());
  EXPECT_EQ(2, manager()->getAreaEntryAreaId());

  CCBPartsPopupNotice::hooks().setGuildRequestType(16);
  EXPECT_EQ(Work::kGuildRequestInvite, manager()->getSearchParams().requestType);
  // Cleared first, so that the true below can only come from the hook.
  manager()->setInvitationListFlag(false);
  CCBPartsPopupNotice::hooks().showGuildApplications();
  EXPECT_TRUE(manager()->getInvitationListFlag());
  // Pairs with createInstance above. The EXPECT checks in between don't leave the test, whereas a
  // failing ASSERT would skip this line.
  SceneConst::destroyInstance();
}

}  // namespace
