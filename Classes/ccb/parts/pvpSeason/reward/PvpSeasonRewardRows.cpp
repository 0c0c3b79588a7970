// @file The rows of the season reward catalogue.
#include "Classes/ccb/parts/pvpSeason/reward/PvpSeasonRewardRows.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"

namespace {

// Turns master table rows into display rows and formats their texts, without touching a scene.
// Both row builders take their tables by value, so they filter and sort their own copies and leave
// the caller's tables as they were. They set the kind, id and rewards of a row but leave
// textHeight at 0 for the caller to work out.
Work::Reward rewardOf(int rewardType, int rewardId, int count) {
  Work::Reward reward;
  reward.rewardType = rewardType;
  reward.rewardId = rewardId;
  reward.count = count;
  return reward;
}

}  // namespace

std::vector<PvpSeasonRewardRows::SeasonPvpRewardInfo> PvpSeasonRewardRows::seasonRows(
    std::vector<MSeasonPvpRank> ranks, std::vector<MSeasonPvpRankingReward> rewards, int seasonPvpId) {
  std::stable_sort(ranks.begin(), ranks.end(), [](const MSeasonPvpRank& a, const MSeasonPvpRank& b) {
    return a.seasonPvpRank > b.seasonPvpRank;
  });
  rewards.erase(std::remove_if(rewards.begin(), rewards.end(),
                               [seasonPvpId](const MSeasonPvpRankingReward& row) { return row.seasonPvpId != seasonPvpId; }),
                rewards.end());
  std::stable_sort(rewards.begin(), rewards.end(),
                   [](const MSeasonPvpRankingReward& a, const MSeasonPvpRankingReward& b) {
                     if (a.seasonPvpRank != b.seasonPvpRank) return a.seasonPvpRank < b.seasonPvpRank;
                     return a.internalNo < b.internalNo;
                   });
  std::vector<SeasonPvpRewardInfo> rows;
  rows.reserve(ranks.size());
  for (const MSeasonPvpRank& rank : ranks) {
    SeasonPvpRewardInfo row;
    row.kind = kSeasonRow;
    row.rankId = rank.seasonPvpRank;
    // A rank that matches no reward still gets its row, with an empty list; rowHeight then gives
    // it the bare base height.
    for (const MSeasonPvpRankingReward& reward : rewards) {
      if (reward.seasonPvpRank == rank.seasonPvpRank) {
        row.rewardList.push_back(rewardOf(reward.rewardType, reward.rewardId, reward.count));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<PvpSeasonRewardRows::SeasonPvpRewardInfo> PvpSeasonRewardRows::crownRows(
    std::vector<MSeasonPvpRatingReward> rewards, int seasonPvpId) {
  rewards.erase(std::remove_if(rewards.begin(), rewards.end(),
                               [seasonPvpId](const MSeasonPvpRatingReward& row) { return row.seasonPvpId != seasonPvpId; }),
                rewards.end());
  std::stable_sort(rewards.begin(), rewards.end(), [](const MSeasonPvpRatingReward& a, const MSeasonPvpRatingReward& b) {
    if (a.pt != b.pt) return a.pt > b.pt;
    return a.internalNo < b.internalNo;
  });
  std::vector<SeasonPvpRewardInfo> rows;
  for (const MSeasonPvpRatingReward& reward : rewards) {
    // Comparing with the last row alone is enough because the sort has put equal pt side by side.
    // Rewards with pt 30, 30 and 10 give two rows, the first holding two rewards.
    if (rows.empty() || rows.back().rankId != reward.pt) {
      SeasonPvpRewardInfo row;
      row.kind = kCrownRow;
      row.rankId = reward.pt;
      rows.push_back(std::move(row));
    }
    rows.back().rewardList.push_back(rewardOf(reward.rewardType, reward.rewardId, reward.count));
  }
  return rows;
}

float PvpSeasonRewardRows::rowHeight(size_t rewardCount, float lineHeight, float textHeight) {
  // The early return also protects the subtraction below: rewardCount is unsigned, so 0 - 1 would
  // wrap to a huge number. Three rewards with a line height of 20 and a text height of 40 give 75
  // + 30 + 2 × 20 + 40 = 185.
  if (rewardCount == 0) return kBaseRowHeight;
  return kBaseRowHeight + kRewardRowExtra + static_cast<float>(rewardCount - 1) * lineHeight + textHeight;
}

std::string PvpSeasonRewardRows::contentText(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    if (!text.empty()) text += "\n";
    text += "・" + line.name + " x " + std::to_string(line.count);
  }
  return text;
}

std::string PvpSeasonRewardRows::noticeText(const std::string& date) { return date + kNoticeSuffix; }

std::string PvpSeasonRewardRows::noticeDate(const char* endDatetime) {
  // The pointer is tested before its first character is read, so null and "" both end here and
  // never reach the date parser.
  if (!endDatetime || !*endDatetime) return "";
  return ZelvothTime::getMinTimeFormatAddDay(ZelvothTime::getTimeFromAPIFormatUTC(endDatetime), kNoticeDateFormat);
}

std::string PvpSeasonRewardRows::battleCountText(const std::string& layoutText, int count) {
  const size_t at = layoutText.find("%d");
  if (at == std::string::npos) return layoutText;
  // The 2 skips the "%d" itself: "A%dB" with count 5 has it at 1 and becomes "A", "5", "B". A
  // later "%d" stays in the text.
  return layoutText.substr(0, at) + std::to_string(count) + layoutText.substr(at + 2);
}
