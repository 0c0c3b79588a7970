// @file The player service's profile side over loopback: another player's profile, the badges, and the strength rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/MyUserWorkCallBack.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCDictionary.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/api/WorkAnswers.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::MyUserWork;

// Drives the player service against a loopback server and checks the data it keeps and the
// strength it computes. Profile answers are reported to a delegate and badge answers to two method
// callbacks, and both leave a list of event names that shows their order and number. The tests
// read the results back through the service's getters, whose last flag picks the own player's
// cache or the last fetched other player. The strength rules are also tested on their own, without
// server or tables.
struct BadgeAnswers : Work::MyUserWorkCallBack {
  std::vector<std::string> events;
  void got() { events.push_back("get"); }
  void put() { events.push_back("put"); }
};

class ProfileWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    // The base set-up comes before the tables are created and the callbacks registered.
    apitest::ApiTest::SetUp();
    profiletest::createProfileTables();
    // The service keeps a pointer to m_badges, so the recorder has to live as long as requests can
    // be answered.
    m_work.SetBadgeGetCallback(&m_badges, Work::myuserwork_selector(&BadgeAnswers::got));
    m_work.SetBadgePutCallback(&m_badges, Work::myuserwork_selector(&BadgeAnswers::put));
  }
  // Lets the answer arrive; the data versions the answer announces are forgotten.
  void answer() {
    pump();
    // Otherwise the versions an answer announces would stay marked for download and affect what
    // follows.
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  void fetch(const std::string& reply, int userId = 777) {
    // The reply has to be in place before the request goes out; answer() then delivers it.
    m_server.setReply(pathOf(MyUserWork::kApiUserData), LoopbackReply::gzip(reply));
    m_work.ApiRequestUserData(userId, &m_answers);
    answer();
  }

  apitest::WorkAnswers m_answers;
  BadgeAnswers m_badges;
  // Declared last and so destroyed first, before the two recorders it holds pointers to.
  MyUserWork m_work;
};

TEST(ProfileStrengthTest, SubLineCardsAreWeightedOneByOneAndTheRoomTotalIsSplit) {
  const std::vector<MyUserWork::CardPower> mainCards = { { 1000, 500, 10 }, { 200, 300, 5 } };
  const std::vector<MyUserWork::CardPower> subCards = { { 101, 50, 3 }, { 99, 51, 4 } };
  // The arguments after the card lists are the room total 5, the sub-line weight 0.8 and the deck
  // cost limit 60.
  const Work::MyUserDataCenter center = MyUserWork::computeStrength(mainCards, subCards, 5, 0.8, 60);
  EXPECT_EQ(1200, center.mainOffence);
  EXPECT_EQ(800, center.mainDefence);
  // 101 * 0.8 = 80.8 is cut to 80 and 99 * 0.8 = 79.2 to 79. Weighting the sum of 200 would give
  // 160, one more.
  EXPECT_EQ(80 + 79, center.subOffence);
  EXPECT_EQ(40 + 40, center.subDefence);
  // An odd room total gives its extra point to offence: 5 becomes 3 and 2.
  EXPECT_EQ(3, center.roomOffenceBonus);
  EXPECT_EQ(2, center.roomDefenceBonus);
  EXPECT_EQ(22, center.deckCost);
  EXPECT_EQ(60, center.deckCostLimit);
  EXPECT_EQ(1200 + 159 + 3, center.offenceTotal());
  EXPECT_EQ(800 + 80 + 2, center.defenceTotal());
  EXPECT_EQ(center.offenceTotal() + center.defenceTotal(), center.total());

  // No main cards, a weight of 0.5 and an even room total: 50.5 and 49.5 are cut to 50 and 49, and
  // 4 is split evenly.
  const Work::MyUserDataCenter half = MyUserWork::computeStrength({}, subCards, 4, 0.5, 0);
  EXPECT_EQ(50 + 49, half.subOffence);
  EXPECT_EQ(2, half.roomOffenceBonus);
  EXPECT_EQ(2, half.roomDefenceBonus);
}

TEST_F(ProfileWorkTest, TheOwnStrengthComesFromTheActiveDeckAndTheConfiguredCoefficient) {
  profiletest::storeOwnProfile();
  Work::MyUserDataCenter center;
  // The second argument picks the deck, 1 for offence and 2 for defence; false asks for the own
  // player. No coefficient is configured yet, and the weight used is 0.8.
  m_work.getUserDataCenter(&center, 1, false);
  EXPECT_EQ(1200, center.mainOffence);
  EXPECT_EQ(80 + 79, center.subOffence);
  EXPECT_EQ(22, center.deckCost);
  EXPECT_EQ(80, center.deckCostLimit);

  MConfig coefficient {};
  std::snprintf(coefficient.configKeyType, sizeof coefficient.configKeyType, "%s", "SUB_USER_CARD_COEFFICIENT");
  // The coefficient is stored as text and has to be parsed. The next call uses it at once, without
  // a reload.
  std::snprintf(coefficient.value, sizeof coefficient.value, "%s", "0.5");
  Data::CommonDataWork::setMConfig(coefficient);
  m_work.getUserDataCenter(&center, 1, false);
  EXPECT_EQ(50 + 49, center.subOffence);

  // The fixture stores a single deck with useType 1, so asking for 2 finds none and the result is
  // reset to zero, not left at the earlier values.
  m_work.getUserDataCenter(&center, 2, false);
  EXPECT_EQ(0, center.total()) << "no active defence deck";
}

TEST_F(ProfileWorkTest, AnotherPlayersProfileIsKeptWithItsGuildAndLikeState) {
  fetch(okReply(profiletest::otherProfileMembers(true, 1)));
  ASSERT_EQ(std::vector<std::string>{ "response" }, m_answers.events);
  CCDictionary* body = bodyOf(pathOf(MyUserWork::kApiUserData));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ("777", apitest::textOf(body, "targetUserId"));

  const Work::OtherUserData& data = m_work.getOtherUserData();
  EXPECT_TRUE(data.inGuild);
  EXPECT_EQ("G-9", data.guildId);
  EXPECT_EQ("魔法研究会", data.guildName);
  EXPECT_EQ(1, data.todayLikeFlg);

  Work::MyUserDataTop top;
  m_work.getUserDataTop(&top, true);
  EXPECT_EQ("ライバル", top.name);
  EXPECT_EQ(33, top.level);
  EXPECT_EQ(777, top.userId);
  EXPECT_EQ(1001, top.cardId);
  EXPECT_TRUE(top.rookie);
  Work::MyUserDataCenter center;
  m_work.getUserDataCenter(&center, 1, true);
  EXPECT_EQ(1000, center.mainOffence);
  // The back line of 100 arrives unweighted and is multiplied by 0.8 here, as for the own deck.
  EXPECT_EQ(80, center.subOffence);
  EXPECT_EQ(3, center.roomOffenceBonus);
  EXPECT_EQ(2, center.roomDefenceBonus);
  Work::MyUserDataFooter footer;
  m_work.getUserDataFooter(&footer, true);
  EXPECT_EQ("よろしく", footer.comment);
  EXPECT_EQ(12, footer.cardKindCount);
  EXPECT_EQ(4, footer.finalMaxBelovedKindCount);
  EXPECT_EQ(0, footer.badgeId);

  // A second answer without guild members must replace the first; a guild left over from it would
  // show the wrong state. The absent invitation member reads as -1, not 0.
  fetch(okReply(profiletest::otherProfileMembers(false, -1)));
  EXPECT_FALSE(m_work.getOtherUserData().inGuild);
  EXPECT_EQ(-1, m_work.getOtherUserData().isGuildInvited);
}

TEST_F(ProfileWorkTest, AFailedFetchReachesTheDelegateOnceWithoutRetry) {
  fetch(codeReply(22000, "\"message\":\"見つかりません\""));
  fetch("not json");
  // An answer with an error code ends as "error", one that cannot be parsed as "failed". Each
  // gives a single event, and the two sends counted below show that neither was repeated.
  EXPECT_EQ((std::vector<std::string>{ "error", "failed" }), m_answers.events);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(MyUserWork::kApiUserData)));
}

TEST_F(ProfileWorkTest, BadgesAreCachedAndThePutBadgeBecomesTheProfiles) {
  // Supplies the two badge master rows and card 3001, which carries badge 3; the badge list is
  // joined with both.
  profiletest::storeOwnProfile();
  m_server.setReply(pathOf(MyUserWork::kApiBadgeGet),
                    LoopbackReply::gzip(okReply(profiletest::badgeListMembers({ 3, 5 }))));
  m_work.ApiRequestBadgeGet();
  answer();
  EXPECT_EQ(std::vector<std::string>{ "get" }, m_badges.events);
  const std::vector<MyUserWork::MyUserDataBadge> badges = MyUserWork::getUserDataBadge();
  ASSERT_EQ(2u, badges.size());
  EXPECT_EQ("badge_3.png", badges[0].imagePath);
  EXPECT_EQ(2, badges[0].cardAttribute) << "the card carrying badge 3";
  EXPECT_EQ(31, badges[0].cardRarity);
  // No card carries badge 5, so its attribute stays 0 while the badge itself is still listed.
  EXPECT_EQ(0, badges[1].cardAttribute);

  m_server.setReply(pathOf(MyUserWork::kApiBadgePut), LoopbackReply::gzip(okReply()));
  m_work.ApiRequestBadgePut(5);
  answer();
  EXPECT_EQ(5, MyUserWork::getBadgeId());
  // Badge 0 takes the badge off. It is sent to the server like any other id, as the body of the
  // second request shows.
  m_work.ApiRequestBadgePut(0);
  answer();
  EXPECT_EQ(0, MyUserWork::getBadgeId());
  EXPECT_EQ((std::vector<std::string>{ "get", "put", "put" }), m_badges.events);
  EXPECT_EQ(0, numberOf(bodyOf(pathOf(MyUserWork::kApiBadgePut), 1), "badgeId"));
}

}  // namespace
