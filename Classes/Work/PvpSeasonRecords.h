// @file Response records of season PvP: season status and block of the PvP top, the season effect of a battle, box medals and rankings.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserSeasonPvpDeck.h"
#include "data/user/IUserSeasonPvpRank.h"

namespace Work {

// A reward of the season, with no target attached. RatingPointReward has the same three values
// plus the rating to be reached, so the two types are not interchangeable.
struct SeasonReward {
  int rewardId { 0 };
  int rewardType { 0 };
  int count { 0 };
};

// The season block of the PvP top reply.
struct PvpSeasonInfo {
  int seasonPvpId { 0 };
  // seasonRanking and seasonPvpRank are different numbers from different keys, though their names
  // are close. Check which one is meant before showing either.
  int seasonRanking { 0 };
  int seasonPvpRank { 0 };
  std::vector<SeasonReward> seasonRewardList;
  // The empty braces value-initialise the row, so plain numbers in it do not start with random
  // contents even if the row type gives them no initializer.
  IUserSeasonPvpRank iuserSeasonPvpRank {};
  std::vector<IUserSeasonPvpDeck> userSeasonPvpDeckList;
};

// A reward for reaching a rating.
struct RatingPointReward {
  int rewardTargetPoint { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
};

// What one battle changed in the season.
struct SeasonPvpResult {
  IUserSeasonPvpRank userSeasonPvpRank {};
  int seasonPvpRank { 0 };
  std::vector<RatingPointReward> pointCompRewardList;
  bool unlockSupportCardFlg { false };
  // A list in spite of its singular name: one battle can name several deck numbers. Go through all
  // of them and allow for an empty list.
  std::vector<int> unlockSupportCardDeckNo;
  // Not the same value as seasonPvpRank above; each has its own reply key.
  int seasonRank { 0 };
  int addRatingCount { 0 };
};

// A medal of the PvP event box.
struct PvpBoxMedal {
  int itemId { 0 };
  char name[256] {};
  int count { 0 };
};

// One player of a ranking.
struct RankingUser {
  int userId { 0 };
  std::string name;
  bool ownFlg { false };
  int level { 0 };
  int pointSum { 0 };
  int rank { 0 };
  int nextRankPoint { 0 };
  int partnerAttributeType { 0 };
  int partnerLimitBreakCount { 0 };
  int partnerRarityType { 0 };
  std::string partnerIconImagePath;
};

// A ranking entry with season data. The general player data is a nested member and not a base
// class, so the name is reached as rankingUser.name.
struct SeasonPvpRankingUser {
  RankingUser rankingUser;
  int seasonPvpRankId { 0 };
  bool todayLikeFlg { false };
};

// The season status by itself. It holds the same two kinds of rows as PvpSeasonInfo, without the
// rewards and the ranking.
struct ApiPvpSeasonStatusGetParam {
  IUserSeasonPvpRank userSeasonPvpRank {};
  std::vector<IUserSeasonPvpDeck> userSeasonPvpDeckList;
};

// Three separate views of the ranking. Nothing here keeps a player from standing in more than one
// list, and each list owns its entries, so setting todayLikeFlg in one does not change the others.
struct ApiPvpSeasonRankingParam {
  std::vector<SeasonPvpRankingUser> seasonPvpTopRankingUserList;
  std::vector<SeasonPvpRankingUser> seasonPvpNearRankingUserList;
  std::vector<SeasonPvpRankingUser> seasonPvpGuildRankingUserList;
};

// Used for the elements of seasonRewardList, and declared before the layout of PvpSeasonInfo,
// which refers to it.
template <>
struct ReplyRecordLayout<SeasonReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("SeasonReward", {
        field("rewardId", &SeasonReward::rewardId),
        field("rewardType", &SeasonReward::rewardType),
        field("count", &SeasonReward::count),
    });
    return layout;
  }
};

// The rank row has the key "iuserSeasonPvpRank" here, but "userSeasonPvpRank" in the battle and
// status replies. The row type is the same, so copying an entry from one layout to another
// compiles even with the wrong key.
template <>
struct ReplyRecordLayout<PvpSeasonInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpSeasonInfo", {
        field("seasonPvpId", &PvpSeasonInfo::seasonPvpId),
        field("seasonPvpRank", &PvpSeasonInfo::seasonPvpRank),
        field("seasonRanking", &PvpSeasonInfo::seasonRanking),
        recordListField("seasonRewardList", &PvpSeasonInfo::seasonRewardList),
        rowField("iuserSeasonPvpRank", &PvpSeasonInfo::iuserSeasonPvpRank),
        rowListField("userSeasonPvpDeckList", &PvpSeasonInfo::userSeasonPvpDeckList),
    });
    return layout;
  }
};

// The target and the reward are read independently; the layout neither sorts the rewards by
// rewardTargetPoint nor checks it.
template <>
struct ReplyRecordLayout<RatingPointReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RatingPointReward", {
        field("rewardTargetPoint", &RatingPointReward::rewardTargetPoint),
        field("rewardType", &RatingPointReward::rewardType),
        field("rewardId", &RatingPointReward::rewardId),
        field("count", &RatingPointReward::count),
    });
    return layout;
  }
};

// The entry function follows the member: rowField for the user data row, recordListField for the
// rewards and intListField for the bare deck numbers.
template <>
struct ReplyRecordLayout<SeasonPvpResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("SeasonPvpResult", {
        rowField("userSeasonPvpRank", &SeasonPvpResult::userSeasonPvpRank),
        field("seasonPvpRank", &SeasonPvpResult::seasonPvpRank),
        field("seasonRank", &SeasonPvpResult::seasonRank),
        field("addRatingCount", &SeasonPvpResult::addRatingCount),
        recordListField("pointCompRewardList", &SeasonPvpResult::pointCompRewardList),
        field("unlockSupportCardFlg", &SeasonPvpResult::unlockSupportCardFlg),
        intListField("unlockSupportCardDeckNo", &SeasonPvpResult::unlockSupportCardDeckNo),
    });
    return layout;
  }
};

// This medal has no image path, unlike the box medals of the top page, so a screen showing it has
// to get the picture in another way.
template <>
struct ReplyRecordLayout<PvpBoxMedal> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBoxMedal", {
        field("itemId", &PvpBoxMedal::itemId),
        field("count", &PvpBoxMedal::count),
        field("name", &PvpBoxMedal::name),
    });
    return layout;
  }
};

// The partner's values are flat keys of the player's object and not a nested record, so they take
// plain field entries.
template <>
struct ReplyRecordLayout<RankingUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RankingUser", {
        field("userId", &RankingUser::userId),
        field("name", &RankingUser::name),
        field("ownFlg", &RankingUser::ownFlg),
        field("level", &RankingUser::level),
        field("pointSum", &RankingUser::pointSum),
        field("rank", &RankingUser::rank),
        field("nextRankPoint", &RankingUser::nextRankPoint),
        field("partnerAttributeType", &RankingUser::partnerAttributeType),
        field("partnerLimitBreakCount", &RankingUser::partnerLimitBreakCount),
        field("partnerRarityType", &RankingUser::partnerRarityType),
        field("partnerIconImagePath", &RankingUser::partnerIconImagePath),
    });
    return layout;
  }
};

// The player data sits in an object of its own under "rankingUser", while the other two keys stand
// beside that object.
template <>
struct ReplyRecordLayout<SeasonPvpRankingUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("SeasonPvpRankingUser", {
        recordField("rankingUser", &SeasonPvpRankingUser::rankingUser),
        field("seasonPvpRankId", &SeasonPvpRankingUser::seasonPvpRankId),
        field("todayLikeFlg", &SeasonPvpRankingUser::todayLikeFlg),
    });
    return layout;
  }
};

// Both members are user data rows, so this layout needs only the row entries and none of the
// record layouts above.
template <>
struct ReplyRecordLayout<ApiPvpSeasonStatusGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiPvpSeasonStatusGetParam", {
        rowField("userSeasonPvpRank", &ApiPvpSeasonStatusGetParam::userSeasonPvpRank),
        rowListField("userSeasonPvpDeckList", &ApiPvpSeasonStatusGetParam::userSeasonPvpDeckList),
    });
    return layout;
  }
};

// All three lists carry endsAtGap(). A further ranking list meant to behave like them needs the
// mark on its own entry.
template <>
struct ReplyRecordLayout<ApiPvpSeasonRankingParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiPvpSeasonRankingParam", {
        recordListField("seasonPvpTopRankingUserList", &ApiPvpSeasonRankingParam::seasonPvpTopRankingUserList)
            .endsAtGap(),
        recordListField("seasonPvpNearRankingUserList", &ApiPvpSeasonRankingParam::seasonPvpNearRankingUserList)
            .endsAtGap(),
        recordListField("seasonPvpGuildRankingUserList", &ApiPvpSeasonRankingParam::seasonPvpGuildRankingUserList)
            .endsAtGap(),
    });
    return layout;
  }
};

}  // namespace Work
