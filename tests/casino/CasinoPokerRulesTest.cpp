// @file The poker table's decisions without a scene: leaving, button texts, dealer messages, the draw, the double-up choices and outcomes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/casino/CasinoPokerRules.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using Rules = CasinoPokerRules;
using Info = CasinoPokerRules::PokerGameInfo;

// The suit comes first, then the number. Both are ints, so swapped arguments would still compile.
Work::Trump card(int suit, int no) { return Work::Trump { suit, no }; }

// Reduces cards to pairs of suit and number, because std::pair brings the comparison and EXPECT_EQ
// can then check whole hands at once.
std::vector<std::pair<int, int>> pairsOf(const std::vector<Work::Trump>& cards) {
  std::vector<std::pair<int, int>> out;
  for (const Work::Trump& c : cards) out.emplace_back(c.suit, c.no);
  return out;
}

// The number of a card tells its place in the deal, 1 to 10, so a test can read from a result
// which dealt card went where. The suit follows as no % 4 + 1: card 1 gets suit 2, card 3 suit 4,
// card 4 suit 1.
Info dealt() {
  Info info;
  for (int no = 1; no <= 10; ++no) info.dealtCards.push_back(card(no % 4 + 1, no));
  return info;
}

class CasinoPokerRulesTest : public apitest::ApiTest {
 protected:
  // Counts the recorded log entries that contain the text. A failed assert in the rules is logged
  // and the code runs on, so the tests find it here.
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
};

TEST_F(CasinoPokerRulesTest, LeavingByStatus) {
  // The position in the list is the status, from 0 to 18: status 3 must give 1, statuses 5, 8 and
  // 12 must give 2. Inserting a value shifts the expectation of the statuses behind it.
  const std::vector<int> expected { 0, 3, 3, 1, 3, 2, 0, 0, 2, 3, 3, 3, 2, 0, 0, 0, 0, 0, 0 };
  for (int status = 0; status < static_cast<int>(expected.size()); ++status) {
    EXPECT_EQ(expected[static_cast<size_t>(status)], Rules::getPopupStatus(status)) << status;
  }
}

TEST_F(CasinoPokerRulesTest, ButtonTextsByStatus) {
  using Texts = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ((Texts { { 300, "OK" } }), Rules::buttonTexts(3));
  // The number before a text identifies the button: the same 200 and 100 serve as yes and no here
  // and as higher and lower in status 9. The order of the pairs is compared too.
  const Texts offer { { 300, "スタート" }, { 200, "はい" }, { 100, "いいえ" } };
  EXPECT_EQ(offer, Rules::buttonTexts(5));
  EXPECT_EQ(offer, Rules::buttonTexts(8));
  EXPECT_EQ((Texts { { 200, "たかい" }, { 100, "ひくい" } }), Rules::buttonTexts(9));
  EXPECT_EQ((Texts { { 300, "スタート" } }), Rules::buttonTexts(12));
  EXPECT_EQ((Texts { { 300, "スタート" } }), Rules::buttonTexts(14));
  // With the six statuses checked above, this covers 0 to 17 without a gap.
  for (int status : { 0, 1, 2, 4, 6, 7, 10, 11, 13, 15, 16, 17 }) EXPECT_TRUE(Rules::buttonTexts(status).empty()) << status;
}

TEST_F(CasinoPokerRulesTest, HandNamesEffectsAndSlowArrival) {
  EXPECT_EQ("ノーペア", Rules::getRoleName(0));
  EXPECT_EQ("フルハウス", Rules::getRoleName(6));
  EXPECT_EQ("ロイヤルストレートフラッシュ", Rules::getRoleName(9));
  // Names exist for hands 0 to 9; the numbers just outside on both sides give an empty text
  // instead of reading past a list.
  EXPECT_EQ("", Rules::getRoleName(10));
  EXPECT_EQ("", Rules::getRoleName(-1));
  // Both ends of the three ranges: hands 0 to 3 share the first layout, 4 to 6 the second, 7 to 9
  // the third.
  const std::vector<std::pair<int, std::string>> layouts {
    { 0, "CCBPartsCasinoPokerRoleEffect01" }, { 3, "CCBPartsCasinoPokerRoleEffect01" },
    { 4, "CCBPartsCasinoPokerRoleEffect02" }, { 6, "CCBPartsCasinoPokerRoleEffect02" },
    { 7, "CCBPartsCasinoPokerRoleEffect03" }, { 9, "CCBPartsCasinoPokerRoleEffect03" },
  };
  for (const auto& entry : layouts) EXPECT_EQ(entry.second, Rules::handEffectLayout(entry.first)) << entry.first;
  EXPECT_EQ("StraightFlash", Rules::handEffectTimeline(8));
  // The slow arrival starts at hand 7, the same border at which the third layout begins.
  EXPECT_FALSE(Rules::isSlowHand(6));
  EXPECT_TRUE(Rules::isSlowHand(7));
  Info info;
  EXPECT_EQ("se_casino_card_hand_low.mp3", Rules::handSound(info));
  // The sound depends on chips won, not on the hand: without a win it is the low one, with 20
  // chips the high one.
  info.pokerResult.winChipCount = 20;
  EXPECT_EQ("se_casino_card_hand_high.mp3", Rules::handSound(info));
}

TEST_F(CasinoPokerRulesTest, DealerMessagesCarryTheRoundAndTheExciteHand) {
  Info info;
  info.highMode.handType = 7;
  EXPECT_EQ((std::pair<bool, std::string> { true, "ポーカーを始めるよ！" }), Rules::message(1, info));
  EXPECT_EQ((std::pair<bool, std::string> { true, "残すカードを選択してね！" }), Rules::message(2, info));
  EXPECT_EQ("1回目のダブルアップに挑戦してみない？", Rules::message(3, info).second);
  // After a win the offer names the round to come, doubleUpCount + 1, so 2 shows as 3. After a
  // draw it names the count itself, so 2 stays 2.
  info.doubleUpCount = 2;
  info.doubleUp.doubleupResult.doubleupResultType = 1;
  EXPECT_EQ("3回目のダブルアップに挑戦してみない？", Rules::message(3, info).second);
  info.doubleUp.doubleupResult.doubleupResultType = 2;
  EXPECT_EQ("2回目のダブルアップに挑戦してみない？", Rules::message(3, info).second) << "a draw repeats the round";
  EXPECT_FALSE(Rules::message(3, info).first);
  EXPECT_EQ("2回目のダブルアップだよ。\n右のカードは左のカードより高い？低い？", Rules::message(4, info).second);
  EXPECT_EQ("誰かがフォーカードを出したわ。一定時間配当がアップするわ", Rules::message(6, info).second);
  EXPECT_EQ("フォーカードが出たわね。一定時間配当がアップするわ", Rules::message(7, info).second);
  EXPECT_EQ("フォーカードが出てたわね。一定時間配当がアップするわ", Rules::message(8, info).second);
  EXPECT_EQ("ダブルアップの最大回数に達したわ。おめでとう！", Rules::message(9, info).second);
  EXPECT_EQ("", Rules::message(10, info).second);
  // Ownership is decided by the user id, so one id further already belongs to somebody else.
  info.highMode.userId = Data::MyUserData::getMyUserId();
  EXPECT_TRUE(Rules::isOwnHighMode(info.highMode));
  info.highMode.userId += 1;
  EXPECT_FALSE(Rules::isOwnHighMode(info.highMode));
}

TEST_F(CasinoPokerRulesTest, UnheldCardsTakeTheNextDealtCardsInPositionOrder) {
  // One flag for each of the first five dealt cards, and the card numbers expected in those
  // positions after the draw.
  struct Case {
    std::vector<bool> held;
    std::vector<int> numbers;  // the dealt cards' numbers are 1 to 10 in deal order
  };
  // In the third case cards 1 and 3 stay, and positions 2, 4 and 5 take 6, 7 and 8 in turn, which
  // gives 1, 6, 3, 7, 8. A replacement goes into the gap, not to the end of the hand.
  const Case cases[] = {
    { { true, true, true, true, true }, { 1, 2, 3, 4, 5 } },
    { { false, false, false, false, false }, { 6, 7, 8, 9, 10 } },
    { { true, false, true, false, false }, { 1, 6, 3, 7, 8 } },
    { { false, true, true, true, false }, { 6, 2, 3, 4, 7 } },
  };
  for (const Case& c : cases) {
    // Each case needs its own deal, because buildResultCards writes its result into info.
    Info info = dealt();
    Rules::buildResultCards(info, c.held);
    std::vector<int> numbers;
    for (const Work::Trump& result : info.resultCards) numbers.push_back(result.no);
    EXPECT_EQ(c.numbers, numbers);
  }
  // The cases above compare numbers; this one compares suits as well, with a fully held hand that
  // must equal the first five dealt cards.
  Info info = dealt();
  Rules::buildResultCards(info, { true, true, true, true, true });
  EXPECT_EQ(pairsOf(std::vector<Work::Trump>(info.dealtCards.begin(), info.dealtCards.begin() + 5)),
            pairsOf(info.resultCards));
  EXPECT_EQ(0u, logged("Assert failed"));
}

TEST_F(CasinoPokerRulesTest, ADealOfOtherThanTenCardsAndReadsPastTheDealAssert) {
  EXPECT_FALSE(Rules::isValidDeal(std::vector<Work::Trump>(9)));
  EXPECT_TRUE(Rules::isValidDeal(std::vector<Work::Trump>(10)));
  EXPECT_FALSE(Rules::isValidDeal(std::vector<Work::Trump>(11)));
  Info info = dealt();
  // Ten cards have the indexes 0 to 9, so 10 is the first one past the deal. The answer is a blank
  // card with suit 0 and a logged assert.
  info.cardIndex = 10;
  const Work::Trump none = info.getNextTrump();
  EXPECT_EQ(0, none.suit);
  EXPECT_EQ(1u, logged("Assert failed: cardIndexが不正"));
  // One index past the end and one before the start: both are logged and neither adds a card.
  info.addResultCard(10);
  info.addResultCard(-1);
  EXPECT_TRUE(info.resultCards.empty());
  EXPECT_EQ(2u, logged("Assert failed: addResultCardのindexが不正"));
  Info short_deal;
  // With seven cards, two are left after the first five, too few to replace a hand of which
  // nothing is held. The check on the finished list must report that.
  short_deal.dealtCards = std::vector<Work::Trump>(7);
  Rules::buildResultCards(short_deal, { false, false, false, false, false });
  EXPECT_EQ(1u, logged("Assert failed: 結果カードリストの作成完了"));
}

TEST_F(CasinoPokerRulesTest, HigherOnAnAceAndLowerOnATwoAreRefused) {
  // 200 asks for higher and 100 for lower. The ace ranks above the king and the two is lowest, so
  // a choice that could not win is refused, while a king (13) still allows both.
  EXPECT_FALSE(Rules::isChoiceAllowed(200, card(1, 1)));
  EXPECT_TRUE(Rules::isChoiceAllowed(100, card(1, 1)));
  EXPECT_FALSE(Rules::isChoiceAllowed(100, card(3, 2)));
  EXPECT_TRUE(Rules::isChoiceAllowed(200, card(3, 2)));
  EXPECT_TRUE(Rules::isChoiceAllowed(200, card(2, 13)));
  EXPECT_TRUE(Rules::isChoiceAllowed(100, card(2, 13)));
}

TEST_F(CasinoPokerRulesTest, WhatFollowsTheHandAndTheStakeShown) {
  Info info;
  // One Info is built up step by step, and what was set before stays set. This shows the
  // precedence: the reward chips outrank the jackpot, the jackpot outranks the offer, and without
  // any of them the hand is lost.
  EXPECT_EQ(Rules::kAfterHandLost, Rules::afterHand(info));
  info.pokerResult.winChipCount = 40;
  EXPECT_EQ(Rules::kAfterHandOffer, Rules::afterHand(info));
  EXPECT_EQ(40, Rules::offerBet(info));
  // Once a round has been played, the stake comes from the double-up result (80) and no longer
  // from the hand (40).
  info.doubleUpCount = 1;
  info.doubleUp.doubleupResult.winChipCount = 80;
  EXPECT_EQ(80, Rules::offerBet(info));
  info.pokerResult.payingJackpot = 1;
  EXPECT_EQ(Rules::kAfterHandJackpot, Rules::afterHand(info));
  info.doubleUp.doubleupResult.rewardChipCount = 5000;
  EXPECT_EQ(Rules::kAfterHandMaxRounds, Rules::afterHand(info));
}

TEST_F(CasinoPokerRulesTest, DoubleUpOutcomeEffectsAndSounds) {
  struct Case {
    int resultType;
    int additional;
    int effect;
    const char* sound;
  };
  // Types 1, 2 and 3 are win, draw and loss. Additional chips turn a win into the special effect
  // but keep the sound of the win, and an unknown type such as -1 counts as a loss.
  const Case cases[] = {
    { 1, 0, Rules::kEffectDoubleUpWin, "se_casino_card_doubleup_win.mp3" },
    { 2, 0, Rules::kEffectDraw, "se_casino_card_doubleup_draw.mp3" },
    { 3, 0, Rules::kEffectLose, "se_casino_card_doubleup_lose.mp3" },
    { 1, 300, Rules::kEffectSpecialWin, "se_casino_card_doubleup_win.mp3" },
    { -1, 0, Rules::kEffectLose, "se_casino_card_doubleup_lose.mp3" },
  };
  for (const Case& c : cases) {
    Work::CasinoDoubleUpInfo result;
    result.doubleupResultType = c.resultType;
    result.additionalWinChipCount = c.additional;
    EXPECT_EQ((std::pair<int, std::string> { c.effect, c.sound }), Rules::doubleUpOutcome(result)) << c.resultType;
  }
}

}  // namespace
