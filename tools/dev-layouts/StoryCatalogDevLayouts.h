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

}  // namespace devlayouts
