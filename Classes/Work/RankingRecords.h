// @file Response records of event rankings and their rewards, and of the guild member whose action a history names.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RecordLayout.h"

namespace Work {

// A reward of a ranking or a point mark.
struct RankingReward {
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
  std::string name;
  std::string imgPath;
  bool recommendFlg { false };
};

// The next reward and the points it needs; the reward's fields stand beside the points.
struct NextRankingReward {
  RankingReward rankingReward;
  int requiredPoint { 0 };
};

// A reward reached at a point mark; the reward's fields stand beside the mark.
struct CompRankingReward {
  RankingReward rankingReward;
  int rewardTargetPoint { 0 };
};

// The player's place in a ranking.
struct Ranking {
  int userId { 0 };
  int rank { 0 };
  int point { 0 };
};

// The guild member whose action a history entry names.
struct ActionUserBean {
  int userId { 0 };
  std::string name;
  // The actor's partner card, shown as the row's tile.
  int partnerCardId { 0 };
  int partnerCardLimitBreakCount { 0 };
  int partnerCardBelovedPoint { 0 };
  int partnerCardCardBelovedPoint { 0 };
  int partnerCardMaxCardBelovedPoint { 0 };
};

template <>
struct ReplyRecordLayout<RankingReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RankingReward", {
        field("rewardType", &RankingReward::rewardType),
        field("rewardId", &RankingReward::rewardId),
        field("count", &RankingReward::count),
        field("name", &RankingReward::name),
        field("imgPath", &RankingReward::imgPath),
        field("recommendFlg", &RankingReward::recommendFlg),
    });
    return layout;
  }
};

// A reward's fields read from the dictionary of the record that holds it, then `mark`.
template <class Record>
RecordLayout rewardBeside(const char* record, RankingReward Record::*member, ReplyField mark) {
  std::vector<ReplyField> fields;
  for (const ReplyField& rewardField : ReplyRecordLayout<RankingReward>::get().fields()) {
    fields.push_back(insideMember(member, rewardField));
  }
  fields.push_back(mark);
  return RecordLayout(record, fields);
}

template <>
struct ReplyRecordLayout<NextRankingReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout = rewardBeside("NextRankingReward", &NextRankingReward::rankingReward,
                                                    field("requiredPoint", &NextRankingReward::requiredPoint));
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CompRankingReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout = rewardBeside("CompRankingReward", &CompRankingReward::rankingReward,
                                                    field("rewardTargetPoint", &CompRankingReward::rewardTargetPoint));
    return layout;
  }
};

template <>
struct ReplyRecordLayout<Ranking> {
  static const RecordLayout& get() {
    static const RecordLayout layout("Ranking", {
        field("userId", &Ranking::userId),
        field("rank", &Ranking::rank),
        field("point", &Ranking::point),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ActionUserBean> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ActionUserBean", {
        field("userId", &ActionUserBean::userId),
        field("name", &ActionUserBean::name),
        field("partnerCardId", &ActionUserBean::partnerCardId),
        field("partnerCardLimitBreakCount", &ActionUserBean::partnerCardLimitBreakCount),
        field("partnerCardBelovedPoint", &ActionUserBean::partnerCardBelovedPoint),
        field("partnerCardCardBelovedPoint", &ActionUserBean::partnerCardCardBelovedPoint),
        field("partnerCardMaxCardBelovedPoint", &ActionUserBean::partnerCardMaxCardBelovedPoint),
    });
    return layout;
  }
};

}  // namespace Work
