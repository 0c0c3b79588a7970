// @file The area list's decisions that need no scene.
#include "Classes/ccb/scene/quest/QuestAreaListRules.h"

#include <algorithm>

namespace QuestAreaList {

namespace {

// Turns plain values into the content of the area list without keeping state. listedChapters
// answers with indexes into the enabled chapters, while rows expects chapter ids, so the caller
// converts between the two. rowHeight then sizes each row by the kind that rows gave it.
constexpr float kBannerHeight = 80.0f;
constexpr float kChapterHeight = 137.0f;
constexpr float kSpacerHeight = 5.0f;

}  // namespace

std::vector<int> QuestAreaListRules::listedChapters(int chapterType, int guideStep,
                                                    const std::vector<ChapterProgress>& enabled) {
  std::vector<int> listed;
  // Has to precede the guide check, which would otherwise return index 0 into an empty list.
  if (enabled.empty()) return listed;
  if (chapterType == kTypeNormal && guideStep != kGuideFinished) return { 0 };
  for (size_t i = 0; i < enabled.size(); ++i) {
    listed.push_back(static_cast<int>(i));
    // Breaks after the push, so the first uncleared chapter is still listed; a missing quest row
    // counts as uncleared. Clear counts 2, 1, 0, 3 give 0, 1, 2, reversed to 2, 1, 0.
    if (!enabled[i].hasQuestRow || enabled[i].clearCount == 0) break;
  }
  std::reverse(listed.begin(), listed.end());
  return listed;
}

bool QuestAreaListRules::newestIsCurrent(int chapterType, int guideStep, int newestClearCount) {
  if (chapterType == kTypeNormal && guideStep != kGuideFinished) return false;
  return newestClearCount == 0;
}

std::vector<TableCellDataInfo> QuestAreaListRules::rows(bool beginnerPeriod, bool reviewMode,
                                                        const std::vector<int>& bannerIds,
                                                        const std::vector<unsigned>& chapterIds) {
  std::vector<TableCellDataInfo> list { { kRowNavigator, 0, 0 } };
  if (beginnerPeriod) {
    list.push_back({ kRowSpacer, 0, 0 });
    list.push_back({ kRowBeginner, 0, 0 });
  }
  list.push_back({ kRowSpacer, 0, 0 });
  // Review mode drops only the tabs, so the spacers around them meet and leave a gap of 10.
  if (!reviewMode) list.push_back({ kRowTabs, 0, 0 });
  list.push_back({ kRowSpacer, 0, 0 });
  for (size_t i = 0; i < bannerIds.size(); ++i) list.push_back({ kRowBanner, static_cast<int>(i), bannerIds[i] });
  for (size_t i = 0; i < chapterIds.size(); ++i) {
    list.push_back({ kRowChapter, static_cast<int>(i), static_cast<int>(chapterIds[i]) });
  }
  list.push_back({ kRowSpacer, 0, 0 });
  return list;
}

float QuestAreaListRules::rowHeight(int kind, const RowHeights& heights) {
  switch (kind) {
    case kRowNavigator: return heights.navigator;
    case kRowBeginner: return heights.beginner;
    case kRowTabs: return heights.tabs;
    case kRowBanner: return kBannerHeight;
    case kRowChapter: return kChapterHeight;
    case kRowSpacer: return kSpacerHeight;
    // An unknown kind takes no space.
    default: return 0;
  }
}

int QuestAreaListRules::chapterTypeOfTab(int tab) {
  if (tab == kTabMain) return kTypeNormal;
  if (tab == kTabSub) return kTypeMainMission;
  // 0 matches neither chapter type, so an unknown tab selects no list.
  return 0;
}

bool QuestAreaListRules::lockedShowsTipsImage(unsigned chapterId, unsigned firstChapterId, int firstChapterType) {
  return chapterId == firstChapterId && firstChapterType == kTypeMainMission;
}

}  // namespace QuestAreaList
