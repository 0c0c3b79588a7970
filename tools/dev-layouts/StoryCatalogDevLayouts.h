// @file The development layouts of the story catalogues: the story top and story select screens,
// the event-story archive, the story chronology, their rows and the two ticket popup panels, with
// the common parts they read (inner header, two tabs, scroll picker, pager, text panel).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the story select screen's nodes sit (design points of a normal screen).
struct StorySelectPoints {
  static constexpr float kScrollX = 25, kScrollY = 48, kScrollWidth = 270, kScrollHeight = 295;
  static constexpr float kMainTabY = 360, kTabY = 330, kChapterY = 360, kDailyHeaderY = 360;
  static constexpr float kPicker1X = 100, kPicker2X = 220, kPickerY = 360;
  static constexpr float kBackX = 20, kHeaderY = 390;
  // Inside a row: the before and after buttons of a mission row.
  static constexpr float kBeforeX = 170, kAfterX = 235, kMissionButtonY = 30;
};

// Where the chronology's nodes sit; inside a popup row, its two story buttons.
struct ChronologicalPoints {
  static constexpr float kTableY = 48, kTableHeight = 300, kFilterY = 360, kFilterX = 90, kInPastX = 250;
  static constexpr float kBeforeX = 80, kAfterX = 200, kStoryButtonY = 20;
};

// Where the archive's nodes sit and how tall its cells are.
struct ArchivePoints {
  static constexpr float kScrollY = 48, kScrollHeight = 290, kButtonsY = 355, kSortX = 85, kCharaX = 235;
  static constexpr float kBannerHeight = 100, kAppearsHeight = 60, kOPEDHeight = 50, kCellHeight = 50;
  static constexpr float kCellButtonX = 270;
};

// Every layout of the story catalogues, by file name.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> storyCatalogLayouts();

testsupport::LayoutBuilder storyTopScene();
testsupport::LayoutBuilder storySelectScene();
testsupport::LayoutBuilder storySelectCell();
// The common parts these screens read: "CCBPartsInnerHeader" (title, tap guard, back button at
// (20, 20)), "CCBPartsTwoTabs" (tabs 2100 and 2101 at x 80 and 240), "CCBPartsTwoTabsLong", the
// scroll picker with its two drums, "CCBPartsContainerCommonText" and "CCBPartsPager".
testsupport::LayoutBuilder innerHeaderPart();
testsupport::LayoutBuilder twoTabsPart(const char* className);
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> scrollPickerParts();
testsupport::LayoutBuilder commonTextPart();
testsupport::LayoutBuilder chronologicalScene();
testsupport::LayoutBuilder chronologicalCell();
testsupport::LayoutBuilder chronologicalPopupCell();
testsupport::LayoutBuilder ticketUsePanel();
testsupport::LayoutBuilder itemBuyPanel();
testsupport::LayoutBuilder allEventStoryTopScene();
testsupport::LayoutBuilder allEventStoryTopPart();
testsupport::LayoutBuilder allEventStoryTopCell();
testsupport::LayoutBuilder allEventStoryScene();
// The event view's banner, appearing characters, opening and ending cell, lists and story cell.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> allEventStoryParts();

}  // namespace devlayouts
