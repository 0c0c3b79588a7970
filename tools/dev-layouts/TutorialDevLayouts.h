// @file The development layouts of the story scene and the tutorial, with the tutorial's data files and a short script.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

struct PlaceholderImage;

// Where the tutorial scene's buttons sit, in design points.
struct TutorialPoints {
  static constexpr float kSkipX = 280, kSkipY = 450;
  static constexpr float kMainX = 40, kMainY = 30;
  static constexpr float kNewsX = 280, kNewsY = 380;
  static constexpr float kSchoolX = 160, kSchoolY = 30;
  static constexpr float kMissionButtonX = 160, kMissionButtonY = 200;
  static constexpr float kImageCloseX = 160, kImageCloseY = 120;
  // The partner choice: the side buttons and the candidate in front.
  static constexpr float kLeftX = 30, kRightX = 290, kSideY = 240;
  static constexpr float kFrontX = 160, kFrontY = 240;
};

// Where the explanation image scene's parts sit, in design points: the scroll area (its
// bottom-left corner and size) and the footer.
struct ExplainImagePoints {
  static constexpr float kScrollX = 10, kScrollY = 60, kScrollWidth = 300, kScrollHeight = 360;
  static constexpr float kFooterY = 20;
};

// The story scene "CCBSceneNovelScript.ccbi" with its named members and six camera timelines, its
// message window, icon, title caption and menu.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> novelScriptLayouts();
// "CCBSceneTutorial.ccbi" (every tagged node of the scene), the name entry
// "CCBPartsInputNameContainer.ccbi", the confirmation and introduction contents, the night fall,
// the partner choice "CCBSceneTutorialSelectChara.ccbi" with its profile card "CCBPartsCharaSelect.ccbi"
// and its effect "CCBPartsNovelScreenfulEffect.ccbi", the guide parts, and the explanation image
// scene "CCBSceneTutorialExplainImage.ccbi" with its decide button "CCBPartsButtonCommon.ccbi".
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> tutorialLayouts();
// The data files: "tutorialSceneData.plist" (the gacha step, a story step, the partner step, the
// student choice and the end step), "tutorialCharacterData.plist" (five candidates, then the
// default partner 18 with its gacha card, line and voice), the stories "tutorial_dev_01.spt" and
// "tutorial_dev_02.spt", and the gacha step's story "tutoreal_07_gacha_end.spt".
std::vector<std::pair<std::string, std::string>> tutorialDataFiles();
// The default partner's gacha card image.
const std::vector<PlaceholderImage>& tutorialImages();
// What the development data gives the default partner in the tutorial gacha.
struct TutorialPartnerCard {
  static constexpr const char* kImage = "tutorial_gacha_card_18.png";
  static constexpr const char* kName = "ナナ";
  static constexpr const char* kComment = "これからよろしくね！";
  static constexpr const char* kVoice = "voice_18_gacha";
};

}  // namespace devlayouts
