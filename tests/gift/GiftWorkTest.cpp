// @file The gift box's work object over loopback: pages, openings, the notices, failures and the receive rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/StringData.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/user/MUserData.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/GiftDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCDirector.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/api/WorkAnswers.h"
#include "tests/gift/GiftTestKit.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GiftWork;
using namespace gifttest;

// One work object and one record of answers serve a whole test. The events pile up over its
// requests, so the tests compare the full history and not just the last entry.
class GiftWorkTest : public gifttest::GiftTest {
 protected:
  // Asks from offset 0 without the continue flag, so the page replaces the box.
  void fetchFirst(const std::vector<std::string>& gifts, int total) {
    m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page(gifts, total)));
    m_work.ApiRequestUnreceivedAll(0, &m_answers);
    answer();
  }
  // Takes the members as raw JSON text. An empty text is a plain success without any lists.
  void open(const std::vector<IUserGift>& gifts, const std::string& members) {
    m_server.setReply(pathOf(kOpen), LoopbackReply::gzip(okReply(members)));
    m_work.ApiRequestOpen(gifts, &m_answers);
    answer();
  }
  apitest::WorkAnswers m_answers;
  GiftWork m_work;
};

TEST_F(GiftWorkTest, AFirstPageReplacesTheBoxAndAContinuedPageIsAppended) {
  // This row was never sent by the server. It has to be gone after the first page, which shows
  // that the page replaces the cache and does not merge into it.
  Data::GiftDataWork().setIUserGift(gift("stale", 10, 0, 100));
  fetchFirst({ giftJson("g1", 2, 300, 1), giftJson("g2", 10, 0, 500) }, 3);
  EXPECT_EQ(std::vector<std::string>{ "response" }, m_answers.events);
  EXPECT_EQ((std::vector<std::string>{ "g1", "g2" }), idsOf(m_work.getIUserGiftList()));
  EXPECT_EQ(3, m_work.getUnreceiveCount());
  EXPECT_EQ(GiftWork::kRequestUnopened, m_work.getRequestKind());
  CCDictionary* body = bodyOf(pathOf(kUnopened));
  EXPECT_EQ(0.0, numberOf(body, "offset"));
  EXPECT_EQ(1.0, numberOf(body, "giftTabGroupType"));

  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page({ giftJson("g3", 1, 7, 2) }, 3)));
  // The flag must be set before the request. Without it the page would replace the box and leave
  // only "g3". It holds for one answer and is false again afterwards, so the next fetch starts
  // over.
  m_work.setApiResultContinueFlg(true);
  m_work.ApiRequestUnreceivedCard(2, 4, nullptr);
  answer();
  EXPECT_EQ((std::vector<std::string>{ "g1", "g2", "g3" }), idsOf(m_work.getIUserGiftList()));
  EXPECT_FALSE(m_work.getApiResultContinueFlg());
  ASSERT_NE(nullptr, m_work.getIUserGiftArray());
  EXPECT_EQ(3u, m_work.getIUserGiftArray()->count());
  EXPECT_STREQ("g3", m_work.getIUserGiftId(2));
  // The box holds three rows, so index 3 is the first one past the end and gives null.
  EXPECT_EQ(nullptr, m_work.getIUserGiftId(3));
  CCDictionary* more = bodyOf(pathOf(kUnopened), 1);
  // The arguments of the call were 2 and 4: the offset is the number of gifts already in the box,
  // and the 4 goes out as the sort order. The tab group comes from the method, 3 here against 1
  // for the request for all gifts.
  EXPECT_EQ(2.0, numberOf(more, "offset"));
  EXPECT_EQ(3.0, numberOf(more, "giftTabGroupType"));
  EXPECT_EQ(4.0, numberOf(more, "giftSortOrderType"));
  EXPECT_EQ((std::vector<std::string>{ "response", "response" }), m_answers.events) << "the delegate stays";

  // The rows for the cells have key names of their own: giftType becomes giftDivision, count
  // becomes giftCount and description becomes comment. The creation date is cut to the minute and
  // the limit to the day. The user id is left out of unopened rows.
  auto* row = static_cast<CCDictionary*>(m_work.getIUserGiftArray()->objectAtIndex(2));
  EXPECT_EQ(1.0, numberOf(row, "giftDivision"));
  EXPECT_EQ(7.0, numberOf(row, "giftId"));
  EXPECT_EQ(2.0, numberOf(row, "giftCount"));
  EXPECT_EQ("gift g3", apitest::textOf(row, "comment"));
  EXPECT_EQ("2024/05/01 10:20", apitest::textOf(row, "createDate"));
  EXPECT_EQ("2024/06/01", apitest::textOf(row, "limitDate"));
  EXPECT_EQ("absent", apitest::kindOf(row->objectForKey("userId")));
}

TEST_F(GiftWorkTest, TheOpenedHistoryHasItsOwnListAndUserIds) {
  m_server.setReply(pathOf(kOpened), LoopbackReply::gzip(okReply(
      "\"openedCount\":9,\"openedUserGiftList\":[{\"giftId\":3,\"userId\":501,\"giftType\":1,\"count\":2,"
      "\"userGiftId\":\"o1\",\"insertDatetime\":\"2024-05-01T10:20:00\",\"description\":\"d\"}]")));
  m_work.ApiRequestReceived(0, &m_answers);
  answer();
  // Two different numbers: 9 is the server's total, 1 is how many rows this page brought.
  EXPECT_EQ(9, m_work.getReceivedCount());
  EXPECT_EQ(1, m_work.getGiftReceivedNum());
  ASSERT_NE(nullptr, m_work.getTUserGiftReceivedArray());
  auto* row = static_cast<CCDictionary*>(m_work.getTUserGiftReceivedArray()->objectAtIndex(0));
  // History rows keep the user id, unlike the unopened ones. The record has no limit date, and the
  // key is then missing from the row and not present with an empty text.
  EXPECT_EQ(501.0, numberOf(row, "userId"));
  EXPECT_EQ("absent", apitest::kindOf(row->objectForKey("limitDate")));
  EXPECT_EQ(0.0, numberOf(bodyOf(pathOf(kOpened)), "offset"));
}

TEST_F(GiftWorkTest, AGiftTheServerLeftUnopenedStaysInTheBox) {
  fetchFirst({ giftJson("a", 10, 0, 100), giftJson("b", 2, 300, 1), giftJson("c", 11, 0, 5) }, 5);
  // Two gifts are sent and "b" comes back as not opened, so only "a" counts as opened and the
  // total goes from 5 to 4. The 99 in the answer is there to show if the server's number were used
  // instead.
  open({ gift("a", 10, 0, 100), gift("b", 2, 300, 1) },
       "\"notOpenedUserGiftList\":[" + giftJson("b", 2, 300, 1) + "],\"unopenedCount\":99,"
       "\"unopenedUserGiftList\":[" + giftJson("b", 2, 300, 1) + "," + giftJson("c", 11, 0, 5) + "]");
  EXPECT_EQ((std::vector<std::string>{ "response", "response" }), m_answers.events);
  EXPECT_EQ(std::vector<std::string>{ "a" }, idsOf(m_work.getIUserGiftOpenList()));
  EXPECT_EQ(1u, m_work.getIUserGiftOpenArray()->count());
  EXPECT_EQ((std::vector<std::string>{ "b", "c" }), idsOf(m_work.getIUserGiftList()));
  EXPECT_EQ(4, m_work.getUnreceiveCount()) << "lowered by the opened gifts, not the answer's count";
}

TEST_F(GiftWorkTest, TheOpenBodyCarriesTheIdsInOrderAndTheSortOnlyForStudents) {
  struct Case {
    int group;
    int sort;
    double sentGroup;
    double sentSort;
  };
  const Case cases[] = { { 3, 2, 3, -12345 }, { 2, 2, 2, -12345 }, { 0, 0, -12345, -12345 } };
  size_t index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group);
    // The tab group and the sort are not arguments of the open request. The work object takes them
    // from this shared hand-over, so it has to be set before each opening.
    Data::GameDataManager::sharedManager()->setGiftListGameData({ c.group, c.sort });
    // The ids are deliberately not in alphabetical order, so a sorted list would fail the checks
    // below.
    open({ gift("z", 10, 0, 1), gift("a", 11, 0, 1) }, "");
    // The bodies of earlier rounds stay recorded, so the index moves on with each case to read the
    // one just sent.
    CCDictionary* body = bodyOf(pathOf(kOpen), index++);
    ASSERT_NE(nullptr, body);
    auto* ids = dynamic_cast<CCArray*>(body->objectForKey("userGiftIdList"));
    ASSERT_NE(nullptr, ids);
    ASSERT_EQ(2u, ids->count());
    EXPECT_STREQ("z", static_cast<CCString*>(ids->objectAtIndex(0))->getCString());
    EXPECT_STREQ("a", static_cast<CCString*>(ids->objectAtIndex(1))->getCString());
    EXPECT_EQ(c.sentGroup, numberOf(body, "giftTabGroupType"));
    if (c.group == 3) {
      EXPECT_EQ(2.0, numberOf(body, "giftSortOrderType"));
    } else {
      EXPECT_EQ(c.sentSort, numberOf(body, "giftSortOrderType"));
    }
  }
}

TEST_F(GiftWorkTest, TwoNewCardsWithNovelsGiveTheFirstOnesName) {
  // Card 301 gets no novel row, which makes it the one new card without an episode.
  for (int cardId : { 300, 302 }) {
    MCardEpisodeNovel novel {};
    novel.cardId = cardId;
    testsupport::insertRow(novel);
    MCardEvolution evolution {};
    evolution.cardId = cardId;
    std::snprintf(evolution.name, sizeof evolution.name, "student %d", cardId);
    testsupport::insertRow(evolution);
  }
  // The answer lists 301, 300 and 302. Card 301 is passed over for lack of a novel, so two cards
  // count, and the first of them, 300, gives the id and the name.
  open({ gift("a", 2, 300, 1) },
       "\"userCardDictionaryList\":[{\"userId\":501,\"cardId\":301,\"limitBreakCount\":0},"
       "{\"userId\":501,\"cardId\":300,\"limitBreakCount\":0},{\"userId\":501,\"cardId\":302,\"limitBreakCount\":0}]");
  EXPECT_EQ(2, m_work.getReceiveEpisodeCharacterNum());
  EXPECT_EQ(300, m_work.getReceiveEpisodeCardId());
  ASSERT_NE(nullptr, m_work.getReceiveEpisodeCharacterName());
  EXPECT_STREQ("student 300", m_work.getReceiveEpisodeCharacterName());
  IUserCardDictionary stored {};
  // Having no novel keeps a card out of the notice only; it is still stored among the player's
  // cards.
  EXPECT_TRUE(Data::CardDataWork().getIUserCardDictionary(&stored, kPlayer, 301, 0));

  // Clearing drops the name, so a null name is what tells that no notice is waiting.
  m_work.clearReceiveEpisode();
  EXPECT_EQ(nullptr, m_work.getReceiveEpisodeCharacterName());
  EXPECT_EQ(300, m_work.getReceiveEpisodeCardId()) << "the card id stays";
}

TEST_F(GiftWorkTest, TheMedalNoticeNeedsTheMoneyRowAPreviousRowARiseAndACharacter) {
  struct Case {
    const char* name;
    bool cachedRow;
    int moneyUser;
    int medals;
    int characterCount;
    int gain;
  };
  const Case cases[] = {
    // First: no row is cached yet (the rows cannot be emptied, and each case caches one).
    { "no cached row", false, kPlayer, 15, 2, 0 },
    { "all four", true, kPlayer, 15, 2, 5 },
    { "another user's money", true, 777, 15, 2, 0 },
    { "no rise", true, kPlayer, 10, 2, 0 },
    { "character count 1", true, kPlayer, 15, 1, 0 },
  };
  // The same work object runs through all cases. The case with a gain of 5 is followed by cases
  // that expect 0, so each opening must also reset the gain and the character of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data::MiniVothDataWork rooms;
    // Puts the balance back to 10 before the opening. A balance of 15 left from an earlier answer
    // would make the next 15 look like no rise.
    if (c.cachedRow) {
      IUserMinivothMoney held {};
      held.userId = kPlayer;
      held.miniCharaMedal = 10;
      rooms.setIUserMinivothMoney(held);
    }
    open({ gift("a", 95, 0, 5) },
         "\"userMinivothCharacterList\":[{\"userId\":501,\"minivothCharacterId\":44,\"count\":" +
             std::to_string(c.characterCount) + "}],\"userMinivothMoney\":{\"userId\":" + std::to_string(c.moneyUser) +
             ",\"miniCharaMedal\":" + std::to_string(c.medals) + "}");
    // With 10 cached and 15 in the answer the gain is 5. The character id is reported only
    // together with a gain and is 0 otherwise.
    EXPECT_EQ(c.gain, m_work.getMinivothMedalGain());
    EXPECT_EQ(c.gain ? 44 : 0, m_work.getMinivothMedalCharacterId());
  }
}

TEST_F(GiftWorkTest, AStatusOfAnotherUserIsIgnored) {
  setPlayerLevel(5, 100);
  // The answer for user 777 must leave level 5 alone. The second opening, for the player's own id,
  // shows that a status in an open answer is read at all; without it the first check would pass
  // even if statuses were ignored.
  open({ gift("a", 10, 0, 1) }, "\"userStatus\":{\"userId\":777,\"level\":60}");
  EXPECT_EQ(5, Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus()->level);
  open({ gift("a", 10, 0, 1) }, "\"userStatus\":{\"userId\":501,\"level\":6}");
  EXPECT_EQ(6, Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus()->level);
}

TEST_F(GiftWorkTest, ErrorsAndFailuresShowTheirPopupsBeforeTheDelegate) {
  fetchFirst({ giftJson("a", 10, 0, 100) }, 1);
  // Drops the "response" of the first fetch, so the lists below hold only the errors and the
  // failure.
  m_answers.events.clear();
  std::vector<std::string> seenAtError;
  // Takes the popup texts from inside the delegate's call. Read after answer(), they would be the
  // same whichever came first, so only this snapshot proves the order. It is filled on "failed"
  // and not on "error".
  m_answers.onFailed = [&] { seenAtError = popupTexts(); };

  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(codeReply(20001, "\"errorMessage\":\"list error\"")));
  m_work.ApiRequestUnreceivedAll(0, &m_answers);
  answer();
  EXPECT_EQ(std::vector<std::string>{ "error" }, m_answers.events);
  EXPECT_TRUE(popupTexts().empty()) << "a list request's error only tells the delegate";

  m_server.setReply(pathOf(kOpen), LoopbackReply::gzip(codeReply(20001, "\"errorMessage\":\"受け取れません\"")));
  m_work.ApiRequestOpen({ gift("a", 10, 0, 100) }, &m_answers);
  answer();
  EXPECT_EQ((std::vector<std::string>{ "error", "error" }), m_answers.events);
  EXPECT_EQ("受け取れません", m_answers.errorMessage);
  // The earlier list error added no popup, so this is the only text. The popup is not closed,
  // which is why the failure's text is the second one in the snapshot below.
  EXPECT_EQ(std::vector<std::string>{ "受け取れません" }, popupTexts());

  // A failed transfer and not an answer with an error code, so the delegate hears "failed" where
  // the two requests before gave "error".
  m_server.setReply(pathOf(kOpen), LoopbackReply::error(500));
  m_work.ApiRequestOpen({ gift("a", 10, 0, 100) }, &m_answers);
  answer();
  EXPECT_EQ((std::vector<std::string>{ "error", "error", "failed" }), m_answers.events);
  ASSERT_EQ(2u, seenAtError.size()) << "the failure popup is up when the delegate hears it";
  // The label keeps the network text's lines; its blank lines lose their lone space.
  const std::string network = getStringDataForNetworkAPI(85);
  const std::string firstLine = network.substr(0, network.find('\n'));
  // A position of 0 means that the label starts with this line. Only the first line is compared,
  // because the blank lines differ between the two texts.
  EXPECT_EQ(0u, seenAtError[1].find(firstLine)) << seenAtError[1];
  EXPECT_EQ(std::vector<std::string>{ "a" }, idsOf(m_work.getIUserGiftList())) << "the cache stays";
  // Neither the errors nor the failure may lower the count; only gifts that were really opened do.
  EXPECT_EQ(1, m_work.getUnreceiveCount());
}

TEST_F(GiftWorkTest, StudentsAreReceivableWhileTheRoomLasts) {
  setPlayerLevel(5, 3);
  // The level allows 3 cards and none are held. "s1" takes 2 and leaves 1, "s2" needs 2 and is
  // passed over, and "s3" needs 1 and still fits. A student gift that does not fit uses up no
  // room, unlike the item tallies in the next test.
  fetchFirst({ giftJson("s1", 2, 300, 2), giftJson("s2", 2, 301, 2), giftJson("s3", 2, 302, 1) }, 3);
  EXPECT_EQ(3, m_work.getPossibleReceiveMarginOfCard());
  // Counts gifts and not students: the two gifts that fit bring three students.
  EXPECT_EQ(2, m_work.getPossibleReceiveCount(ZelvothCommon::GIFT_TYPE_CARD));
  EXPECT_EQ((std::vector<std::string>{ "s1", "s3" }), idsOf(m_work.chooseReceivableGifts(m_work.getIUserGiftList())));
  EXPECT_TRUE(m_work.isPossibleReceiveAny());
}

TEST_F(GiftWorkTest, ItemTalliesRunAcrossGiftsOfOneItem) {
  setItem(7, 9, 4);  // room 5
  setItem(8, 10, -1);  // not held: room 10
  const int counts[] = { 4, 3, 1 };
  // The tally goes down even when a gift does not fit: 5 - 4 = 1, 1 - 3 = -2, -2 - 1 = -3. Once it
  // is below zero, later gifts of that item are refused as well, even the last one of a single
  // piece that the room of 1 could have taken.
  const int margins[] = { 1, -2, -3 };
  // The tallies live in the work object between calls, so a new count has to start with this.
  m_work.clearPossibleReceiveMargin();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(margins[i], m_work.getPossibleReceiveMarginOfItem(7, static_cast<unsigned>(counts[i]))) << i;
  }
  // Each item has its own tally: item 8 still has its full room of 10 and keeps 7.
  EXPECT_EQ(7, m_work.getPossibleReceiveMarginOfItem(8, 3));
  m_work.clearPossibleReceiveMargin();
  EXPECT_EQ(1, m_work.getPossibleReceiveMarginOfItem(7, 4));

  const std::vector<IUserGift> gifts = { gift("i1", 1, 7, 4), gift("i2", 1, 7, 3), gift("i3", 1, 7, 1),
                                         gift("x", 1, 99, 1), gift("g", 99, 0, 10) };
  // The call above left a tally of 1 for item 7, yet "i1" with 4 pieces is chosen, so the choice
  // starts from fresh tallies. "i2" and "i3" fall to the running tally, and "g" is gold, which has
  // no limit here.
  EXPECT_EQ((std::vector<std::string>{ "i1", "g" }), idsOf(m_work.chooseReceivableGifts(gifts)))
      << "an item without a master row is never sent";
}

TEST_F(GiftWorkTest, CountsPerKindAndGoldOfBothCodes) {
  setItem(7, 9, 4);
  // Item 7 has room for 5: "i1" fills it exactly and counts, "i2" does not fit, and "x" has no
  // master row, so one item gift remains.
  fetchFirst({ giftJson("i1", 1, 7, 5), giftJson("i2", 1, 7, 6), giftJson("x", 1, 99, 1), giftJson("g1", 10, 0, 1),
               giftJson("g2", 99, 0, 1), giftJson("m", 92, 3, 1), giftJson("r", 20, 0, 1) },
             7);
  EXPECT_EQ(1, m_work.getPossibleReceiveCount(ZelvothCommon::GIFT_TYPE_ITEM));
  // Kinds 10 and 99 are both gold. Asking for either one counts the gifts of both, so each
  // question gives 2.
  EXPECT_EQ(2, m_work.getPossibleReceiveCount(10));
  EXPECT_EQ(2, m_work.getPossibleReceiveCount(99));
  EXPECT_EQ(1, m_work.getPossibleReceiveCount(92));
  // The box does hold a gift of kind 20, but that kind never counts as receivable. Kind 0 does not
  // stand for all kinds and gives 0 too.
  EXPECT_EQ(0, m_work.getPossibleReceiveCount(20));
  EXPECT_EQ(0, m_work.getPossibleReceiveCount(0));
}

TEST_F(GiftWorkTest, EveryKindLeadsToItsTarget) {
  // The last argument is the category, which decides first: 1 leads to the item list and 3 to the
  // gacha points. Category 2 needs the effect row for its answer, and category 7 leads nowhere.
  setItem(1, 10, -1, 1);
  setItem(2, 10, -1, 2);  // effect 3
  setItem(3, 10, -1, 2);  // effect 5
  setItem(4, 10, -1, 2);  // effect 9
  setItem(5, 10, -1, 2);  // no effect row
  setItem(6, 10, -1, 3);
  setItem(9, 10, -1, 7);
  // Pairs of an item id and its effect target. Item 5 is left out on purpose, to cover an item of
  // category 2 without an effect row.
  const std::pair<int, int> effects[] = { { 2, 3 }, { 3, 5 }, { 4, 9 } };
  for (const auto& [itemId, target] : effects) {
    MConsumeItemEffect row {};
    row.itemId = itemId;
    row.effectTargetType = target;
    testsupport::insertRow(row);
  }
  struct Case {
    unsigned type;
    unsigned giftId;
    GiftWork::TransitionTarget target;
    const char* title;
  };
  // For kind 1 the gift id is the item's id and picks the target through the master rows. Item 77
  // has no master row and ends at kNone, just like an item whose category or effect has no target.
  const Case cases[] = {
    { 1, 1, GiftWork::kItemList, "アイテムへ" },   { 1, 2, GiftWork::kEnhance, "特訓へ" },
    { 1, 3, GiftWork::kEvolution, "覚醒へ" },      { 1, 4, GiftWork::kNone, "" },
    { 1, 5, GiftWork::kNone, "" },                 { 1, 6, GiftWork::kGachaPoint, "ガチャへ" },
    { 1, 9, GiftWork::kNone, "" },                 { 1, 77, GiftWork::kNone, "" },
    { 2, 300, GiftWork::kEnhance, "特訓へ" },      { 10, 0, GiftWork::kShopMenu, "購買部へ" },
    { 99, 0, GiftWork::kShopMenu, "購買部へ" },    { 17, 0, GiftWork::kShopMenu, "購買部へ" },
    { 11, 0, GiftWork::kNone, "" },                { 12, 0, GiftWork::kShopExchange, "交換所へ" },
    { 13, 0, GiftWork::kGachaPoint, "ガチャへ" },  { 14, 0, GiftWork::kKizunaBurst, "キズナ爆発へ" },
    { 20, 0, GiftWork::kNone, "" },                { 40, 0, GiftWork::kCasino, "ミニゲーム" },
    { 60, 0, GiftWork::kWarehouse, "寮へ" },       { 91, 1, GiftWork::kMinivoth, "ミニヴォスへ" },
    { 95, 0, GiftWork::kMinivoth, "ミニヴォスへ" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.type << " id " << c.giftId);
    const GiftWork::TransitionTarget target = GiftWork::getGiftReceivedTransitionTarget(c.type, c.giftId);
    EXPECT_EQ(c.target, target);
    // The title depends on the target alone, so kinds that share a target share the title. The
    // title of kNone is empty.
    EXPECT_EQ(c.title, GiftWork::getGiftReceivedSceneButtonTitle(target));
  }
  // No kind in the table leads to these two targets, so their titles are checked directly.
  EXPECT_EQ("ガチャへ", GiftWork::getGiftReceivedSceneButtonTitle(GiftWork::kGacha));
  EXPECT_EQ("ガチャへ", GiftWork::getGiftReceivedSceneButtonTitle(GiftWork::kGachaSecond));
}

TEST_F(GiftWorkTest, TheExchangeTargetSetsTheShopHandOverAndTargetTwelveStays) {
  SceneManager* scenes = SceneManager::getInstance();
  const int before = scenes->getCurrentSceneId();
  // The empty target must change neither the scene nor the hand-over. The 0 read here is also what
  // gives the 3 below its meaning: it can only come from the exchange target.
  GiftWork::changeGiftReceivedSceneButton(GiftWork::kNone);
  EXPECT_EQ(before, scenes->getCurrentSceneId());
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getShopGameData());
  // The value is left in the shared game data and not passed as an argument, so it is read back
  // from there.
  GiftWork::changeGiftReceivedSceneButton(GiftWork::kShopExchange);
  EXPECT_EQ(3, Data::GameDataManager::sharedManager()->getShopGameData());
}

}  // namespace
