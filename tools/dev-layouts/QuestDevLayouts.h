// @file The development layouts of the quest parts: the count-down label and badges, the area change buttons, the banner strip, the quest cells, the avatar, the enemy, the boss figure and its win/lose panel, the damage number and its lettering sheet, the boss scene, the chapter top page, the area list and the navigator notice.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// The tag of the avatar's effect node, under its "ccbAvatarNode".
constexpr int kAvatarEffectTag = 10;
// The development boss figure's layout, and the tags of its effect and its raid pieces.
constexpr const char* kDevBossLayout = "CCBPartsQuestBossDev";
// The same figure without its "Loop2" timeline.
constexpr const char* kDevBossNoLoop2Layout = "CCBPartsQuestBossDevNoLoop2";
constexpr int kBossSkipButtonTag = 100;
constexpr int kBossTapButtonTag = 200;
constexpr int kBossEffectTag = 20;
constexpr int kBossPiecesTag = 21;

// The walk's development area: its background name (nine layers "CCBPartsQuest" + it + the
// layer's name), a layer's width, the tag of the cut-in's character node and of the advance button.
constexpr const char* kWalkBackground = "Dev";
constexpr float kWalkPanelWidth = 320;
constexpr int kWalkCutInCharaTag = 33333;
constexpr int kWalkAdvanceButtonTag = 70;

// The area list: the table's holder, the switch row and its two buttons.
constexpr float kAreaListTableY = 60;
constexpr float kAreaListTableHeight = 300;
constexpr float kAreaListSwitchY = 360;
constexpr int kAreaListListSwitchTag = 120;
constexpr int kAreaListThumbSwitchTag = 130;

// The chapter top page: the selector's holder.
constexpr float kThumbnailSelectorY = 64;

struct PlaceholderImage;

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> questLayouts();
// The development boss figure (eight timelines, an effect controller and the raid pieces' controller).
testsupport::LayoutBuilder devBossFigure();
// The size of one digit of the quest lettering sheet.
constexpr int kMojiWidth = 12;
constexpr int kMojiHeight = 16;
// The quest lettering sheet listing the damage-number frames of those digit characters.
std::string questMojiSheet(const std::vector<char>& digits);
// The quest data files by name ("quest_moji.plist", with every digit), and their pictures.
std::vector<std::pair<std::string, std::string>> questDataFiles();
const std::vector<PlaceholderImage>& questImages();

}  // namespace devlayouts
