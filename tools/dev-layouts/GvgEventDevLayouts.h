// @file The development layouts of the guild battle's hub page and story list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the guild-battle event layouts put their nodes.
struct GvgEventPoints {
  static constexpr float kWebViewY = 60;
  static constexpr float kWebViewHeight = 320;
  static constexpr float kInnerHeaderY = 400;
  static constexpr float kScrollY = 60;
  static constexpr float kScrollHeight = 330;
  static constexpr float kStoryHeight = 330;
  static constexpr float kOpeningX = 85;
  static constexpr float kEndingX = 235;
  static constexpr float kButtonY = 120;
  // The record list: its rows, the pager and the empty notice.
  static constexpr float kRecordRowWidth = 290;
  static constexpr float kRecordRowHeight = 60;
  // Below the rows: the list moves its pager down by half its height and every child up.
  static constexpr float kPagerY = 0;
  static constexpr float kNoticeY = 240;
  // The match result: its part, its buttons and the ranking rows.
  static constexpr float kRankingNodeHeight = 330;
  static constexpr float kResultButtonY = 60;
  static constexpr float kRankingRowWidth = 290;
  static constexpr float kRankingRowHeight = 60;
  static constexpr float kMoreHeight = 40;
  // The grade entry: the hint and the grade list under it, a grade row and an area row.
  static constexpr float kHintY = 360;
  static constexpr float kGradesY = 10;
  static constexpr float kGradesHeight = 340;
  static constexpr float kGradeRowHeight = 140;
  static constexpr float kAreaRowWidth = 270;
  static constexpr float kAreaRowHeight = 50;
};

struct PlaceholderImage;

// "CCBSceneGvgEventTop" (the web-view frame and the inner header), "CCBSceneGvgEventStory" (the
// inner header and a vertical scroll view holding the story part) and "CCBPartsGvgEventStory"
// (the banner, the opening and ending buttons with tags 10 and 20, the ending's picture);
// "CCBSceneGvgCampaignsList" (the inner header, the hidden empty notice with tag 333 and a vertical
// scroll view holding the list), "CCBPartsGvgCampaignsList" (the row node and the pager) and
// "CCBPartsCellGvgCampaignsList" (both points, the opponent, the time, the row's button, the icon);
// "CCBSceneGvgResult" (the inner header and a vertical scroll view holding the result part),
// "CCBPartsGvgResult" (the banner, the match's texts, the opponent's card, the history, hub and
// board buttons, the ranking's title, cell and "more" nodes) and "CCBPartsCellGvgRankingList";
// "CCBSceneGvgSelectGrade" (the inner header, the hint and the grade list), "CCBPartsGvgSelectGrade",
// "CCBPartsGvgGradeCell" (the picture, the rewards and select buttons, the entered label) and
// "CCBPartsGvgAreaCell" (the name, the count and the entry button).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> gvgEventLayouts();
// The win and loss icons of the record rows, the result's win and loss backgrounds, and the grey
// button of a player who may not enter.
const std::vector<PlaceholderImage>& gvgEventImages();

}  // namespace devlayouts
