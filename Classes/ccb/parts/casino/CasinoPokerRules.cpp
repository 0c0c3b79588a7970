// @file What the poker table decides without a scene.
#include "Classes/ccb/parts/casino/CasinoPokerRules.h"

#include <cstdio>

#include "data/user/MyUserData.h"
#include "engine/base/LogGuard.h"

namespace {

// Turns the table's status and the server's answers into texts, sounds, effects and the next step,
// without touching a node. The functions keep no state of their own: the game's record is passed
// in, and only its own methods and buildResultCards change it. A hand type indexes the name and
// timeline tables here, while the chip counts in the answers decide what follows a hand or a
// double-up.
constexpr int kAce = 1;
constexpr int kTwo = 2;

const char* const kRoleNames[] = {
  "ノーペア", "ワンペア", "ツーペア", "スリーカード", "ストレート", "フラッシュ", "フルハウス", "フォーカード",
  "ストレートフラッシュ", "ロイヤルストレートフラッシュ",
};

const char* const kRoleTimelines[] = {
  "NoPair", "OnePair", "TwoPair", "ThreeCard", "Straight", "Flash", "FullHouse", "FourCard", "StraightFlash",
  "RoyalStraightFlash",
};

// Guards both tables above, which hold ten entries each in the same order; a new hand type needs
// an entry in both and a wider range here.
bool isHand(int handType) { return handType >= 0 && handType <= 9; }

std::string format(const char* pattern, int value) {
  char text[256];
  // Text too long for the buffer is cut off, still with its terminator.
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string format(const char* pattern, const std::string& value) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, value.c_str());
  return text;
}

}  // namespace

Work::Trump CasinoPokerRules::PokerGameInfo::getNextTrump() {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(dealtCards.size())) {
    return engine::assertFailedReturn(Work::Trump {}, "cardIndexが不正");
  }
  // The index moves on only after a successful read, so a call past the deal leaves it unchanged.
  return dealtCards[static_cast<size_t>(cardIndex++)];
}

void CasinoPokerRules::PokerGameInfo::addResultCard(int index) {
  if (index < 0 || index >= static_cast<int>(dealtCards.size())) {
    engine::assertFailed("addResultCardのindexが不正");
    return;
  }
  resultCards.push_back(dealtCards[static_cast<size_t>(index)]);
}

int CasinoPokerRules::getPopupStatus(int status) {
  switch (status) {
    case kStatusHold: return kLeaveLosesBet;
    case kStatusHand:
    case kStatusOffer:
    case kStatusDoubleUpResult: return kLeaveCollects;
    case kStatusDeal:
    case kStatusOpen:
    case kStatusDraw:
    case kStatusDoubleUpIn:
    case kStatusChoose:
    case kStatusChosen: return kLeaveRefused;
    default: return kLeaveFreely;
  }
}

std::vector<std::pair<int, std::string>> CasinoPokerRules::buttonTexts(int status) {
  switch (status) {
    case kStatusHold: return { { kButtonSingle, "OK" } };
    case kStatusHand:
    case kStatusOffer: return { { kButtonSingle, "スタート" }, { kButtonYes, "はい" }, { kButtonNo, "いいえ" } };
    case kStatusDoubleUpIn: return { { kButtonYes, "たかい" }, { kButtonNo, "ひくい" } };
    case kStatusDoubleUpResult:
    case kStatusGameEnd: return { { kButtonSingle, "スタート" } };
    default: return {};
  }
}

std::string CasinoPokerRules::getRoleName(int handType) { return isHand(handType) ? kRoleNames[handType] : ""; }

bool CasinoPokerRules::isOwnHighMode(const Work::CasinoHighMode& mode) {
  return mode.userId == Data::MyUserData::getMyUserId();
}

std::pair<bool, std::string> CasinoPokerRules::message(int number, const PokerGameInfo& info) {
  const std::string hand = getRoleName(info.highMode.handType);
  switch (number) {
    case 1: return { true, "ポーカーを始めるよ！" };
    case 2: return { true, "残すカードを選択してね！" };
    case 3: {
      // A drawn round is played again under its own number. With a count of 1, the offer names
      // round 1 after a draw and round 2 otherwise; the first offer, at count 0, names round 1.
      const bool draw = info.doubleUp.doubleupResult.doubleupResultType == kDoubleUpDraw;
      const int round = draw ? info.doubleUpCount : info.doubleUpCount + 1;
      return { false, format("%d回目のダブルアップに挑戦してみない？", round) };
    }
    case 4: return { false, format("%d回目のダブルアップだよ。\n右のカードは左のカードより高い？低い？", info.doubleUpCount) };
    case 5: return { true, "スタートボタンから再挑戦できるよ！" };
    case 6: return { false, format("誰かが%sを出したわ。一定時間配当がアップするわ", hand) };
    case 7: return { false, format("%sが出たわね。一定時間配当がアップするわ", hand) };
    case 8: return { false, format("%sが出てたわね。一定時間配当がアップするわ", hand) };
    case 9: return { false, "ダブルアップの最大回数に達したわ。おめでとう！" };
    default: return { false, "" };
  }
}

void CasinoPokerRules::buildResultCards(PokerGameInfo& info, const std::vector<bool>& held) {
  info.resultCards.clear();
  // The first five dealt cards are the opening hand, so replacements start at index 5. Holding
  // positions 0 and 2 gives the dealt cards 0, 5, 2, 6, 7. Even with nothing held the last index
  // used is 9, which fits the ten-card deal.
  info.cardIndex = kHandSize;
  for (int position = 0; position < kHandSize; ++position) {
    // Positions missing from a short list count as not held.
    const bool keep = position < static_cast<int>(held.size()) && held[static_cast<size_t>(position)];
    if (keep) {
      info.addResultCard(position);
      continue;
    }
    // The index is saved first because getNextTrump moves it on, and addResultCard needs the
    // position of the card just taken.
    const int next = info.cardIndex;
    info.getNextTrump();
    info.addResultCard(next);
  }
  if (info.resultCards.size() != kHandSize) engine::assertFailed("結果カードリストの作成完了");
}

bool CasinoPokerRules::isChoiceAllowed(int tag, const Work::Trump& baseCard) {
  // The ace is numbered 1 but ranks highest here and the 2 lowest, so comparing the raw numbers
  // would give the wrong answer for an ace.
  if (tag == kButtonYes) return baseCard.no != kAce;
  if (tag == kButtonNo) return baseCard.no != kTwo;
  return true;
}

CasinoPokerRules::eAfterHand CasinoPokerRules::afterHand(const PokerGameInfo& info) {
  const bool won = info.pokerResult.winChipCount != 0;
  // The order of the tests matters. A win whose double-up record already carries a reward ends the
  // rounds before a jackpot is looked at, and the jackpot comes before the loss test so that it
  // still counts when the hand itself won no chips.
  if (won && info.doubleUp.doubleupResult.rewardChipCount != 0) return kAfterHandMaxRounds;
  if (info.pokerResult.payingJackpot != 0) return kAfterHandJackpot;
  if (!won) return kAfterHandLost;
  return kAfterHandOffer;
}

int CasinoPokerRules::offerBet(const PokerGameInfo& info) {
  // The poker win stays in the record after a double-up, so the round count decides which amount
  // is current.
  return info.doubleUpCount == 0 ? info.pokerResult.winChipCount : info.doubleUp.doubleupResult.winChipCount;
}

std::pair<int, std::string> CasinoPokerRules::doubleUpOutcome(const Work::CasinoDoubleUpInfo& result) {
  // Extra chips take priority over the result type, and change the effect but not the winning
  // sound.
  if (result.additionalWinChipCount != 0) return { kEffectSpecialWin, "se_casino_card_doubleup_win.mp3" };
  switch (result.doubleupResultType) {
    case 1: return { kEffectDoubleUpWin, "se_casino_card_doubleup_win.mp3" };
    case kDoubleUpDraw: return { kEffectDraw, "se_casino_card_doubleup_draw.mp3" };
    // A result type other than 1 or the draw is shown as a loss.
    default: return { kEffectLose, "se_casino_card_doubleup_lose.mp3" };
  }
}

std::string CasinoPokerRules::handSound(const PokerGameInfo& info) {
  return info.pokerResult.winChipCount != 0 ? "se_casino_card_hand_high.mp3" : "se_casino_card_hand_low.mp3";
}

std::string CasinoPokerRules::handEffectLayout(int handType) {
  // Types up to 3 use layout 01, types 4 to 6 use 02 and higher ones 03, so a full house (6) gives
  // "CCBPartsCasinoPokerRoleEffect02".
  const int group = handType <= 3 ? 1 : handType <= 6 ? 2 : 3;
  return format("CCBPartsCasinoPokerRoleEffect%02d", group);
}

std::string CasinoPokerRules::handEffectTimeline(int handType) { return isHand(handType) ? kRoleTimelines[handType] : ""; }
