// @file The ranking's daily and overall sub-tabs.
#pragma once

class CCBPartsTwoTabs;

namespace ElectionRankingTab {

constexpr int kTabDaily = 2100;
constexpr int kTabOverall = 2101;
constexpr const char* kDailyTitle = "デイリー";
constexpr const char* kOverallTitle = "総合";

// The two tabs of the layout "CCBPartsElectionRankingTwoTabs", titled and on the daily tab;
// null when the layout cannot be read.
CCBPartsTwoTabs* createRankingTab();

}  // namespace ElectionRankingTab
