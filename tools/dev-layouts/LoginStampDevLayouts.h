// @file The development layouts of the login-bonus screens: the stamp scene, its cells and character, the select-login logo and card art.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Seconds of every timeline of the stamp scene and of its cells.
constexpr float kLoginStampTimelineSeconds = 0.3f;

// Where the stamp scene's tap area and skip button sit, in design points.
struct LoginStampPoints {
  static constexpr float kScreenX = 160, kScreenY = 200;
  static constexpr float kSkipX = 290, kSkipY = 460;
};

// The dictionary sheet's size and its close and skip buttons, in design points of the sheet.
struct LoginStampSheetPoints {
  static constexpr float kWidth = 280, kHeight = 400;
  static constexpr float kCloseX = 140, kCloseY = 20;
  static constexpr float kSkipX = 250, kSkipY = 380;
};

// "CCBSceneLoginStamp.ccbi" (background, logo holders, the five- and ten-cell sheets, today's and
// the next reward with their sheets, the character and message-window holders, the period label,
// the tap area calling "screenClicked:" and the skip button calling "pressedSkipButton:", with the
// scene's timelines), "CCBPartsLoginStampItem.ccbi", "CCBPartsLoginSSChara.ccbi",
// "CCBPartsSelectLoginLogo.ccbi", "CCBPartsSelectLoginInfo.ccbi", "CCBPartsCardFull.ccbi" and the
// story message window "CCBPartsNovelMsgWindow.ccbi", and the dictionary sheet
// "CCBPartsLoginStamp.ccbi" with its timelines.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> loginStampLayouts();
// Makes the stamp-card tables (and the player's stamp cards) in the open development master
// database, from their row layouts; false when one cannot be made.
bool createLoginStampTables();
// The placeholder pictures those layouts name.
const std::vector<PlaceholderImage>& loginStampImages();

}  // namespace devlayouts
