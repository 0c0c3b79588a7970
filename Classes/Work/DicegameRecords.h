// @file Response records of the dice game: board, throws, challenges, character stories and raise cards.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/DicegameRankPointCompReward.h"
#include "Classes/Work/DicegameReward.h"
#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserDicegame.h"
#include "data/user/IUserDicegameNovel.h"
#include "data/user/IUserRaiseCard.h"

namespace Work {

// Holds the dice game's replies as plain structs and, for each, a table that ties JSON keys to
// members. The small state records are nested by value in the Api records, one of which stands for
// one kind of reply, so copying a reply copies all its parts. Decoding is driven by the
// ReplyRecordLayout specializations: a new member needs an entry there too, or it keeps its
// default. Types from data/user go through the row helpers instead of the record helpers. The two
// datetimes of UserDicegame stay text, and whoever compares them has to parse them.
struct UserDicegame {
  int userId { 0 };
  int raiseLevel { 0 };
  int raisePoint { 0 };
  int totalRaiseExp { 0 };
  std::string dicePointRecoveryDatetime;
  std::string feverModeEndDatetime;
  int clearMapCount { 0 };
};

// Where the player stands on the board.
struct UserDicegameMass {
  int userId { 0 };
  int eventId { 0 };
  // Only the current position is given as map and mass together; the next one has just a mass id
  // and the earlier one just a map id.
  int currentMapId { 0 };
  int currentMassId { 0 };
  int nextMassId { 0 };
  int beforeMapId { 0 };
  int advanceNumberRest { 0 };
};

// The player's side of a challenge: where it lies and how it stands. The condition itself is in
// DicegameChallenge, and challengeId is the field the two have in common.
struct UserDicegameChallenge {
  int userId { 0 };
  int eventId { 0 };
  int dicegameMapId { 0 };
  int dicegameMassId { 0 };
  int statusType { 0 };
  int challengeId { 0 };
  int beforeChallengeDiceNumber { 0 };
};

// Comes with the map and throw replies but not with the exec and cancel ones, so a screen that
// still shows the condition at that point must have kept it from the earlier reply.
struct DicegameChallenge {
  int type { 0 };
  int challengeId { 0 };
  int conditionType { 0 };
  int conditionValue { 0 };
};

// Success count for one character within one event; of the replies here only
// ApiDicegameChallengeExec carries it.
struct UserDicegameCharacterNovel {
  int userId { 0 };
  int eventId { 0 };
  int characterId { 0 };
  int successCount { 0 };
};

// A raise card of the board; `evolutionFlg` comes as a number and reads true when absent.
struct RaiseCardInfo {
  int cardId { 0 };
  // False holds only for an object that was never decoded; decoding a reply without the key turns
  // it to true.
  bool evolutionFlg { false };
};

struct UserDice {
  int userId { 0 };
  int diceType { 0 };
  int diceId { 0 };
  int count { 0 };
};

// Its three keys are also keys of UserDicegame, but each struct has its own layout, so a renamed
// key has to be changed in both.
struct UserRaise {
  int userId { 0 };
  int raiseLevel { 0 };
  int raisePoint { 0 };
};

// The full state of the board in one reply: position, player values, raise cards, the challenge
// from both sides and the novel row.
struct ApiDicegameMapGet {
  UserDicegameMass userDicegameMass;
  UserDicegame userDicegame;
  std::vector<RaiseCardInfo> raiseCardInfoList;
  UserDicegameChallenge userChallenge;
  DicegameChallenge dicegameChallenge;
  // The braces zero a row type that may have no initializers of its own, so an undecoded novel
  // holds no random values.
  IUserDicegameNovel novel {};
};

// One throw: the numbers, the points and experience it gave and where it led.
struct ApiDicegameDiceThrow {
  int diceNumber { 0 };
  // Gains are split by source: the advance pair for moving, the mass group for the square reached.
  // Only the mass group has experience, and each part has a special counterpart of its own.
  int advancePoint { 0 };
  int advanceSpecialPoint { 0 };
  int massPoint { 0 };
  int massSpecialPoint { 0 };
  int massExp { 0 };
  int massSpecialExp { 0 };
  bool feverMode { false };
  std::vector<std::string> specialTypeList;
  UserDicegame userDicegame;
  UserDicegameMass userDicegameMass;
  int currentEventMassType { 0 };
  std::vector<DicegameReward> rewardList;
  UserDicegameChallenge userChallenge;
  DicegameChallenge dicegameChallenge;
  // Both marks share one type and carry no field that says whose they are; only the member, and so
  // its key, tells personal from guild.
  DicegameRankPointCompReward personalRankPointCompReward;
  DicegameRankPointCompReward guildRankPointCompReward;
};

// Unlike a throw, which brings a list of rewards, a challenge brings a single one. The updated
// player values and position come along, so the caller need not fetch the map again for them.
struct ApiDicegameChallengeExec {
  bool successFlg { false };
  int diceNumber { 0 };
  UserDicegame userDicegame;
  UserDicegameChallenge userChallenge;
  DicegameReward reward;
  UserDicegameMass userDicegameMass;
  int novelId { 0 };
  UserDicegameCharacterNovel userCharacterNovel;
};

// Brings neither UserDicegame nor a position, unlike the exec reply; values held from an earlier
// reply are not refreshed by it.
struct ApiDicegameChallengeCancel {
  UserDicegameChallenge userChallenge;
  DicegameReward reward;
};

struct ApiDicegameRaiseCardTop {
  IUserDicegame iuserDicegame {};
  std::vector<IUserRaiseCard> iuserRaiseCardList;
};

// Returns just the one card, where ApiDicegameRaiseCardTop returns a list; a caller holding that
// list has to replace the matching entry itself.
struct ApiDicegameRaiseCardEnhance {
  IUserDicegame iuserDicegame {};
  IUserRaiseCard iuserRaiseCard {};
};

// The struct has its own header, but its layout lives here, so code that decodes a DicegameReward
// must include this file. The same goes for DicegameRankPointCompReward below.
template <>
struct ReplyRecordLayout<DicegameReward> {
  static const RecordLayout& get() {
    // A function-local static is built on the first call and then shared, so the returned
    // reference stays valid while the program runs. The other layouts follow the same pattern.
    static const RecordLayout layout("DicegameReward", {
        field("rewardType", &DicegameReward::rewardType),
        field("rewardId", &DicegameReward::rewardId),
        field("count", &DicegameReward::count),
        field("name", &DicegameReward::name),
        field("imgPath", &DicegameReward::imgPath),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DicegameRankPointCompReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DicegameRankPointCompReward", {
        field("rewardTargetType", &DicegameRankPointCompReward::rewardTargetType),
        field("rewardTargetPoint", &DicegameRankPointCompReward::rewardTargetPoint),
        field("rewardType", &DicegameRankPointCompReward::rewardType),
        field("rewardId", &DicegameRankPointCompReward::rewardId),
        field("count", &DicegameRankPointCompReward::count),
    });
    return layout;
  }
};

// The layouts of nested records stand above those of the Api records that use them. C++ requires a
// specialization to be declared before the first use that would instantiate the general template,
// so keep this order when adding one.
template <>
struct ReplyRecordLayout<UserDicegame> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserDicegame", {
        field("userId", &UserDicegame::userId),
        field("raiseLevel", &UserDicegame::raiseLevel),
        field("raisePoint", &UserDicegame::raisePoint),
        field("totalRaiseExp", &UserDicegame::totalRaiseExp),
        field("dicePointRecoveryDatetime", &UserDicegame::dicePointRecoveryDatetime),
        field("feverModeEndDatetime", &UserDicegame::feverModeEndDatetime),
        field("clearMapCount", &UserDicegame::clearMapCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<UserDicegameMass> {
  static const RecordLayout& get() {
    // A key is plain text the compiler cannot check, whereas a wrong member name fails to build.
    // Renaming a member therefore leaves its key as it is.
    static const RecordLayout layout("UserDicegameMass", {
        field("userId", &UserDicegameMass::userId),
        field("eventId", &UserDicegameMass::eventId),
        field("currentMapId", &UserDicegameMass::currentMapId),
        field("currentMassId", &UserDicegameMass::currentMassId),
        field("nextMassId", &UserDicegameMass::nextMassId),
        field("beforeMapId", &UserDicegameMass::beforeMapId),
        field("advanceNumberRest", &UserDicegameMass::advanceNumberRest),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<UserDicegameChallenge> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserDicegameChallenge", {
        field("userId", &UserDicegameChallenge::userId),
        field("eventId", &UserDicegameChallenge::eventId),
        field("dicegameMapId", &UserDicegameChallenge::dicegameMapId),
        field("dicegameMassId", &UserDicegameChallenge::dicegameMassId),
        field("statusType", &UserDicegameChallenge::statusType),
        field("challengeId", &UserDicegameChallenge::challengeId),
        field("beforeChallengeDiceNumber", &UserDicegameChallenge::beforeChallengeDiceNumber),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DicegameChallenge> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DicegameChallenge", {
        field("type", &DicegameChallenge::type),
        field("challengeId", &DicegameChallenge::challengeId),
        field("conditionType", &DicegameChallenge::conditionType),
        field("conditionValue", &DicegameChallenge::conditionValue),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<UserDicegameCharacterNovel> {
  static const RecordLayout& get() {
    // The entries are not in the struct's order, which does no harm because each one names its own
    // member.
    static const RecordLayout layout("UserDicegameCharacterNovel", {
        field("characterId", &UserDicegameCharacterNovel::characterId),
        field("eventId", &UserDicegameCharacterNovel::eventId),
        field("successCount", &UserDicegameCharacterNovel::successCount),
        field("userId", &UserDicegameCharacterNovel::userId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<RaiseCardInfo> {
  static const RecordLayout& get() {
    // The flag needs numberFlagField because it comes as a number; feverMode and successFlg, also
    // bool members, use the ordinary field.
    static const RecordLayout layout("RaiseCardInfo", {
        field("cardId", &RaiseCardInfo::cardId),
        numberFlagField("evolutionFlg", &RaiseCardInfo::evolutionFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<UserDice> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserDice", {
        field("userId", &UserDice::userId),
        field("diceType", &UserDice::diceType),
        field("diceId", &UserDice::diceId),
        field("count", &UserDice::count),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<UserRaise> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserRaise", {
        field("userId", &UserRaise::userId),
        field("raiseLevel", &UserRaise::raiseLevel),
        field("raisePoint", &UserRaise::raisePoint),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiDicegameMapGet> {
  static const RecordLayout& get() {
    // Keys follow the members, not the types: a UserDicegameChallenge is sent as "userChallenge".
    // The novel uses rowField because its type comes from data/user and gets no layout here.
    static const RecordLayout layout("ApiDicegameMapGet", {
        recordField("userDicegameMass", &ApiDicegameMapGet::userDicegameMass),
        recordField("userDicegame", &ApiDicegameMapGet::userDicegame),
        recordListField("raiseCardInfoList", &ApiDicegameMapGet::raiseCardInfoList).endsAtGap(),
        recordField("userChallenge", &ApiDicegameMapGet::userChallenge),
        recordField("dicegameChallenge", &ApiDicegameMapGet::dicegameChallenge),
        rowField("novel", &ApiDicegameMapGet::novel),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiDicegameDiceThrow> {
  static const RecordLayout& get() {
    // The special types are bare strings without a layout, hence stringListField. The two rank
    // rewards reuse one layout under different keys.
    static const RecordLayout layout("ApiDicegameDiceThrow", {
        field("diceNumber", &ApiDicegameDiceThrow::diceNumber),
        field("advancePoint", &ApiDicegameDiceThrow::advancePoint),
        field("advanceSpecialPoint", &ApiDicegameDiceThrow::advanceSpecialPoint),
        field("massPoint", &ApiDicegameDiceThrow::massPoint),
        field("massSpecialPoint", &ApiDicegameDiceThrow::massSpecialPoint),
        field("massExp", &ApiDicegameDiceThrow::massExp),
        field("massSpecialExp", &ApiDicegameDiceThrow::massSpecialExp),
        field("feverMode", &ApiDicegameDiceThrow::feverMode),
        stringListField("specialTypeList", &ApiDicegameDiceThrow::specialTypeList),
        recordField("userDicegame", &ApiDicegameDiceThrow::userDicegame),
        recordField("userDicegameMass", &ApiDicegameDiceThrow::userDicegameMass),
        field("currentEventMassType", &ApiDicegameDiceThrow::currentEventMassType),
        recordListField("rewardList", &ApiDicegameDiceThrow::rewardList).endsAtGap(),
        recordField("userChallenge", &ApiDicegameDiceThrow::userChallenge),
        recordField("dicegameChallenge", &ApiDicegameDiceThrow::dicegameChallenge),
        recordField("personalRankPointCompReward", &ApiDicegameDiceThrow::personalRankPointCompReward),
        recordField("guildRankPointCompReward", &ApiDicegameDiceThrow::guildRankPointCompReward),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiDicegameChallengeExec> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiDicegameChallengeExec", {
        field("successFlg", &ApiDicegameChallengeExec::successFlg),
        field("diceNumber", &ApiDicegameChallengeExec::diceNumber),
        recordField("userDicegame", &ApiDicegameChallengeExec::userDicegame),
        recordField("userChallenge", &ApiDicegameChallengeExec::userChallenge),
        recordField("reward", &ApiDicegameChallengeExec::reward),
        recordField("userDicegameMass", &ApiDicegameChallengeExec::userDicegameMass),
        field("novelId", &ApiDicegameChallengeExec::novelId),
        recordField("userCharacterNovel", &ApiDicegameChallengeExec::userCharacterNovel),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiDicegameChallengeCancel> {
  static const RecordLayout& get() {
    // Both keys also occur in the exec reply with the same record types, so code that handles the
    // challenge and its reward can serve both.
    static const RecordLayout layout("ApiDicegameChallengeCancel", {
        recordField("userChallenge", &ApiDicegameChallengeCancel::userChallenge),
        recordField("reward", &ApiDicegameChallengeCancel::reward),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiDicegameRaiseCardTop> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiDicegameRaiseCardTop", {
        rowListField("iuserRaiseCardList", &ApiDicegameRaiseCardTop::iuserRaiseCardList).endsAtGap(),
        rowField("iuserDicegame", &ApiDicegameRaiseCardTop::iuserDicegame),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiDicegameRaiseCardEnhance> {
  static const RecordLayout& get() {
    // The card's key is singular here and pairs with rowField; the top reply uses the key ending
    // in "List" with rowListField.
    static const RecordLayout layout("ApiDicegameRaiseCardEnhance", {
        rowField("iuserRaiseCard", &ApiDicegameRaiseCardEnhance::iuserRaiseCard),
        rowField("iuserDicegame", &ApiDicegameRaiseCardEnhance::iuserDicegame),
    });
    return layout;
  }
};

}  // namespace Work
