// @file The area list's decisions that need no scene: which chapters are listed and in which order, the rows of the table and their heights, the tabs and the locked-chapter popup.
#pragma once

#include <vector>

namespace QuestAreaList {

constexpr int kGuideFinished = 100;
constexpr int kTabMain = 2100;
constexpr int kTabSub = 2101;
constexpr int kTypeNormal = 1;
constexpr int kTypeMainMission = 4;

constexpr int kTagNoQuestPoints = 100;
constexpr int kTagServerError = 101;
constexpr int kTagLocked = 102;

enum RowKind : int {
  kRowNavigator = 1000,
  kRowBeginner = 1001,
  kRowTabs = 1002,
  kRowBanner = 1003,
  kRowChapter = 1004,
  kRowSpacer = 1005,
};

struct TableCellDataInfo {
  int kind { 0 };
  int index { 0 };
  int id { 0 };
};

// What the chapter walk knows of one enabled master chapter.
struct ChapterProgress {
  bool hasQuestRow { false };
  int clearCount { 0 };
};

// The heights of the rows whose nodes live with the scene.
struct RowHeights {
  float navigator { 0 };
  float beginner { 0 };
  float tabs { 0 };
};

class QuestAreaListRules {
 public:
  // The indexes of the enabled chapters to list, newest first. Type 1 before the guide is
  // finished lists only the first; otherwise every cleared chapter and the first uncleared one.
  static std::vector<int> listedChapters(int chapterType, int guideStep, const std::vector<ChapterProgress>& enabled);
  // The current flag of the newest listed chapter; the type-1 list before the guide's end has none.
  static bool newestIsCurrent(int chapterType, int guideStep, int newestClearCount);
  // The table's rows; bannerIds are the kept banners in order.
  static std::vector<TableCellDataInfo> rows(bool beginnerPeriod, bool reviewMode, const std::vector<int>& bannerIds,
                                             const std::vector<unsigned>& chapterIds);
  static float rowHeight(int kind, const RowHeights& heights);
  static int chapterTypeOfTab(int tab);
  static int tabOfChapterType(int chapterType) { return chapterType == kTypeMainMission ? kTabSub : kTabMain; }
  // A locked row shows the tips image only as the top row of the "特級" list.
  static bool lockedShowsTipsImage(unsigned chapterId, unsigned firstChapterId, int firstChapterType);
};

}  // namespace QuestAreaList
