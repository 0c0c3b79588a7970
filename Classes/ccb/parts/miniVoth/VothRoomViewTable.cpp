// @file The room scene's view-type table.
#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"

#include <cstring>

namespace {

using V = VothRoomViewTable;

// view, panel, footer view type, header, scrolling, character taps, interior touches, blur,
// like button, music, arrows.
constexpr V::View kViews[V::kViewCount] = {
  { 0, V::kPanelRoomFooter, 7, true, true, true, true, false, true, V::kTopBgm, V::kArrowsEnabled },
  { 1, V::kPanelCommunication, 8, true, false, true, false, true, false, V::kTopBgm, V::kArrowsKept },
  { 2, V::kPanelSelectCommunication, 8, true, false, false, false, true, false, V::kTopBgm, V::kArrowsKept },
  { 3, V::kPanelItemSetting, 8, true, false, false, false, true, false, V::kTopBgm, V::kArrowsKept },
  { 4, V::kPanelDeck, 8, true, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
  { 5, V::kPanelCharaList, 8, true, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
  { 6, V::kPanelShopItemList, 8, true, false, false, false, false, false, V::kShopBgm, V::kArrowsKept },
  { 7, V::kPanelSkillBoard, 8, true, false, false, false, true, false, V::kBoardBgm, V::kArrowsKept },
  { 8, V::kPanelItemMenu, 8, true, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
  { 9, V::kPanelInteriorMenu, 8, true, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
  { 10, V::kPanelInteriorControl, 8, true, true, false, true, false, false, V::kTopBgm, V::kArrowsEnabled },
  { 11, V::kPanelInteriorControl, 8, true, true, false, false, false, false, V::kTopBgm, V::kArrowsDisabled },
  { 12, V::kPanelOtherRoomFooter, 9, true, true, false, false, false, true, V::kTopBgm, V::kArrowsDisabled },
  // Entered from the season top: the visit footer stands in the school-map footer's place, so
  // the host shows no panel.
  { 13, V::kNoPanel, 10, true, true, false, false, false, true, V::kTopBgm, V::kArrowsDisabled },
  { 14, V::kPanelOtherUserInfo, 8, true, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
  { 15, V::kPanelMessage, 8, false, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
  { 16, V::kPanelGreeting, 8, true, false, false, false, false, false, V::kTopBgm, V::kArrowsKept },
};

}  // namespace

const VothRoomViewTable::View* VothRoomViewTable::find(int viewType) {
  if (viewType < 0 || viewType >= kViewCount) return nullptr;
  // The row is taken by position, not by comparing viewType, so row n of kViews must stay the row
  // of view type n; inserting or reordering rows without renumbering the enum would hand out
  // another view's settings.
  return &kViews[viewType];
}

int VothRoomViewTable::panelTagOf(int viewType) {
  const View* view = find(viewType);
  // View 13 and an out-of-range type both give kNoPanel; a caller that must tell them apart has to
  // use find.
  return view ? view->panelTag : kNoPanel;
}

bool VothRoomViewTable::walkersWalk(int viewType, bool visit, bool tutorialComplete) {
  // A visit is tested first, so walkers walk there even while the tutorial is incomplete.
  if (visit) return true;
  if (!tutorialComplete) return false;
  // View 11 is absent although it shows the same panel as view 10, so outside a visit this gives
  // false while an interior is being placed.
  return viewType == kViewTop || viewType == kViewInteriorControl || viewType == kViewVisit ||
         viewType == kViewVisitFromSeason;
}

bool VothRoomViewTable::footerWaitsForIn(int footerViewType, int viewType) {
  // The two conditions are independent: view 0 qualifies through footer type 7 in its row, while
  // view 5 has footer type 8 and qualifies only by its own number.
  return footerViewType == 7 || viewType == kViewCharaList;
}

bool VothRoomViewTable::posesTutorialCharacter(int viewType, int tutorialProgress) {
  if (viewType != kViewTop) return false;
  // Exact values, not ranges: in the top view 31 gives true and 32 gives false.
  switch (tutorialProgress) {
    case 31: case 41: case 51: case 61: case 71: return true;
    default: return false;
  }
}

const char* VothRoomViewTable::musicToStart(const char* current, int viewType) {
  const View* view = find(viewType);
  // An unknown view type falls back to the top music instead of failing.
  const char* music = view ? view->music : kTopBgm;
  // Names are compared by text, since equal names may sit at different addresses. Going from view
  // 4 to 5 with the top music playing returns null; going on to view 6 returns the shop music. A
  // null current always yields a name to start.
  if (current && std::strcmp(current, music) == 0) return nullptr;
  return music;
}
