// @file The card, deck and card-collection reward records decoded from reply fixtures.
#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using CardRecordsTest = RecordTest;

// The main card ids arrive as arrays inside an array and are joined in order into one flat list,
// so the grouping is not kept in the record.
TEST_F(CardRecordsTest, DeckMainIdGroupsReadAsOneListAndEachDeckStartsEmpty) {
  Work::ADeckParam decks;
  // Three blank decks are one more than the fixture holds, so both appending (five) and filling in
  // place (three) would miss the expected two.
  decks.deckList.resize(3);
  WorkParameter::getADeckParamFromCCDictionary(fixture("deck_update.json"), &decks);
  EXPECT_EQ(2, decks.useType);
  ASSERT_EQ(2u, decks.deckList.size()) << "the record starts afresh";
  const Work::DeckInfo& first = decks.deckList[0];
  EXPECT_STREQ("攻撃デッキ", first.name);
  EXPECT_TRUE(first.activeFlg);
  EXPECT_EQ((std::vector<std::string> { "c-1", "c-2", "c-3" }), first.mainUserCardIdList);
  EXPECT_EQ((std::vector<std::string> { "s-1" }), first.subUserCardIdList);
  const Work::DeckInfo& second = decks.deckList[1];
  EXPECT_STREQ("", second.name) << "not the first deck's name";
  EXPECT_EQ((std::vector<std::string> { "c-9" }), second.mainUserCardIdList);
  // The second deck must not inherit "s-1" from the first, which would happen if one deck object
  // were reused between elements without being cleared.
  EXPECT_TRUE(second.subUserCardIdList.empty());
}

// A reply that lacks the deck key still counts as a full answer: the deck put in beforehand is
// dropped, not kept.
TEST_F(CardRecordsTest, DeckReplyWithoutDecksLeavesAnEmptyList) {
  Work::ADeckParam decks;
  decks.deckList.resize(1);
  WorkParameter::getADeckParamFromCCDictionary(reply("{\"useType\":1}"), &decks);
  EXPECT_TRUE(decks.deckList.empty());
}

// The first reply carries the right keys at the wrong level, directly in the reply and not inside
// userPartnerCard, and they must be ignored.
TEST_F(CardRecordsTest, PartnerCardIsReadFromItsObjectOnly) {
  Work::APIUserPartnerCard partner;
  // 42 differs from the 7 in the reply, so the check below catches both a read from the outer
  // level and a reset of the record.
  partner.userId = 42;
  WorkParameter::getAPIUserPartnerCardFromCCDictionary(reply("{\"userId\":7,\"userPartnerCardId\":\"x\"}"), &partner);
  EXPECT_EQ(42, partner.userId) << "without the object nothing is written";
  EXPECT_STREQ("", partner.userPartnerCardId);

  // The same record is used again, now with the object present, and the nested values replace the
  // 42 and the empty id.
  WorkParameter::getAPIUserPartnerCardFromCCDictionary(
      reply("{\"userPartnerCard\":{\"userId\":7,\"userPartnerCardId\":\"p-1\","
            "\"userPartnerCardUpdateDatetime\":\"2020/01/02 03:04:05\"}}"),
      &partner);
  EXPECT_EQ(7, partner.userId);
  EXPECT_STREQ("p-1", partner.userPartnerCardId);
  EXPECT_STREQ("2020/01/02 03:04:05", partner.userPartnerCardUpdateDatetime);
}

TEST_F(CardRecordsTest, SaleAndDeckStatusReadEveryKey) {
  Work::ACardSellParam sale;
  WorkParameter::getACardSellParamFromCCDictionary(
      reply("{\"soldUserCardIdList\":[\"a\",\"b\"],\"beforeCoin\":100,\"afterCoin\":250,"
            "\"userCharacter\":[{\"characterId\":3,\"belovedPoint\":9}]}"),
      &sale);
  EXPECT_EQ((std::vector<std::string> { "a", "b" }), sale.soldUserCardIdList);
  EXPECT_EQ(100, sale.beforeCoin);
  EXPECT_EQ(250, sale.afterCoin);
  // userCharacter is a list in the sale record, whereas the limit-break record holds a single
  // character under the same name.
  ASSERT_EQ(1u, sale.userCharacter.size());
  EXPECT_EQ(3, sale.userCharacter[0].characterId);

  Work::DeckStatus status;
  // The powers are numbered 1 to 8 so that a mixed-up key shows: 3 can come only from
  // minivothTotalPower and 7 only from frontDefencePower.
  WorkParameter::getDeckStatusFromCCDictionary(
      reply("{\"frontTotalPower\":1,\"backTotalPower\":2,\"minivothTotalPower\":3,\"frontOffencePower\":4,"
            "\"backOffencePower\":5,\"minivothOffencePower\":6,\"frontDefencePower\":7,\"backDefencePower\":8}"),
      &status);
  EXPECT_EQ(3, status.minivothTotalPower);
  EXPECT_EQ(7, status.frontDefencePower);
  EXPECT_EQ(-1, status.minivothDefencePower) << "absent";
}

// Rewards nest several levels deep here, lists of entries that each hold their own reward list, so
// sizes are asserted before most of the indexing.
TEST_F(CardRecordsTest, CollectionRewardsKeepEveryRewardInOrder) {
  Work::ApiAlbumBonusRewardReceiveList rewards;
  WorkParameter::getApiAlbumBonusRewardReceiveListFromCCDictionary(fixture("album_rewards.json"), &rewards);
  ASSERT_EQ(1u, rewards.cardDictionaryRewardList.size());
  const Work::CardDictionaryReward& kinds = rewards.cardDictionaryRewardList[0];
  EXPECT_EQ(10, kinds.cardKindLimen);
  EXPECT_TRUE(kinds.completionFlg);
  ASSERT_EQ(2u, kinds.rewardList.size());
  EXPECT_EQ(11, kinds.rewardList[1].rewardType);
  EXPECT_EQ(500, kinds.rewardList[1].count);

  const Work::CardBelovedReward& bonds = rewards.cardBelovedReward;
  ASSERT_EQ(1u, bonds.cardBelovedReward1List.size());
  EXPECT_EQ(77, bonds.cardBelovedReward1List[0].rewardList[0].rewardId);
  EXPECT_FALSE(bonds.cardBelovedReward1List[0].completionFlg);
  // An empty second list does not stop the third from being read.
  EXPECT_TRUE(bonds.cardBelovedReward2List.empty());
  ASSERT_EQ(2u, bonds.cardBelovedReward3List.size());
  // An entry whose id reads -1 still takes its place in the list, so the completed entry is found
  // at index 1.
  EXPECT_EQ(-1, bonds.cardBelovedReward3List[0].cardBelovedRewardId);
  EXPECT_TRUE(bonds.cardBelovedReward3List[1].completionFlg);
  ASSERT_EQ(1u, rewards.receiveRewardList.size());
  EXPECT_EQ(12, rewards.receiveRewardList[0].rewardId);
}

// Of the four elements in the reply only the first two are kept: the null ends the walk, and deck
// 4 behind it is not read.
TEST_F(CardRecordsTest, CharacterDeckEditEndsAtAGapAndKeepsAMissingCharacterId) {
  Work::TDeckCharacterEdit edit;
  WorkParameter::getTDeckCharacterEditFromCCDictionary(
      reply("{\"minivothDeckList\":[{\"deckNo\":1,\"leaderFlg\":true,\"minivothDeckFrameType\":2,"
            "\"minivothCharacterId\":30},{\"deckNo\":2},null,{\"deckNo\":4}]}"),
      &edit);
  ASSERT_EQ(2u, edit.minivothDeckList.size());
  EXPECT_EQ(30, edit.minivothDeckList[0].minivothCharacterId);
  EXPECT_TRUE(edit.minivothDeckList[0].leaderFlg);
  // A missing minivothCharacterId is not written at all, so the new element's 0 stays, while the
  // frame type missing from the same element is set to -1.
  EXPECT_EQ(0, edit.minivothDeckList[1].minivothCharacterId) << "absent: kept";
  EXPECT_EQ(-1, edit.minivothDeckList[1].minivothDeckFrameType);

  Work::MinivothDeckRequestBean bean;
  // Starting from 12 shows that the id is truly left alone, which a default of 0 could not tell
  // from a written 0.
  bean.minivothCharacterId = 12;
  WorkParameter::getMinivothDeckRequestBeanFromCCDictionary(reply("{\"deckNo\":3}"), &bean);
  EXPECT_EQ(12, bean.minivothCharacterId);
  EXPECT_EQ(3, bean.deckNo);
}

TEST_F(CardRecordsTest, NewCardInformationReadsItsThreeKeys) {
  Work::UserCardNewInformation card;
  WorkParameter::copyUserCardNewInformationFromCCDictionary(reply("{\"userId\":1,\"cardId\":\"205\"}"), &card);
  EXPECT_EQ(1, card.userId);
  // The card id arrives as the quoted text "205" and is converted to a number.
  EXPECT_EQ(205, card.cardId);
  EXPECT_EQ(-1, card.limitBreakCount);
}

}  // namespace
