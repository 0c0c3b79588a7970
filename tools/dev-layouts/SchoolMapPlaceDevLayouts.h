// @file The development layouts of the school map's place scene and its parts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the place layouts put their nodes, in design points.
struct SchoolMapPlacePoints {
  static constexpr float kFooterY = 0;
  static constexpr float kHeaderY = 440;
  static constexpr float kScrollY = 60;
  static constexpr float kScrollHeight = 380;
  static constexpr float kListIconX = 280, kListIconY = 400;
  static constexpr float kStudentButtonX = 0, kStudentButtonY = 100;
  static constexpr float kStudentButtonWidth = 100, kStudentButtonHeight = 200;
  static constexpr float kRowButtonWidth = 200, kRowButtonHeight = 60;
};

// "CCBSceneSchoolMapPlace" (header, appointment list button, footer, the students' scroll view,
// weather, background, open condition, chat, time-change, lock, no-student and place-select
// nodes, the move wipe and the dark mask; timelines "Lock" and "NoCharacter"), its header,
// footer (buttons tagged by their actions), list button and wipe "CCBPartsMovePlaceAnim", the
// student "CCBPartsSchoolMapPlaceCharacter" with its icon "CCBPartsSchoolMapChatIcon" and
// figure "CCBPartsCommonChara", the chat "CCBPartsSchoolMapPlaceChat" (reading the story
// message window), the time choice "CCBPartsSchoolAppointSelectBase", the reward banner
// "CCBPartsSchoolMapPlaceChatItemWipe", and the popup bodies "CCBPartsContainerSchoolMapReward"
// and "CCBPartsContainerAppointmentAccept".
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> schoolMapPlaceLayouts();

}  // namespace devlayouts
