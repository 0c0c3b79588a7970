// @file What the poker table decides without a scene: the game's record, the texts of each status, leaving, the draw and the double-up choices.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/CasinoRecords.h"

// The server deals, names the hand and decides each double-up; these rules only choose what
// the table shows and sends. The client never evaluates a hand.
class CasinoPokerRules {
 public:
  enum eSTATUS_POKER {
    kStatusWait = 0,           // waiting for the start button
    kStatusDeal = 1,           // poker start sent, cards dealt
    kStatusOpen = 2,           // the five cards open
    kStatusHold = 3,           // the player chooses holds
    kStatusDraw = 4,           // the draw and the poker result
    kStatusHand = 5,           // the hand's effect; then the offer
    kStatusJackpot = 6,        // a jackpot: double-up end sent
    kStatusJackpotEffect = 7,  // the jackpot's effect
    kStatusOffer = 8,          // double-up offered: yes or no
    kStatusDoubleUpIn = 9,     // the double-up cards come in
    kStatusChoose = 10,        // higher or lower
    kStatusChosen = 11,        // the chosen card opens
    kStatusDoubleUpResult = 12,
    kStatusMaxRounds = 13,     // the round limit reached
    kStatusGameEnd = 14,       // chips updated; the next game may start
    kStatusExciteStart = 15,   // an excite mode begins
    kStatusResumeDoubleUp = 16,
    kStatusResumeOffer = 17,
  };
  // What leaving the table now means.
  enum ePopupStatus { kLeaveFreely = 0, kLeaveLosesBet = 1, kLeaveCollects = 2, kLeaveRefused = 3 };
  // The effects the table plays.
  enum eEffectType {
    kEffectDoubleUpWin = 0,
    kEffectSpecialWin = 1,
    kEffectLose = 2,
    kEffectDraw = 3,
    kEffectHand = 4,
    kEffectJackpot = 5,
    kEffectDoubleUpChance = 6,
    kEffectExciteChance = 7,
  };
  // What follows the hand's effect (status 5).
  enum eAfterHand { kAfterHandMaxRounds, kAfterHandJackpot, kAfterHandLost, kAfterHandOffer };

  static constexpr int kButtonSingle = 300;
  static constexpr int kButtonYes = 200;
  static constexpr int kButtonNo = 100;
  static constexpr int kGameTypePoker = 1;
  static constexpr int kDoubleupType = 2;
  static constexpr int kDealCount = 10;
  static constexpr int kHandSize = 5;
  static constexpr int kDoubleUpDraw = 2;
  static constexpr int kDoubleUpLose = 3;

  // The state of one game, cleared at every new game.
  struct PokerGameInfo {
    int doubleUpCount { 0 };
    int cardIndex { 0 };
    int animCount { 0 };
    Work::CasinoHighMode highMode;
    std::vector<Work::Trump> dealtCards;
    std::vector<Work::Trump> resultCards;
    Work::ApiCasinoPokerResultParam pokerResult;
    Work::Trump nextBaseCard;
    Work::ApiCasinoDoubleUpStartParam doubleUp;

    void init() { *this = PokerGameInfo {}; }
    // The dealt card at `cardIndex`, which then moves on; an empty card (and an assertion) past the deal.
    Work::Trump getNextTrump();
    // Appends dealt card `index` to the result; an index outside the deal asserts.
    void addResultCard(int index);
  };

  // 1 during the holds, 2 where the winnings can still be collected, 3 while cards or a
  // request are under way, 0 elsewhere.
  static int getPopupStatus(int status);
  // The button texts of a status (tag, text); none for the others.
  static std::vector<std::pair<int, std::string>> buttonTexts(int status);
  static std::string getRoleName(int handType);
  // The dealer's message `number` for the game's state: its text (empty for none) and whether
  // the navigator shows the dealer's first background.
  static std::pair<bool, std::string> message(int number, const PokerGameInfo& info);
  // Whether the start answer's deal can be played.
  static bool isValidDeal(const std::vector<Work::Trump>& cards) { return cards.size() == kDealCount; }
  // The five cards sent as the result: in position order a held card keeps its dealt card, an
  // unheld one takes the next card of the deal (the sixth, seventh ...). `held` has five flags.
  static void buildResultCards(PokerGameInfo& info, const std::vector<bool>& held);
  // Hands above a full house arrive slowly.
  static bool isSlowHand(int handType) { return handType >= 7; }
  // "higher" (200) is pointless on an ace and "lower" (100) on a 2.
  static bool isChoiceAllowed(int tag, const Work::Trump& baseCard);
  static eAfterHand afterHand(const PokerGameInfo& info);
  // The chips at stake shown with an offer: the poker win before the first double-up, else the double-up's.
  static int offerBet(const PokerGameInfo& info);
  // The effect and the sound of a double-up's outcome.
  static std::pair<int, std::string> doubleUpOutcome(const Work::CasinoDoubleUpInfo& result);
  // The sound of the hand's effect.
  static std::string handSound(const PokerGameInfo& info);
  // The hand effect's layout ("CCBPartsCasinoPokerRoleEffect01" to "03") and its timeline.
  static std::string handEffectLayout(int handType);
  static std::string handEffectTimeline(int handType);
  // Whether the excite mode is the player's own.
  static bool isOwnHighMode(const Work::CasinoHighMode& mode);
};
