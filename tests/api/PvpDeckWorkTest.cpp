// @file The PvP deck work object over loopback: the active deck's leaders, the deck save, the card requests and their answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/UserRowStore.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserMoney.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "platform/FeatureServices.h"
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

// Records the card requests' answers by name.
struct CardAnswers : Work::WorkResponseDelegate {
  std::vector<std::string> calls;
  void ApiConnectResponse() override { calls.push_back("done"); }
  void ApiConnectResponseWithError(CCDictionary*) override { calls.push_back("error"); }
  void ApiConnectFailed() override { calls.push_back("failed"); }
  void ApiConnectRetryError() override { calls.push_back("retry"); }
};

struct DeckSaved : Work::PvpDeckWorkDelegate {
  std::vector<std::string> calls;
  void onApiCallback() override { calls.push_back("saved"); }
  void onErrorApiCallback(CCDictionary*) override { calls.push_back("error"); }
  void onApiConnectFailed() override { calls.push_back("failed"); }
};

std::string json(CCObject* value) {
  if (auto* text = dynamic_cast<CCString*>(value)) return "\"" + std::string(text->getCString()) + "\"";
  auto* list = dynamic_cast<CCArray*>(value);
  if (!list) return apitest::kindOf(value);
  std::string out = "[";
  for (unsigned i = 0; i < list->count(); ++i) out += (i ? "," : "") + json(list->objectAtIndex(i));
  return out + "]";
}

TEST_F(PvpDeckWorkTest, TheDeckSaveSendsAllFiveDecksByGroupAndTheAnswerOverwritesOnlyCachedDecks) {
  testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "1" }, { "activeFlg", "1" }, { "name", "A" } });
  testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "2" }, { "activeFlg", "0" }, { "name", "B" } });
  deckCard(1, 1, 1, 1, "uc-1");
  deckCard(1, 2, 1, 1, "uc-2");
  deckCard(1, 0, 0, 2, "uc-3");
  std::string decks;
  for (int i = 0; i < 5; ++i) {
    decks += std::string(i ? "," : "") + "{\"name\":\"新" + std::to_string(i) +
             "\",\"activeFlg\":" + (i == 1 ? "true" : "false") +
             ",\"mainUserCardIdList\":[[\"uc-2\"],[\"uc-1\"]],\"subUserCardIdList\":[]}";
  }
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate),
                    LoopbackReply::json(okReply("\"useType\":1,\"deckList\":[" + decks + "]")));
  DeckSaved saved;
  m_work.ApiRequest(&saved);
  for (int round = 0; round < 400 && saved.calls.empty(); ++round) pump();
  ASSERT_EQ(std::vector<std::string>{ "saved" }, saved.calls);

  CCDictionary* body = bodyOf(pathOf(Work::PvpDeckWork::kApiDeckUpdate));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(1.0, apitest::numberOf(body, "useType"));
  auto* list = dynamic_cast<CCArray*>(body->objectForKey("deckList"));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(5u, list->count());
  auto* first = dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
  auto* second = dynamic_cast<CCDictionary*>(list->objectAtIndex(1));
  EXPECT_EQ("true", apitest::textOf(first, "activeFlg"));
  EXPECT_EQ("false", apitest::textOf(second, "activeFlg"));
  EXPECT_EQ("[[\"uc-1\"],[\"uc-2\"]]", json(first->objectForKey("mainUserCardIdList")));
  EXPECT_EQ("[\"uc-3\"]", json(first->objectForKey("subUserCardIdList")));
  EXPECT_EQ("[[],[]]", json(first->objectForKey("supportUserCardIdList"))) << "two groups without support cards";
  EXPECT_EQ("[]", json(second->objectForKey("mainUserCardIdList")));

  const std::vector<IUserDeck> cached = Data::DeckDataWork().getIUserDeckListAll();
  ASSERT_EQ(2u, cached.size()) << "no deck is added";
  EXPECT_STREQ("新0", cached[0].name);
  EXPECT_EQ(0, cached[0].activeFlg);
  EXPECT_EQ((std::vector<std::string>{ "uc-2", "uc-1" }), cached[0].mainUserCardIds);
  EXPECT_EQ(1, cached[1].activeFlg);
}

TEST_F(PvpDeckWorkTest, CardRequestBodiesCarryItemsAsTextsAndTheLimitBreakTargetOnlyWhenNamed) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  CardAnswers answers;
  m_work.ApiRequestEnhanceItem("uc-1", { { 3, 2 } }, &answers);
  for (int round = 0; round < 400 && answers.calls.empty(); ++round) pump();
  CCDictionary* enhance = bodyOf(pathOf(Work::PvpDeckWork::kApiCardEnhance));
  ASSERT_NE(nullptr, enhance);
  EXPECT_EQ("[]", json(enhance->objectForKey("materialUserCardIdList")));
  auto* items = dynamic_cast<CCArray*>(enhance->objectForKey("materialUserItemList"));
  ASSERT_TRUE(items && items->count() == 1);
  auto* item = dynamic_cast<CCDictionary*>(items->objectAtIndex(0));
  EXPECT_EQ("3", apitest::textOf(item, "itemId"));
  EXPECT_EQ("2", apitest::textOf(item, "count"));
  EXPECT_EQ("string", apitest::kindOf(item->objectForKey("count")));
  EXPECT_TRUE(m_work.isEnhanceAnswered());

  answers.calls.clear();
  m_work.ApiRequestLimitBreakCard("uc-1", { "uc-2" }, 0, &answers);
  for (int round = 0; round < 400 && answers.calls.empty(); ++round) pump();
  answers.calls.clear();
  m_work.ApiRequestLimitBreakCard("uc-1", { "uc-2" }, 55, &answers);
  for (int round = 0; round < 400 && answers.calls.empty(); ++round) pump();
  EXPECT_EQ("absent", apitest::kindOf(bodyOf(pathOf(Work::PvpDeckWork::kApiCardLimitBreak), 0)->objectForKey("limitBreakCardId")));
  EXPECT_EQ(55.0, apitest::numberOf(bodyOf(pathOf(Work::PvpDeckWork::kApiCardLimitBreak), 1), "limitBreakCardId"));
}

TEST_F(PvpDeckWorkTest, APowerUpAnswerUpdatesTheCardKeepingItsCostAndErasesTheMaterials) {
  testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "1" }, { "activeFlg", "1" } });
  deckCard(1, 1, 1, 1, "uc-2");
  deckCard(1, 0, 0, 2, "uc-3");  // the material sits in the back
  IUserCard before;
  Data::CardDataWork().getIUserCard(&before, "uc-1");
  before.cost = 7;
  Data::CardDataWork().setIUserCard(before);
  IUserMoney money = Work::UserRowStore::cachedMoney();
  money.coin = 500;
  money.exchangeTicket = 9;
  Work::UserRowStore::storeMoney(money);
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiCardEnhance),
                    LoopbackReply::json(okReply("\"userCard\":{\"userCardId\":\"uc-1\",\"userId\":501,\"cardId\":40,"
                                                "\"level\":9,\"offense\":300},\"usedUserCardIdList\":[\"uc-3\"],"
                                                "\"beforeCoin\":500,\"afterCoin\":120,\"beforeExchangeTicket\":9,"
                                                "\"afterExchangeTicket\":4")));
  CardAnswers answers;
  m_work.ApiRequestEnhanceCard("uc-1", { "uc-3" }, &answers);
  for (int round = 0; round < 400 && answers.calls.empty(); ++round) pump();
  ASSERT_EQ(std::vector<std::string>{ "done" }, answers.calls);
  IUserCard after;
  ASSERT_TRUE(Data::CardDataWork().getIUserCard(&after, "uc-1"));
  EXPECT_EQ(9, after.level);
  EXPECT_EQ(300, after.offense);
  EXPECT_EQ(7, after.cost) << "the cost is kept";
  EXPECT_FALSE(Data::CardDataWork().getIUserCard(&after, "uc-3")) << "the material is erased";
  EXPECT_EQ(120, Work::UserRowStore::cachedMoney().coin);
  EXPECT_EQ(4, Work::UserRowStore::cachedMoney().exchangeTicket);
  std::vector<std::string> deckCards;
  for (const IUserDeckCard& row : Data::DeckDataWork().getIUserDeckCardListAll()) deckCards.emplace_back(row.userCardId);
  EXPECT_EQ(std::vector<std::string>{ "uc-2" }, deckCards) << "the material's deck row is repaired away";
  EXPECT_TRUE(m_work.isEnhanceAnswered());
  EXPECT_EQ(120, m_work.getEnhanceParam().afterCoin);
}

// Error answers of the card requests: a maintenance calls back without a popup, a forced update
// does neither, any other error shows the server's message and calls back.
TEST_F(PvpDeckWorkTest, ErrorAnswersShowThePopupOnlyOutsideMaintenanceAndUpdate) {
  struct Case {
    const char* name;
    std::string reply;
    std::vector<std::string> calls;
    std::vector<std::string> popups;
  };
  const Case cases[] = {
    { "maintenance", codeReply(10000, "\"maintenance\":{\"message\":\"m\"}"), { "error" }, {} },
    { "update", codeReply(10001, "\"update\":{\"message\":\"u\"}"), {}, {} },
    { "plain error", codeReply(1, "\"errorMessage\":\"売却できません\""), { "error" }, { "閉じる|売却できません" } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> popups;
    const auto saved = FeatureServices::get().singleButtonPopup;
    FeatureServices::get().singleButtonPopup = [&popups](const std::string& button, const std::string& message,
                                                         const std::string&) -> CCNode* {
      popups.push_back(button + "|" + message);
      return nullptr;
    };
    CardAnswers answers;
    Work::PvpDeckWork work;
    m_server.setReply(pathOf(Work::PvpDeckWork::kApiCardSell), LoopbackReply::json(c.reply));
    work.ApiRequestSell({ "uc-2" }, &answers);
    for (int round = 0; round < 100 && answers.calls.empty(); ++round) pump();
    FeatureServices::get().singleButtonPopup = saved;
    EXPECT_EQ(c.calls, answers.calls);
    EXPECT_EQ(c.popups, popups);
    IUserCard card;
    EXPECT_TRUE(Data::CardDataWork().getIUserCard(&card, "uc-2")) << "nothing is sold";
  }
}

}  // namespace
