// @file Response records of the character election and the produce event: votes, rankings, forecasts, quests and communications.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserGift.h"
#include "data/master/character/MCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"

namespace Work {

// Holds the election's and the produce event's replies as plain structs and, beside them, the
// tables that say which reply key fills which member. Small rows are declared before the pages
// that contain them, and the ReplyRecordLayout specialisations follow in the same order as their
// structs. A get() builds its table on the first call and returns that same table afterwards, so
// the tables are constant shared state. A member added to a struct is not filled by that alone: it
// also needs an entry in the struct's layout, under the key the server uses.
struct VotedCharacter {
  int characterId { 0 };
  int point { 0 };
};

struct CharacterRanking {
  int rank { 0 };
  int characterId { 0 };
  int point { 0 };
  int beforeRank { 0 };
  int upPoint { 0 };
  // A fresh row holds -1 in both daily ranks and 0 in its other numbers, so code that tests for a
  // missing daily rank must compare with -1 and not with 0.
  int dailyRank { -1 };
  int oldDailyRank { -1 };
  int upDailyRank { 0 };
};

struct DailyRankingPrefigure {
  int dateCount { 0 };
  int prefigureRanking { 0 };
  // The same idea has another key in PrefigureResult, where it is prefigureCharacterId; the two
  // rows are therefore not interchangeable although they share their other three keys.
  int characterId { 0 };
  int prefigureResultType { 0 };
};

// A forecast's outcome; the server names its reward list "rewerdList".
struct PrefigureResult {
  int dateCount { 0 };
  int prefigureRanking { 0 };
  int prefigureCharacterId { 0 };
  // Kept apart from prefigureCharacterId, so both ids stay available to compare or show side by
  // side; nothing here checks whether they are equal.
  int prefigureResultCharacterId { 0 };
  std::vector<Reward> rewerdList;
  int prefigureResultType { 0 };
};

struct VotedUser {
  int rank { 0 };
  int userId { 0 };
  std::string name;
  int point { 0 };
  // A VotedUser is used both for the rows of votedUserList and for the single myVotedUser, so a
  // change to this struct reaches both places in ApiElectionVotingTop.
  int partnerCardId { 0 };
  int limitBreakCount { 0 };
};

// The student's answer to a vote.
struct VoteReward {
  int characterId { 0 };
  int point { 0 };
  int faceType { 0 };
  std::string actionType;
  std::string emotionType;
  std::string serif;
  std::vector<Reward> rewardList;
};

// The election's top page; the three flags come as numbers and read true when absent.
struct ApiElectionTop {
  std::vector<CharacterRanking> characterRankingList;
  std::vector<VotedCharacter> votedCharacterList;
  // The false here, as for the other two flags, is only what a record holds before it is read.
  // Code that builds a record by hand gets false, while a reply without the key ends with true.
  bool calcFlg { false };
  bool rankingHideFlg { false };
  std::string rankingStartDatetime;
  // Kept as the server's text. ElectionCommon::isResult() takes a field of this name, converts it
  // with getTimeFromAPIFormatJST() and asks the game clock whether that moment has passed.
  std::string resultAnnounceStartDatetime;
  bool hideVotesFlg { false };
  std::string votingEndDatetime;
  int dateCount { 0 };
  std::vector<PrefigureResult> prefigureResultList;
  std::vector<DailyRankingPrefigure> dailyRankingPrefigureList;
};

struct ApiElectionVotingTop {
  CharacterRanking characterRanking;
  VotedUser myVotedUser;
  std::vector<VotedUser> votedUserList;
  // ElectionCommon::getElectionStatus() turns such a text into a phase. It compares exactly,
  // including case: "VOTING", "CALC" and "RESULT" are known, and another text such as "voting"
  // gives kElectionStatusNone.
  std::string electionStatus;
};

struct ApiElectionVotingExecute {
  int itemId { 0 };
  int remainCount { 0 };
  VoteReward voteReward;
};

struct ApiElectionDailyRankingPrefigure {
  // The same row type and the same key as in ApiElectionTop, so both replies can be handled by the
  // same code once the list is taken out.
  std::vector<DailyRankingPrefigure> dailyRankingPrefigureList;
};

}  // namespace Work

namespace ElectionCommon {

// The orders of the election's student list.
enum eCharaSort {
  // The phonetic order is the one with a separate value for each direction; the other orders have
  // a single value each.
  kSortPhoneticAscending = 0,
  kSortPhoneticDescending = 1,
  kSortUpPoint = 2,
  kSortBelovedPoint = 3,
  kSortLily = 4,
  kSortRose = 5,
  kSortSunflower = 6,
};

// One student of the election lists: the ranking row, the student's master row and the
// player's bond points with the student.
struct ElectionCellCharacter : Work::CharacterRanking {
  // Not part of a reply layout: whoever builds the list has to fill it after copying the ranking
  // part. The braces value-initialise the row, so a plain struct starts zeroed.
  MCharacter character {};
  // Also filled by the builder of the list. It stays 0 until then, which looks the same as a
  // student without bond points.
  int belovedPointSum { 0 };
};

}  // namespace ElectionCommon

namespace Work {

// A produce-event reward is the common reward (kind, id, count) and is read by its description.
using ProduceEventReward = Reward;

struct AProduceEventGetParam {
  int eventId { 0 };
  int produceQuestId { 0 };
  int memoriesGage { 0 };
  int memoriesLevel { 0 };
  // A fixed buffer, zero-filled at the start, with room for 31 characters and the terminator. A
  // time written as YYYY-MM-DD HH:MM:SS, for instance, needs 19 characters and the terminator. The
  // election pages keep their times as std::string instead, so code shared between the two must
  // accept both.
  char highTensionModeEndDatetime[32] {};
  int questStatusType { 0 };
  int maxVital { 0 };
  char maxVitalRecoveryTime[32] {};
  int level { 0 };
  int exp { 0 };
  int coin { 0 };
};

// One produce quest step; `getCardId` is the card the step gave (0 for none).
struct AProduceEventExecuteParam {
  int eventId { 0 };
  int produceQuestId { 0 };
  char resultType[32] {};
  int memoriesGage { 0 };
  int memoriesLevel { 0 };
  // This record and the communication record carry a flag beside the end time;
  // AProduceEventGetParam has the end time alone, so code working from that record has no flag to
  // test.
  bool highTensionModeFlg { false };
  char highTensionModeEndDatetime[32] {};
  int questStatusType { 0 };
  int maxVital { 0 };
  char maxVitalRecoveryTime[32] {};
  int decreaseVital { 0 };
  int level { 0 };
  int exp { 0 };
  // addExp and addCoin stand beside exp and coin and are read separately. Nothing in this record
  // adds them together, so a caller must not assume that a sum has been made here.
  int addExp { 0 };
  int coin { 0 };
  int addCoin { 0 };
  int getCardId { 0 };
  int deckPoint { 0 };
  int maxCardNum { 0 };
  // These four are held by value and enter the layout as nested records, so their keys are
  // described with their own types and not in this header.
  UserCard userCard;
  UserCharacter userCharacter;
  UserCardDictionary userCardDictionary;
  UserGift userGift;
};

// The produce event's communication step.
struct AProduceEventCommunicationParam {
  int eventId { 0 };
  int produceQuestId { 0 };
  // A data row and not a reply record, which is why the layout adds it with rowField() and the
  // list below with rowListField(). The braces keep a plain row from starting with indeterminate
  // values.
  IUserConsumeItem iuserConsumeItem {};
  std::vector<IUserConsumeItemExpire> iuserConsumeItemExpireList;
  int successType { 0 };
  bool memoriesLevelUpFlg { false };
  // ProduceEventReward is only another name for Reward, so this list and successRewardList have
  // the same type. Overloads or layouts cannot tell the two apart.
  std::vector<ProduceEventReward> memoriesLevelRewardList;
  int memoriesLevel { 0 };
  int memoriesGage { 0 };
  int addMemoriesGage { 0 };
  // Held apart from addMemoriesGage as its own key, as addRankingPointSpecialCard is from
  // addRankingPoint; no total of the two is formed here.
  int addMemoriesGageSpecialCard { 0 };
  bool rankingRewardGetFlg { false };
  int totalPoint { 0 };
  int addRankingPoint { 0 };
  int addRankingPointSpecialCard { 0 };
  std::vector<ProduceEventReward> rankingPointRewardList;
  std::vector<Reward> successRewardList;
  bool highTensionModeFlg { false };
  char highTensionModeEndDatetime[32] {};
  // The flag and the id come from separate keys and nothing here ties them together. The id starts
  // at 0 and the flag at false, and the same holds for the ranking point pair below.
  bool memoriesLevelNovelFlg { false };
  int memoriesLevelNovelId { 0 };
  bool rankingPointNovelFlg { false };
  int rankingPointNovelId { 0 };
};

// An explicit specialisation must be declared before the first use that would instantiate the
// general template. That is why the rows' layouts stand above those of the pages holding them;
// keep that order when adding a record.
template <>
struct ReplyRecordLayout<VotedCharacter> {
  static const RecordLayout& get() {
    // A local static in an inline member function: it is initialised once, on the first call, also
    // when threads compete for it, and is the same object in all source files that include this
    // header. The returned reference therefore stays usable after the call.
    static const RecordLayout layout("VotedCharacter", {
        field("characterId", &VotedCharacter::characterId),
        field("point", &VotedCharacter::point),
    });
    return layout;
  }
};

// Matches CharacterRanking exactly. ElectionCellCharacter derives from it but does not inherit
// this specialisation, so a reply is read into the base type and then copied into the list entry.
template <>
struct ReplyRecordLayout<CharacterRanking> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CharacterRanking", {
        field("rank", &CharacterRanking::rank),
        field("characterId", &CharacterRanking::characterId),
        field("point", &CharacterRanking::point),
        field("beforeRank", &CharacterRanking::beforeRank),
        field("upPoint", &CharacterRanking::upPoint),
        field("dailyRank", &CharacterRanking::dailyRank),
        field("oldDailyRank", &CharacterRanking::oldDailyRank),
        field("upDailyRank", &CharacterRanking::upDailyRank),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DailyRankingPrefigure> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DailyRankingPrefigure", {
        field("dateCount", &DailyRankingPrefigure::dateCount),
        field("prefigureRanking", &DailyRankingPrefigure::prefigureRanking),
        field("characterId", &DailyRankingPrefigure::characterId),
        field("prefigureResultType", &DailyRankingPrefigure::prefigureResultType),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<PrefigureResult> {
  static const RecordLayout& get() {
    // The key "rewerdList" has to stay as the server spells it. VoteReward's list uses
    // "rewardList", so making the two keys alike would leave one of the lists without its data.
    static const RecordLayout layout("PrefigureResult", {
        field("dateCount", &PrefigureResult::dateCount),
        field("prefigureRanking", &PrefigureResult::prefigureRanking),
        field("prefigureCharacterId", &PrefigureResult::prefigureCharacterId),
        field("prefigureResultCharacterId", &PrefigureResult::prefigureResultCharacterId),
        field("prefigureResultType", &PrefigureResult::prefigureResultType),
        recordListField("rewerdList", &PrefigureResult::rewerdList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<VotedUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("VotedUser", {
        field("rank", &VotedUser::rank),
        field("userId", &VotedUser::userId),
        field("name", &VotedUser::name),
        field("point", &VotedUser::point),
        field("partnerCardId", &VotedUser::partnerCardId),
        field("limitBreakCount", &VotedUser::limitBreakCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<VoteReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("VoteReward", {
        field("characterId", &VoteReward::characterId),
        field("point", &VoteReward::point),
        field("faceType", &VoteReward::faceType),
        field("actionType", &VoteReward::actionType),
        field("emotionType", &VoteReward::emotionType),
        field("serif", &VoteReward::serif),
        recordListField("rewardList", &VoteReward::rewardList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiElectionTop> {
  static const RecordLayout& get() {
    // An entry ties a key to a member pointer, so the entries need not follow the order of the
    // members; hideVotesFlg, for example, stands before resultAnnounceStartDatetime here and after
    // it in the struct. The three flags need numberFlagField(); the plain field() used for the
    // produce event's flags is a different kind of entry.
    static const RecordLayout layout("ApiElectionTop", {
        numberFlagField("calcFlg", &ApiElectionTop::calcFlg),
        numberFlagField("rankingHideFlg", &ApiElectionTop::rankingHideFlg),
        field("rankingStartDatetime", &ApiElectionTop::rankingStartDatetime),
        numberFlagField("hideVotesFlg", &ApiElectionTop::hideVotesFlg),
        field("resultAnnounceStartDatetime", &ApiElectionTop::resultAnnounceStartDatetime),
        field("votingEndDatetime", &ApiElectionTop::votingEndDatetime),
        field("dateCount", &ApiElectionTop::dateCount),
        recordListField("characterRankingList", &ApiElectionTop::characterRankingList).endsAtGap(),
        recordListField("votedCharacterList", &ApiElectionTop::votedCharacterList).endsAtGap(),
        recordListField("dailyRankingPrefigureList", &ApiElectionTop::dailyRankingPrefigureList).endsAtGap(),
        recordListField("prefigureResultList", &ApiElectionTop::prefigureResultList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiElectionVotingTop> {
  static const RecordLayout& get() {
    // Two single records and a list are nested here; recordField() takes one record by its key and
    // recordListField() a list of them, so the entry has to change together with the member's
    // type.
    static const RecordLayout layout("ApiElectionVotingTop", {
        recordField("characterRanking", &ApiElectionVotingTop::characterRanking),
        recordField("myVotedUser", &ApiElectionVotingTop::myVotedUser),
        recordListField("votedUserList", &ApiElectionVotingTop::votedUserList).endsAtGap(),
        field("electionStatus", &ApiElectionVotingTop::electionStatus),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiElectionVotingExecute> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiElectionVotingExecute", {
        field("itemId", &ApiElectionVotingExecute::itemId),
        field("remainCount", &ApiElectionVotingExecute::remainCount),
        recordField("voteReward", &ApiElectionVotingExecute::voteReward),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiElectionDailyRankingPrefigure> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiElectionDailyRankingPrefigure", {
        recordListField("dailyRankingPrefigureList", &ApiElectionDailyRankingPrefigure::dailyRankingPrefigureList)
            .endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AProduceEventGetParam> {
  static const RecordLayout& get() {
    // For the two time texts the member pointer's type includes the array size, char[32]. A buffer
    // of another size is thus another type to field(), so a size change must be checked against
    // the overloads that field() offers.
    static const RecordLayout layout("AProduceEventGetParam", {
        field("eventId", &AProduceEventGetParam::eventId),
        field("produceQuestId", &AProduceEventGetParam::produceQuestId),
        field("memoriesGage", &AProduceEventGetParam::memoriesGage),
        field("memoriesLevel", &AProduceEventGetParam::memoriesLevel),
        field("highTensionModeEndDatetime", &AProduceEventGetParam::highTensionModeEndDatetime),
        field("questStatusType", &AProduceEventGetParam::questStatusType),
        field("maxVital", &AProduceEventGetParam::maxVital),
        field("maxVitalRecoveryTime", &AProduceEventGetParam::maxVitalRecoveryTime),
        field("level", &AProduceEventGetParam::level),
        field("exp", &AProduceEventGetParam::exp),
        field("coin", &AProduceEventGetParam::coin),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AProduceEventExecuteParam> {
  static const RecordLayout& get() {
    // highTensionModeFlg goes through the plain field(), unlike the election's flags, so their
    // rule that an absent flag reads true should not be carried over to it.
    static const RecordLayout layout("AProduceEventExecuteParam", {
        field("eventId", &AProduceEventExecuteParam::eventId),
        field("produceQuestId", &AProduceEventExecuteParam::produceQuestId),
        field("resultType", &AProduceEventExecuteParam::resultType),
        field("memoriesGage", &AProduceEventExecuteParam::memoriesGage),
        field("memoriesLevel", &AProduceEventExecuteParam::memoriesLevel),
        field("highTensionModeFlg", &AProduceEventExecuteParam::highTensionModeFlg),
        field("highTensionModeEndDatetime", &AProduceEventExecuteParam::highTensionModeEndDatetime),
        field("questStatusType", &AProduceEventExecuteParam::questStatusType),
        field("maxVital", &AProduceEventExecuteParam::maxVital),
        field("maxVitalRecoveryTime", &AProduceEventExecuteParam::maxVitalRecoveryTime),
        field("decreaseVital", &AProduceEventExecuteParam::decreaseVital),
        field("level", &AProduceEventExecuteParam::level),
        field("exp", &AProduceEventExecuteParam::exp),
        field("addExp", &AProduceEventExecuteParam::addExp),
        field("coin", &AProduceEventExecuteParam::coin),
        field("addCoin", &AProduceEventExecuteParam::addCoin),
        field("deckPoint", &AProduceEventExecuteParam::deckPoint),
        field("maxCardNum", &AProduceEventExecuteParam::maxCardNum),
        recordField("userCard", &AProduceEventExecuteParam::userCard),
        recordField("userCharacter", &AProduceEventExecuteParam::userCharacter),
        recordField("userCardDictionary", &AProduceEventExecuteParam::userCardDictionary),
        recordField("userGift", &AProduceEventExecuteParam::userGift),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AProduceEventCommunicationParam> {
  static const RecordLayout& get() {
    // The four lists are marked gapAddsDefault(), whereas the election's lists and
    // PrefigureResult's are marked endsAtGap(). A new list needs a deliberate choice between them,
    // and an entry copied from another record brings that record's choice along.
    static const RecordLayout layout("AProduceEventCommunicationParam", {
        field("eventId", &AProduceEventCommunicationParam::eventId),
        field("produceQuestId", &AProduceEventCommunicationParam::produceQuestId),
        rowField("iuserConsumeItem", &AProduceEventCommunicationParam::iuserConsumeItem),
        rowListField("iuserConsumeItemExpireList", &AProduceEventCommunicationParam::iuserConsumeItemExpireList)
            .gapAddsDefault(),
        field("successType", &AProduceEventCommunicationParam::successType),
        field("memoriesLevelUpFlg", &AProduceEventCommunicationParam::memoriesLevelUpFlg),
        field("memoriesLevel", &AProduceEventCommunicationParam::memoriesLevel),
        field("memoriesGage", &AProduceEventCommunicationParam::memoriesGage),
        field("addMemoriesGage", &AProduceEventCommunicationParam::addMemoriesGage),
        field("addMemoriesGageSpecialCard", &AProduceEventCommunicationParam::addMemoriesGageSpecialCard),
        recordListField("memoriesLevelRewardList", &AProduceEventCommunicationParam::memoriesLevelRewardList)
            .gapAddsDefault(),
        field("rankingRewardGetFlg", &AProduceEventCommunicationParam::rankingRewardGetFlg),
        field("totalPoint", &AProduceEventCommunicationParam::totalPoint),
        field("addRankingPoint", &AProduceEventCommunicationParam::addRankingPoint),
        field("addRankingPointSpecialCard", &AProduceEventCommunicationParam::addRankingPointSpecialCard),
        recordListField("rankingPointRewardList", &AProduceEventCommunicationParam::rankingPointRewardList)
            .gapAddsDefault(),
        recordListField("successRewardList", &AProduceEventCommunicationParam::successRewardList).gapAddsDefault(),
        field("highTensionModeFlg", &AProduceEventCommunicationParam::highTensionModeFlg),
        field("highTensionModeEndDatetime", &AProduceEventCommunicationParam::highTensionModeEndDatetime),
        field("memoriesLevelNovelFlg", &AProduceEventCommunicationParam::memoriesLevelNovelFlg),
        field("memoriesLevelNovelId", &AProduceEventCommunicationParam::memoriesLevelNovelId),
        field("rankingPointNovelFlg", &AProduceEventCommunicationParam::rankingPointNovelFlg),
        field("rankingPointNovelId", &AProduceEventCommunicationParam::rankingPointNovelId),
    });
    return layout;
  }
};

}  // namespace Work
