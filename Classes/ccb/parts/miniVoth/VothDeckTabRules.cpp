// @file The room deck's two tabs.
#include "Classes/ccb/parts/miniVoth/VothDeckTabRules.h"

#include "Classes/ccb/parts/miniVoth/VothDeckRows.h"

namespace {

// Works out what each deck tab shows and where its cells sit. A caller gets the stack height from
// stackHeight, passes it to tabView for the container and to cellY for the cells. The base and etc
// constants differ by 60 on both tabs, which keeps etcY 60 below contentHeight.
constexpr float kFormationBase = 180;
constexpr float kFormationEtc = 120;
constexpr float kGrowthBase = 190;
constexpr float kGrowthEtc = 130;

}  // namespace

VothDeckTabRules::TabView VothDeckTabRules::tabView(int tab, float formationHeight, float growthHeight) {
  TabView view;
  if (tab == kGrowthTab) {
    view.frameType = VothDeckRows::kGrowthFrameType;
    view.contentHeight = kGrowthBase + growthHeight;
    view.etcY = growthHeight + kGrowthEtc;
    view.hint = kGrowthHint;
    return view;
  }
  view.frameType = VothDeckRows::kFormationFrameType;
  view.contentHeight = kFormationBase + formationHeight;
  view.etcY = formationHeight + kFormationEtc;
  view.hint = kFormationHint;
  return view;
}

int VothDeckTabRules::tabOfFrameType(int frameType) {
  return frameType == VothDeckRows::kGrowthFrameType ? kGrowthTab : kFormationTab;
}

float VothDeckTabRules::stackHeight(int cells, float cellHeight) {
  // Without this, zero cells would give a height of -5 from the gap term.
  if (cells <= 0) return 0;
  return cells * cellHeight + (cells - 1) * kCellGap;
}

float VothDeckTabRules::cellY(int index, float cellHeight, float stackHeight) {
  // Three cells of 100 make a stack of 310 and land at 210, 105 and 0.
  return stackHeight - (index + 1) * cellHeight - index * kCellGap;
}
