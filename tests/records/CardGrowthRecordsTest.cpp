// @file The card-growth records decoded from reply fixtures: limit break, bond rises, bursts, gifts to a card.
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using CardGrowthRecordsTest = RecordTest;

// The limit-break record mixes two defaults for a missing number, 0 for beforeMaxSkillLevel and -1
// for beforeLevel, so code that tests for absence has to know which field it is looking at.
TEST_F(CardGrowthRecordsTest, LimitBreakKeepsAMissingSkillMaximumAtZero) {
  Work::ACardLimitBreakParam result;
  // The stale 9 tells a reset from a skipped key: a decoder that merely passed over the missing
  // key would still show 9 afterwards.
  result.limitBreakResult.beforeMaxSkillLevel = 9;
  WorkParameter::getACardLimitBreakParamFromCCDictionary(fixture("limit_break.json"), &result);
  EXPECT_EQ(0, result.limitBreakResult.beforeMaxSkillLevel) << "the record starts afresh, the key is absent";
  EXPECT_EQ(6, result.limitBreakResult.afterMaxSkillLevel);
  EXPECT_EQ(-1, result.limitBreakResult.beforeLevel) << "other absent ints are -1";
  EXPECT_EQ(301, result.limitBreakResult.afterCardId);
  EXPECT_STREQ("uc-1", result.userCard.userCardId);
  EXPECT_STREQ("2020/03/01 00:00:00", result.userCard.kizunaBurstStartDatetime);
  EXPECT_EQ(120, result.userCharacter.belovedPoint);
  EXPECT_EQ(2, result.userCardDictionary.limitBreakCount);
  // The extra parentheses keep the commas inside the braced list from being taken as separators
  // between macro arguments.
  EXPECT_EQ((std::vector<std::string> { "uc-7", "uc-8" }), result.usedUserCardIdList);
  // ASSERT ends the test here if the list is empty, because the next line indexes its first
  // element.
  ASSERT_EQ(1u, result.usedUserItemList.size());
  EXPECT_EQ(1, result.usedUserItemList[0].usedCount);
  EXPECT_EQ(400, result.afterCoin);
  EXPECT_EQ(-1, result.afterExchangeTicket);
}

// The accepted animation types are passed through, 2 stays 2 and 3 stays 3, while 4, -1 and -7
// fall back to 0. A missing key also gives 0, not the -1 that absent ints usually get. Type 1 is
// covered by the gift test below.
TEST_F(CardGrowthRecordsTest, BondAnimationTypeOutsideItsRangeReadsZero) {
  const struct {
    const char* json;
    int animationType;
  } cases[] = {
    { "{\"cardBelovedAnimationType\":0}", 0 },
    { "{\"cardBelovedAnimationType\":2}", 2 },
    { "{\"cardBelovedAnimationType\":3}", 3 },
    { "{\"cardBelovedAnimationType\":4}", 0 },
    { "{\"cardBelovedAnimationType\":-1}", 0 },
    { "{\"cardBelovedAnimationType\":-7}", 0 },
    { "{}", 0 },
  };
  for (const auto& test : cases) {
    // The rows share one EXPECT line, so the JSON text is added to a failure message to show which
    // row failed.
    SCOPED_TRACE(test.json);
    Work::CardBelovedUpResult rise;
    // No row expects 1, so a decoder that left the field untouched would fail in each case,
    // including those that expect 0.
    rise.cardBelovedAnimationType = 1;
    WorkParameter::getCardBelovedUpResultFromCCDictionary(reply(test.json), &rise);
    EXPECT_EQ(test.animationType, rise.cardBelovedAnimationType);
  }
}

// One burst record takes two replies with no clearing in between. The card list goes from two
// entries to one, not to three, so decoding replaces the lists and does not append to them.
TEST_F(CardGrowthRecordsTest, BondBurstDecodedTwiceHoldsOnlyTheSecondReplysLists) {
  Work::AKizunaBurstParam burst;
  WorkParameter::getAKizunaBurstParamFromCCDictionary(
      reply("{\"beforeKizunaPoint\":10,\"kizunaBurstUserCardList\":[{\"userCardId\":\"a\",\"protectionFlg\":1},"
            "{\"userCardId\":\"b\"}],\"kizunaBurstUserCharacterList\":[{\"characterId\":4}]}"),
      &burst);
  ASSERT_EQ(2u, burst.kizunaBurstUserCardList.size());
  // The reply gives the flag as the number 1, and it reads as true.
  EXPECT_TRUE(burst.kizunaBurstUserCardList[0].protectionFlg);
  WorkParameter::getAKizunaBurstParamFromCCDictionary(
      reply("{\"afterKizunaPoint\":3,\"kizunaBurstUserCardList\":[{\"userCardId\":\"c\"}]}"), &burst);
  ASSERT_EQ(1u, burst.kizunaBurstUserCardList.size());
  EXPECT_STREQ("c", burst.kizunaBurstUserCardList[0].userCardId);
  // The second reply has no character list at all, and that empties the one character left by the
  // first reply.
  EXPECT_TRUE(burst.kizunaBurstUserCharacterList.empty());
  // The first reply set this to 10. Since the second lacks the key, the value becomes -1 and the
  // old 10 is not carried over.
  EXPECT_EQ(-1, burst.beforeKizunaPoint);
  EXPECT_EQ(3, burst.afterKizunaPoint);
}

TEST_F(CardGrowthRecordsTest, GiftToACardCarriesTheReleasedTalkRows) {
  Work::ApiPresent present;
  WorkParameter::getApiPresentFromCCDictionary(
      reply("{\"userCard\":{\"userCardId\":\"uc-3\",\"cardBelovedPoint\":55},"
            "\"cardBelovedUpResult\":{\"userCardId\":\"uc-3\",\"cardBelovedAnimationType\":1,\"afterCardBelovedPoint\":55},"
            "\"releaseIUserTalkList\":[{\"talkId\":2,\"talkRoomId\":9,\"readDatetime\":\"\"},{\"talkId\":3}],"
            "\"userCardDictionary\":{\"cardId\":4}}"),
      &present);
  EXPECT_EQ(55, present.userCard.cardBelovedPoint);
  // A user card without warehouseFlg reads 0, unlike the room id further down, which reads -1 when
  // absent.
  EXPECT_EQ(0, present.userCard.warehouseFlg);
  EXPECT_EQ(1, present.cardBelovedUpResult.cardBelovedAnimationType);
  ASSERT_EQ(2u, present.releaseIUserTalkList.size());
  EXPECT_EQ(9, present.releaseIUserTalkList[0].talkRoomId);
  EXPECT_EQ(3, present.releaseIUserTalkList[1].talkId);
  EXPECT_EQ(-1, present.releaseIUserTalkList[1].talkRoomId) << "not the first row's room";
  EXPECT_EQ(4, present.userCardDictionary.cardId);
}

// The same 60-character id goes into three fields. The two enhance fields cut it to its first 39
// characters without rejecting the reply, and the converge field keeps it whole.
TEST_F(CardGrowthRecordsTest, EnhanceAndConvergeTruncateCardIdsToTheirWidths) {
  const std::string longId(60, 'x');
  Work::ACardEnhanceParam enhance;
  WorkParameter::getACardEnhanceParamFromCCDictionary(
      reply("{\"userCard\":{\"userCardId\":\"" + longId + "\"},\"powerUpResult\":{\"userCardId\":\"" + longId +
            "\",\"status\":2}}"),
      &enhance);
  // Having a std::string on one side makes this a comparison of text. It holds only if the stored
  // id ends right after its 39th character.
  EXPECT_EQ(std::string(39, 'x'), enhance.userCard.userCardId);
  EXPECT_EQ(std::string(39, 'x'), enhance.powerUpResult.userCardId);
  EXPECT_EQ(2, enhance.powerUpResult.status);

  Work::ApiConverge converge;
  WorkParameter::getApiConvergeFromCCDictionary(
      reply("{\"convergeResult\":{\"userCardId\":\"" + longId + "\",\"afterMaxCardBeloved\":5},\"afterCoin\":1}"),
      &converge);
  // This field has room for all 60 characters, so moving such an id from here into an enhance
  // record would lose its last 21.
  EXPECT_EQ(longId, converge.convergeResult.userCardId);
  EXPECT_EQ(5, converge.convergeResult.afterMaxCardBeloved);

  Work::ApiCharacterBelovedGetParam bonds;
  WorkParameter::getApiCharacterBelovedFromCCDictionary(
      reply("{\"belovedList\":[{\"characterId\":1,\"belovedPoint\":2},{\"characterId\":3}]}"), &bonds);
  ASSERT_EQ(2u, bonds.belovedList.size());
  // The second row gives no points and reads -1, not the 2 of the row before it.
  EXPECT_EQ(-1, bonds.belovedList[1].belovedPoint);
}

}  // namespace

namespace {

// These decoders take the array itself, not the reply around it, so the test looks each list up by
// key and casts it before the call.
TEST_F(CardGrowthRecordsTest, ListsHandedOverByThemselvesDecodeEveryElementInOrder) {
  CCDictionary* lists = reply(
      "{\"decks\":[{\"name\":\"A\",\"mainUserCardIdList\":[[\"a\"]]},{\"activeFlg\":true}],"
      "\"ids\":[\"u-1\",\"u-2\",7],\"items\":[{\"itemId\":1,\"usedCount\":2},{\"itemId\":3}],"
      "\"novels\":[{\"rankingPoint\":100,\"novelId\":5},{\"novelId\":6}]}");
  // Four blank decks are put in first: appending the reply's two would give six, and filling in
  // place would leave four.
  std::vector<Work::DeckInfo> decks(4);
  // The dynamic_cast yields null if the entry is not an array, and the size check below would then
  // fail.
  WorkParameter::getDeckInfoFromCCDictionary(dynamic_cast<CCArray*>(lists->objectForKey("decks")), &decks);
  ASSERT_EQ(2u, decks.size()) << "the list starts empty";
  EXPECT_STREQ("A", decks[0].name);
  EXPECT_STREQ("", decks[1].name);
  EXPECT_TRUE(decks[1].activeFlg);

  std::vector<std::string> ids;
  WorkParameter::getUsedUserCardIdListFromCCDictionary(dynamic_cast<CCArray*>(lists->objectForKey("ids")), &ids);
  // The third id is the bare number 7 in the reply and comes out as the text "7", so ids of mixed
  // kinds still make one list of strings.
  EXPECT_EQ((std::vector<std::string> { "u-1", "u-2", "7" }), ids);

  std::vector<Work::UsedUserItem> items;
  WorkParameter::getUsedUserItemListFromCCDictionary(dynamic_cast<CCArray*>(lists->objectForKey("items")), &items);
  ASSERT_EQ(2u, items.size());
  EXPECT_EQ(-1, items[1].usedCount);

  std::vector<Work::ProduceRankingPointNovel> novels;
  WorkParameter::getProduceRankingPointNovelFromCCDictionaryList(
      dynamic_cast<CCArray*>(lists->objectForKey("novels")), &novels);
  ASSERT_EQ(2u, novels.size());
  EXPECT_EQ(-1, novels[1].rankingPoint);

  // Both arguments are null here, and the call only has to return without touching either.
  WorkParameter::getRaidNovelFromCCDictionaryList(nullptr, nullptr);
  // A null array leaves the target list alone, so the three ids read above are still there. This
  // differs from a reply that lacks a list key, which empties the list in the burst record.
  WorkParameter::getSoldUserCardIdListFromCCDictionary(nullptr, &ids);
  EXPECT_EQ(3u, ids.size());
}

}  // namespace
