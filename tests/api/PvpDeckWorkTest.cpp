// @file The PvP deck work object: the active deck's leaders and the card protection request over loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

struct Heard : Work::PvpDeckWorkDelegate {
  std::vector<std::string> calls;
  std::vector<Work::UserCard> cards;
  void ApiCallBackCardProtect(std::vector<Work::UserCard> updated) override {
    calls.push_back("protected");
    cards = updated;
  }
  void ApiCallBackErrorCardProtect() override { calls.push_back("refused"); }
  void onErrorApiCallback(CCDictionary*) override { calls.push_back("error"); }
};

class PvpDeckWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(150);  // the story scene: requests go out without the data-version gate
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserDeckCard>();
    testsupport::insertMaster("IUserCard", { { "userCardId", "uc-1" }, { "userId", "501" }, { "cardId", "40" }, { "protectionFlg", "0" } });
    testsupport::insertMaster("IUserCard", { { "userCardId", "uc-2" }, { "cardId", "41" } });
    testsupport::insertMaster("IUserCard", { { "userCardId", "uc-3" }, { "cardId", "42" } });
    IUserCard card;
    Data::CardDataWork().getIUserCard(&card, "uc-1");  // the cache reads the table now
  }
  bool heard() {
    for (int round = 0; round < 400 && m_heard.calls.empty(); ++round) pump();
    return !m_heard.calls.empty();
  }
  static int protection(const char* userCardId) {
    IUserCard card;
    return Data::CardDataWork().getIUserCard(&card, userCardId) ? card.protectionFlg : -1;
  }
  void deckCard(int deckNo, int dispNo, int lineNo, int formation, const char* userCardId) {
    testsupport::insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                                                 { "dispNo", std::to_string(dispNo) }, { "lineNo", std::to_string(lineNo) },
                                                 { "formationType", std::to_string(formation) }, { "userCardId", userCardId } });
  }

  Heard m_heard;
  Work::PvpDeckWork m_work;
};

TEST_F(PvpDeckWorkTest, TheLeadersAreTheFirstPositionsOfTheActiveDeckByGroup) {
  testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "1" }, { "activeFlg", "0" } });
  testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "2" }, { "activeFlg", "1" } });
  deckCard(1, 1, 1, 1, "uc-1");  // another deck's leader
  deckCard(2, 2, 1, 1, "uc-3");
  deckCard(2, 1, 2, 1, "uc-1");  // a member, not a leader
  deckCard(2, 1, 1, 1, "uc-2");
  std::vector<std::string> ids;
  for (const IUserCard& card : Work::PvpDeckWork::getLeaderCardListInActiveDeck()) ids.push_back(card.userCardId);
  EXPECT_EQ((std::vector<std::string>{ "uc-2", "uc-3" }), ids);
}

TEST_F(PvpDeckWorkTest, AProtectionAnswerUpdatesTheCachedCardsAndARefusalLeavesThem) {
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiProtectCard),
                    LoopbackReply::json(okReply("\"userCardList\":[{\"userCardId\":\"uc-1\",\"userId\":501,\"cardId\":40,\"protectionFlg\":1}]")));
  m_work.ApiRequestProtectCard({ { "uc-1", true }, { "uc-2", false } }, &m_heard);
  ASSERT_TRUE(heard());
  EXPECT_EQ(std::vector<std::string>{ "protected" }, m_heard.calls);
  ASSERT_EQ(1u, m_heard.cards.size());
  EXPECT_EQ(1, m_heard.cards[0].protectionFlg);
  EXPECT_EQ(1, protection("uc-1"));
  CCDictionary* body = bodyOf(pathOf(Work::PvpDeckWork::kApiProtectCard));
  auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey("targetUserCardList")) : nullptr;
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2u, list->count());
  auto* second = dynamic_cast<CCDictionary*>(list->objectAtIndex(1));
  EXPECT_EQ("uc-2", apitest::textOf(second, "userCardId"));
  EXPECT_EQ("bool", apitest::kindOf(second->objectForKey("protectionFlg")));

  m_heard.calls.clear();
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiProtectCard),
                    LoopbackReply::json(codeReply(20701, "\"userCardList\":[{\"userCardId\":\"uc-1\",\"protectionFlg\":0}]")));
  m_work.ApiRequestProtectCard({ { "uc-1", false } }, &m_heard);
  ASSERT_TRUE(heard());
  EXPECT_EQ(std::vector<std::string>{ "refused" }, m_heard.calls);
  EXPECT_EQ(1, protection("uc-1")) << "the cache is not touched";
}

}  // namespace
