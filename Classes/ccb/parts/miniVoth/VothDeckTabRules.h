// @file The room deck's two tabs: which frame type and hint each shows, and how tall the deck container is on each.
#pragma once

// Tab 2100 shows the formation decks 1 to 5 (frame type 1), tab 2101 the growth decks 6 to 8
// (frame type 11). Heights are those of the cell stacks.
class VothDeckTabRules {
 public:
  static constexpr int kFormationTab = 2100;
  static constexpr int kGrowthTab = 2101;
  static constexpr int kFormationCells = 5;
  static constexpr int kGrowthCells = 3;
  static constexpr float kCellGap = 5;
  static constexpr const char* kFormationTitle = "編成枠";
  static constexpr const char* kGrowthTitle = "育成枠";
  static constexpr const char* kFormationHint = "編成するミニキャラを選択しよう！";
  static constexpr const char* kGrowthHint = "育成するミニキャラを選択しよう！";

  struct TabView {
    int frameType { 1 };
    float contentHeight { 0 };
    float etcY { 0 };  // the node below the cells
    const char* hint { kFormationHint };
  };

  // The growth tab for 2101, the formation tab for anything else.
  static TabView tabView(int tab, float formationHeight, float growthHeight);
  // The tab that shows a frame type: 2101 for 11, else 2100.
  static int tabOfFrameType(int frameType);
  // Cells of `cellHeight` stacked from the top with 5 between them.
  static float stackHeight(int cells, float cellHeight);
  // The y of cell `index` (0 first, at the top) in a stack of that height, cells anchored at their bottom.
  static float cellY(int index, float cellHeight, float stackHeight);
};
