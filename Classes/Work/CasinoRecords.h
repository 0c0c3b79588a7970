// @file Response records of the casino: poker, double-up, jackpots, the excite mode and high scores.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserCasinoTable.h"

namespace ZelvothCommon {

// A poker hand as the server names it.
enum ePokerHandType {
  // The values rise with the rank of the hand in standard poker, so of two hands the larger number
  // is the better one. The int `handType` fields below hold these numbers.
  NoPair = 0,
  OnePair = 1,
  TwoPair = 2,
  ThreeCard = 3,
  Straight = 4,
  Flash = 5,
  FullHouse = 6,
  FourCard = 7,
  StraightFlash = 8,
  RoyalStraightFlash = 9,
};

// The kind of a casino game; poker is the only one the client plays.
enum eCasinoGameType {
  CasinoGameTypeNone = 0,
  CasinoGameTypePoker = 1,
};

// Which screen or moment a dealer line belongs to (`casinoDispType`).
enum eCasinoDisplayType {
  CasinoDisplayTypeNone = 0,
  CasinoDisplayTypeGameList = 1,
  CasinoDisplayTypeTableList = 2,
};

}  // namespace ZelvothCommon

namespace Work {

// A playing card.
struct Trump {
  // Suit and number are both plain ints, so code that fills a card by position must keep this
  // order.
  int suit { 0 };
  int no { 0 };
};

// The top answer brings a list of these, one jackpot amount with its game type; the poker start
// brings a bare `jackpotNum` instead.
struct CasinoJackPotInfo {
  int gameType { 0 };
  int jackpotNum { 0 };
};

// An excite-mode entry; `handType` is the number of the hand's name.
struct CasinoHighMode {
  int casinoGameTableId { 0 };
  int gameType { 0 };
  int userId { 0 };
  std::string name;
  int handType { 0 };
  int rate { 0 };
};

// Result rows grouped under a game type. The rows may belong to several players, so whoever stores
// them has to compare their user id with the player's.
struct CasinoHighScore {
  int gameType { 0 };
  std::vector<IUserCasinoTable> iuserCasinoTableList;
};

// A double-up stage; a reply without "rewardChipCount" leaves that field as it was.
struct CasinoDoubleUpInfo {
  int gameType { 0 };
  int casinoGameTableId { 0 };
  int betNum { 0 };
  // Starts at 2, unlike the other numbers here, so a record that no answer has filled reads as
  // type 2 and a test for 0 does not recognise it.
  int doubleupType { 2 };
  int doubleupCount { 0 };
  int doubleupResultType { 0 };
  Trump baseCard;
  Trump highCard;
  Trump lowCard;
  int winChipCount { 0 };
  int additionalWinChipCount { 0 };
  // The casino work parses each answer into a new record, so when the reply leaves this key out
  // the delegate sees the 0 set here.
  int rewardChipCount { 0 };
};

// Besides going to the delegate, this record is copied whole into the casino game data, so a field
// added here is kept there too.
struct ApiCasinoTopParam {
  std::vector<CasinoJackPotInfo> jackpotList;
  int chipCount { 0 };
  CasinoDoubleUpInfo doubleupResult;
  std::vector<CasinoHighMode> exciteModeList;
  std::vector<CasinoHighScore> highScoreList;
};

// `chipCount` is the player's whole balance and replaces the stored one; it is not a difference to
// add.
struct ApiCasinoPokerStartParam {
  std::vector<Trump> cardList;
  int jackpotNum { 0 };
  int chipCount { 0 };
  CasinoHighMode exciteMode;
  // The empty braces value-initialise the row, so its plain fields hold no indeterminate values
  // when its user id is compared before storing.
  IUserCasinoTable iUserCasinoTable {};
};

// Carries no chip balance, so a poker result leaves the stored chips as they were; `winChipCount`
// only informs the delegate.
struct ApiCasinoPokerResultParam {
  int handType { 0 };
  int winChipCount { 0 };
  int payingJackpot { 0 };
  CasinoHighMode exciteMode;
  IUserCasinoTable iUserCasinoTable {};
};

// The work object stores the table row of this answer; the chip balance reaches the delegate
// inside the record only.
struct ApiCasinoDoubleUpStartParam {
  CasinoDoubleUpInfo doubleupResult;
  int chipCount { 0 };
  IUserCasinoTable iUserCasinoTable {};
};

// `chipCount` is the balance and `rewardChipCount` the gain. With a balance of 1500 and a reward
// of 500 the stored chips become 1500, not 2000.
struct ApiCasinoDoubleUpEndParam {
  int rewardChipCount { 0 };
  int chipCount { 0 };
  IUserCasinoTable iUserCasinoTable {};
};

// Ties each reply key to the member it fills. A specialisation must be declared before the first
// use that would instantiate it, so the layouts of nested records stand above those of the records
// that hold them.
template <>
struct ReplyRecordLayout<Trump> {
  static const RecordLayout& get() {
    // Built on the first call and shared by later ones; the language makes this initialisation
    // happen once, even with several threads.
    static const RecordLayout layout("Trump", {
        field("suit", &Trump::suit),
        field("no", &Trump::no),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CasinoJackPotInfo> {
  static const RecordLayout& get() {
    // The entries may stand in another order than the members, because each one names its own key
    // and member pointer.
    static const RecordLayout layout("CasinoJackPotInfo", {
        field("jackpotNum", &CasinoJackPotInfo::jackpotNum),
        field("gameType", &CasinoJackPotInfo::gameType),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CasinoHighMode> {
  static const RecordLayout& get() {
    // `handType` goes through `pokerHandField` because the reply names the hand while the member
    // is an int: three of a kind ends up as 3.
    static const RecordLayout layout("CasinoHighMode", {
        field("gameType", &CasinoHighMode::gameType),
        field("userId", &CasinoHighMode::userId),
        field("name", &CasinoHighMode::name),
        pokerHandField("handType", &CasinoHighMode::handType),
        field("rate", &CasinoHighMode::rate),
        field("casinoGameTableId", &CasinoHighMode::casinoGameTableId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CasinoHighScore> {
  static const RecordLayout& get() {
    // The table rows are user-data rows without a layout in this header, hence `rowListField` here
    // and `recordListField` for the record types.
    static const RecordLayout layout("CasinoHighScore", {
        field("gameType", &CasinoHighScore::gameType),
        rowListField("iuserCasinoTableList", &CasinoHighScore::iuserCasinoTableList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CasinoDoubleUpInfo> {
  static const RecordLayout& get() {
    // One layout serves both the top answer and the double-up start, so a key changed here changes
    // how both are read.
    static const RecordLayout layout("CasinoDoubleUpInfo", {
        field("gameType", &CasinoDoubleUpInfo::gameType),
        field("casinoGameTableId", &CasinoDoubleUpInfo::casinoGameTableId),
        field("betNum", &CasinoDoubleUpInfo::betNum),
        field("doubleupType", &CasinoDoubleUpInfo::doubleupType),
        field("doubleupCount", &CasinoDoubleUpInfo::doubleupCount),
        field("doubleupResultType", &CasinoDoubleUpInfo::doubleupResultType),
        recordField("baseCard", &CasinoDoubleUpInfo::baseCard),
        recordField("highCard", &CasinoDoubleUpInfo::highCard),
        recordField("lowCard", &CasinoDoubleUpInfo::lowCard),
        field("winChipCount", &CasinoDoubleUpInfo::winChipCount),
        field("additionalWinChipCount", &CasinoDoubleUpInfo::additionalWinChipCount),
        field("rewardChipCount", &CasinoDoubleUpInfo::rewardChipCount).keptWhenAbsentFromReply(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCasinoTopParam> {
  static const RecordLayout& get() {
    // The list fields in these layouts all carry `endsAtGap`; a new list meant to be read alike
    // needs it too.
    static const RecordLayout layout("ApiCasinoTopParam", {
        recordListField("jackpotList", &ApiCasinoTopParam::jackpotList).endsAtGap(),
        field("chipCount", &ApiCasinoTopParam::chipCount),
        recordField("doubleupResult", &ApiCasinoTopParam::doubleupResult),
        recordListField("exciteModeList", &ApiCasinoTopParam::exciteModeList).endsAtGap(),
        recordListField("highScoreList", &ApiCasinoTopParam::highScoreList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCasinoPokerStartParam> {
  static const RecordLayout& get() {
    // `exciteMode` is a single entry here and a list in the top answer; both are read through the
    // layout of `CasinoHighMode`.
    static const RecordLayout layout("ApiCasinoPokerStartParam", {
        recordListField("cardList", &ApiCasinoPokerStartParam::cardList).endsAtGap(),
        field("jackpotNum", &ApiCasinoPokerStartParam::jackpotNum),
        field("chipCount", &ApiCasinoPokerStartParam::chipCount),
        recordField("exciteMode", &ApiCasinoPokerStartParam::exciteMode),
        rowField("iUserCasinoTable", &ApiCasinoPokerStartParam::iUserCasinoTable),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCasinoPokerResultParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiCasinoPokerResultParam", {
        pokerHandField("handType", &ApiCasinoPokerResultParam::handType),
        field("winChipCount", &ApiCasinoPokerResultParam::winChipCount),
        field("payingJackpot", &ApiCasinoPokerResultParam::payingJackpot),
        recordField("exciteMode", &ApiCasinoPokerResultParam::exciteMode),
        rowField("iUserCasinoTable", &ApiCasinoPokerResultParam::iUserCasinoTable),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCasinoDoubleUpStartParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiCasinoDoubleUpStartParam", {
        recordField("doubleupResult", &ApiCasinoDoubleUpStartParam::doubleupResult),
        field("chipCount", &ApiCasinoDoubleUpStartParam::chipCount),
        rowField("iUserCasinoTable", &ApiCasinoDoubleUpStartParam::iUserCasinoTable),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCasinoDoubleUpEndParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiCasinoDoubleUpEndParam", {
        field("chipCount", &ApiCasinoDoubleUpEndParam::chipCount),
        field("rewardChipCount", &ApiCasinoDoubleUpEndParam::rewardChipCount),
        rowField("iUserCasinoTable", &ApiCasinoDoubleUpEndParam::iUserCasinoTable),
    });
    return layout;
  }
};

}  // namespace Work
