// @file The rows of the season reward catalogue, worked out from the master tables without a
// scene: which rewards each season rank and each crown count gives, in the order shown, the row
// heights, and the texts of the rows and of the notice.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpRankingReward.h"
#include "data/master/pvp/MSeasonPvpRatingReward.h"

class PvpSeasonRewardRows {
 public:
  enum Kind { kSeasonRow = 0, kCrownRow = 1 };

  // One row: a season rank (rankId = seasonPvpRank) or a crown count (rankId = pt).
  struct SeasonPvpRewardInfo {
    int kind { kSeasonRow };
    int rankId { 0 };
    std::vector<Work::Reward> rewardList;
    float textHeight { 0 };
  };

  static constexpr float kBaseRowWidth = 320;
  static constexpr float kBaseRowHeight = 75;
  static constexpr float kRewardRowExtra = 30;
  static constexpr float kNoticeRowHeight = 40;
  static constexpr const char* kNoRewardText = "階級報酬なし";
  // What follows the date in the notice ("%sのシーズン終了時に報酬が配布されます").
  static constexpr const char* kNoticeSuffix = "のシーズン終了時に報酬が配布されます";
  static constexpr const char* kNoticeDateFormat = "%d月%02d日 %02d:%02d";

  // One row per rank, the highest rank first; each lists the season's rewards of its rank by
  // internalNo. Rewards of other seasons are left out.
  static std::vector<SeasonPvpRewardInfo> seasonRows(std::vector<MSeasonPvpRank> ranks,
                                                     std::vector<MSeasonPvpRankingReward> rewards, int seasonPvpId);
  // The season's rating rewards by pt from high to low, ties by internalNo; rewards of one pt
  // form one row.
  static std::vector<SeasonPvpRewardInfo> crownRows(std::vector<MSeasonPvpRatingReward> rewards, int seasonPvpId);

  // 75 without rewards, else 75 + 30 + (rewards − 1) × lineHeight + textHeight.
  static float rowHeight(size_t rewardCount, float lineHeight, float textHeight);
  // The crown row of `pt` reads cleared once the best crown count reaches it.
  static bool isCrownCleared(int bestCrownCount, int pt) { return bestCrownCount >= pt; }
  // The slide-in time of row `index` while the table is loading: (0.1 + 0.1 × index) × 0.6 s.
  static float slideInDuration(int index) { return (0.1f + 0.1f * static_cast<float>(index)) * 0.6f; }

  // One line per reward, "・<name> x <count>", joined by "\n".
  struct Line {
    std::string name;
    int count;
  };
  static std::string contentText(const std::vector<Line>& lines);
  // "<date>のシーズン終了時に報酬が配布されます".
  static std::string noticeText(const std::string& date);
  // The season end (an API date read as UTC) as "%d月%02d日 %02d:%02d"; empty for an empty text.
  static std::string noticeDate(const char* endDatetime);
  // The layout text with its first "%d" replaced by the count; every other character stays as
  // it is (the text is never used as a format); a text without "%d" comes back unchanged.
  static std::string battleCountText(const std::string& layoutText, int count);
};
