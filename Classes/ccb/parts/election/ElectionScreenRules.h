// @file The election screens' decisions: the podium's view, the opening tab, the notices, the stand image, the face delay and the detail screen's labels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/ElectionRecords.h"

namespace ElectionScreenRules {

constexpr int kTabRanking = 2000;
constexpr int kTabVote = 2001;
constexpr int kTabDetail = 2002;
// The hand-over record's scroll offset before any was kept; outside every view's range.
constexpr float kNoScrollOffset = 9999.0f;
constexpr float kFaceDelayStep = 0.15f;
constexpr int kShownRankLimit = 20;
constexpr const char* kDailyNotice = "デイリーランキングは毎日0時に更新されます。";
constexpr const char* kOverallNotice = "総合ランキングは1時間ごとに更新されます。";

// The podium's view on the top screen: 4 (first view) with rankings hidden, else 3 (counting)
// with calcFlg, else 1 (ranking).
int topPodiumViewType(bool rankingHideFlg, bool calcFlg);
// The student list while rankings are hidden, else the saved tab (the ranking for an unknown one).
int openingTab(bool rankingHideFlg, int savedTab);
// Whether a saved offset lies in the view's range and is restored.
bool restoresOffset(float saved, float minOffset, float maxOffset);
// The calculation notice replaces the tab's content while counting, except on the vote history
// and on the ranking during the first counting day.
bool showsCalcNotice(bool calcFlg, int tab, bool calcFirstDay);
// The ranking part shows the daily list on the first counting day and while voting is open.
bool showsDaily(bool calcFirstDay, bool votingEnded);
// The ranking tab's notice label: shown unless the result is announced or counting runs.
bool showsRankingNotice(bool resultAnnounced, bool calcFlg);
const char* rankingNotice(bool dailyTab);

// A stand image: costume (size class) and pose (kind).
struct StandImage {
  int costumeType { 0 };
  int poseType { 0 };
  bool operator==(const StandImage& other) const {
    return costumeType == other.costumeType && poseType == other.poseType;
  }
};
constexpr StandImage kResultStand { 120, 2 };
constexpr StandImage kPodiumStand { 128, 1 };
constexpr StandImage kDefaultStand { 1, 1 };
// After the result, ranks 1 to 3 stand in the result image when it exists; otherwise the
// podium image when it exists, else the default one.
StandImage chooseStandImage(bool resultAnnounced, int rank, const std::function<bool(const StandImage&)>& exists);
// (random 0..9) x 0.15 s; 0 means the face is not changed.
float faceDelay(int random);

// "総合%d位", or "? 位" while rankings are hidden or past rank 20.
std::string detailRankText(int rank, bool rankingHideFlg);
// The detail screen's vote label: only while votes and the ranking are shown, up to rank 20.
bool showsDetailVotes(int rank, bool rankingHideFlg, bool hideVotesFlg);

// The player's own row is added when the player is not among the listed voters.
bool needsOwnVoterRow(const Work::VotedUser& me, const std::vector<Work::VotedUser>& voters);
// A voter cell is greyed past rank 3 or without votes.
bool isVoterGreyed(const Work::VotedUser& voter);
// The voter cell's labels: "%d位" and "投票数：%d票" with votes, else "" and " - 票".
std::string voterRankText(const Work::VotedUser& voter);
std::string voterPointText(const Work::VotedUser& voter);
// Voter counts are hidden while counting, while rankings are hidden or when votes are hidden.
bool showsVoterCounts(bool calcFlg, bool rankingHideFlg, bool hideVotesFlg);

}  // namespace ElectionScreenRules
