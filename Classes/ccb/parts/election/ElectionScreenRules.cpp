// @file The election screens' decisions.
#include "Classes/ccb/parts/election/ElectionScreenRules.h"

#include <algorithm>
#include <cstdio>

namespace ElectionScreenRules {

namespace {

std::string format(const char* pattern, int value) {
  char text[64];
  // The buffer holds 64 bytes with the terminator; snprintf cuts anything longer, which the short
  // patterns here do not reach. Each pattern must hold exactly one %d.
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

int topPodiumViewType(bool rankingHideFlg, bool calcFlg) {
  // Hidden rankings win over counting: with both flags set the answer is 4, not 3.
  if (rankingHideFlg) return 4;
  return calcFlg ? 3 : 1;
}

int openingTab(bool rankingHideFlg, int savedTab) {
  if (rankingHideFlg) return kTabVote;
  // Only these two tabs are handed back as saved; kTabRanking and any unknown value both fall
  // through to the ranking.
  if (savedTab == kTabVote || savedTab == kTabDetail) return savedTab;
  return kTabRanking;
}

bool restoresOffset(float saved, float minOffset, float maxOffset) { return saved >= minOffset && saved <= maxOffset; }

bool showsCalcNotice(bool calcFlg, int tab, bool calcFirstDay) {
  // The vote history is exempt on every counting day, while the ranking tab is exempt only on the
  // first.
  if (!calcFlg || tab == kTabDetail) return false;
  return !(tab == kTabRanking && calcFirstDay);
}

bool showsDaily(bool calcFirstDay, bool votingEnded) { return calcFirstDay || !votingEnded; }

bool showsRankingNotice(bool resultAnnounced, bool calcFlg) { return !resultAnnounced && !calcFlg; }

const char* rankingNotice(bool dailyTab) { return dailyTab ? kDailyNotice : kOverallNotice; }

StandImage chooseStandImage(bool resultAnnounced, int rank, const std::function<bool(const StandImage&)>& exists) {
  // The rank test comes before the lookup, so exists is asked for the result image only for ranks
  // 1 to 3. When that image is absent, the winner falls through to the podium image like the rest.
  if (resultAnnounced && rank >= 1 && rank <= 3 && exists(kResultStand)) return kResultStand;
  if (exists(kPodiumStand)) return kPodiumStand;
  // The default image is returned without asking exists, so a caller gets an answer even when
  // neither lookup succeeds.
  return kDefaultStand;
}

// A negative number counts as 0, and 4 gives 0.6 s.
float faceDelay(int random) { return static_cast<float>(std::max(0, random)) * kFaceDelayStep; }

std::string detailRankText(int rank, bool rankingHideFlg) {
  if (rankingHideFlg || rank > kShownRankLimit) return "? 位";
  return format("総合%d位", rank);
}

bool showsDetailVotes(int rank, bool rankingHideFlg, bool hideVotesFlg) {
  return !hideVotesFlg && !rankingHideFlg && rank <= kShownRankLimit;
}

bool needsOwnVoterRow(const Work::VotedUser& me, const std::vector<Work::VotedUser>& voters) {
  return std::none_of(voters.begin(), voters.end(), [&me](const Work::VotedUser& row) { return row.userId == me.userId; });
}

// Either condition is enough: rank 2 with 0 points is greyed, and so is rank 4 with 50 points.
bool isVoterGreyed(const Work::VotedUser& voter) { return voter.rank > 3 || voter.point == 0; }

std::string voterRankText(const Work::VotedUser& voter) { return voter.point > 0 ? format("%d位", voter.rank) : ""; }

std::string voterPointText(const Work::VotedUser& voter) {
  // The vote text, like the rank text, depends on point alone, so a row without votes shows the
  // dash whatever rank it carries.
  return voter.point > 0 ? format("投票数：%d票", voter.point) : " - 票";
}

bool showsVoterCounts(bool calcFlg, bool rankingHideFlg, bool hideVotesFlg) {
  return !calcFlg && !rankingHideFlg && !hideVotesFlg;
}

}  // namespace ElectionScreenRules
