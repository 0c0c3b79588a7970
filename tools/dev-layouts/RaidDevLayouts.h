// @file The development layouts of the raid parts: the badge button, the status strip, the fever count-down, the guide's window and the development event's scenery.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

struct PlaceholderImage;

// The development raid event (open from 2020 to 2099) and the boss that has appeared in it.
struct RaidDevEvent {
  static constexpr int kEventId = 501;
  static constexpr int kBossId = 1;
};

// Where a quest row's parts sit, in points of the row.
struct RaidDevQuestRow {
  static constexpr float kWidth = 300, kHeight = 60;
  static constexpr float kQuestButtonX = 250, kCheckButtonX = 190;
  static constexpr float kButtonWidth = 80, kButtonHeight = 40;
};

// Where the quest select scene's parts sit, in design points.
struct RaidDevQuestSelect {
  static constexpr float kScrollY = 60, kScrollHeight = 268;
  static constexpr float kBannerY = 370, kTitleY = 340, kBackX = 40;
};

// Where the quest walk's parts sit, in design points: the full-width screen button, the status
// strip, and the menu and auto buttons under it.
struct RaidDevQuestScene {
  static constexpr float kScreenY = 220, kScreenHeight = 200;
  static constexpr float kParameterY = 400;
  static constexpr float kButtonsY = 20, kMenuX = 40, kAutoX = 280;
};

// Where the preparation's button rows put their buttons, in points of the row: the attack row's
// left, middle and right slots, the relief and navigation rows' left and right buttons.
struct RaidDevPreparationRow {
  static constexpr float kWidth = 320, kHeight = 90;
  static constexpr float kButtonWidth = 90, kButtonHeight = 40, kButtonY = 30;
  static constexpr float kLeftX = 60, kMidX = 160, kRightX = 260;
};

// Where the preparation scene's parts sit, in design points: the scroll area under the inner
// header and the battle-history button.
struct RaidDevPreparationScene {
  static constexpr float kScrollY = 50, kScrollHeight = 320;
  static constexpr float kHeaderY = 390, kHistoryX = 270, kHistoryY = 375;
};

// "CCBPartsRaidNoticeBtn" (an 80-point button calling "pressBtn:", the new badge, "in" and
// "out"), "CCBPartsQuestUserParameter", "CCBPartsRaidQuestFeverTime", "CCBPartsRaidQuestMsgWindow",
// and the scenery "CCBPartsRadeQuestBG501" with its ground "CCBPartsRaidQuestGround", its
// fever parts and the boss's arrival "CCBPartsRadeQuestBossIn" with the silhouette
// "CCBPartsRaidBossbrack1"; the quest rows "CCBPartsCellRaidQuest" and its rescue form, the event
// menu "CCBPartsProduceEventContainerMenu" (four buttons tagged 0 to 3) and the released-story
// content "CCBPartsRaidStoryReleaseContainer"; the quest select scenes "CCBSceneRaidQuestSelect"
// and "CCBSceneRaidReverseQuestSelect" (banner, title, back button tagged 200, a 268-point list);
// the quest walk "CCBSceneRaidQuest" (screen button taking touch down, drag inside and release),
// its quest button roll "CCBPartsQuestBtnEffectRoll", its text and cut-in animations, the drop
// window "CCBPartsPopupWindowSmall" and its contents "CCBPartsContainerCommonGet" and
// "CCBPartsContainerQuestGetCard"; the rescue walk "CCBSceneRaidReverseQuest" with its status
// strip, count-down, scenery and text animations; the preparation's rows
// "CCBPartsRaidCellPreparationAttackButton", "CCBPartsRaidCellPreparationReliefTwoButtons" and
// "CCBPartsRaidCellPreparationTwoButtons" with the rescue forms of the attack and navigation rows;
// the preparation scenes "CCBSceneRaidPreparation" and "CCBSceneRaidReversePreparation"; the
// tops "CCBSceneRaidTop" and "CCBSceneRaidReverseTop" (the web view's area in the preparation's
// scroll place), the boss results "CCBSceneRaidBossResult" and "CCBSceneRaidReverseBossResult" (laid out as the
// preparation), the appeared-boss lists "CCBSceneRaidApperedBossList" and "CCBSceneRaidReverseAppearedBossList"
// (the inner header over a container in the preparation's scroll place).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> raidLayouts();

// Where the raid party screens' parts sit, in design points: the party panel and its groups, the
// card picker's bar and list, the skill list's container.
struct RaidDevDeck {
  static constexpr float kCellY = 60, kCellHeight = 330;
  static constexpr float kFrontY = 110, kBackY = 0, kThumbStep = 62, kFirstThumbX = 10;
  static constexpr float kButtonsY = 260, kSortX = 60, kSwitchX = 160, kCoopX = 260;
  static constexpr float kHelpX = 290, kHelpY = 420;
  static constexpr float kPickerListY = 50, kPickerListHeight = 300;
  static constexpr float kBarY = 370, kDisplayX = 40, kSortButtonX = 120, kInfoX = 200;
  static constexpr float kSkillY = 50, kSkillHeight = 330;
  static constexpr float kHeaderY = 400;
};

// The party screens: "CCBSceneRaidDeckForm" with its panel "CCBPartsRaidCellDeckForm" and the
// groups "CCBPartsRaidDeckFrontGroup" (ten thumbnails in two rows) and "CCBPartsRaidDeckBackGroup"
// (five and the rest label); the pickers "CCBSceneRaidDeckSelectCard" and
// "CCBSceneRaidReverseDeckSelectCard"; the skill lists "CCBSceneRaidDeckSkill" and
// "CCBSceneRaidReverseDeckSkill"; the class form "CCBSceneRaidReverseDeckForm" whose scroll view
// holds "CCBPartsRaidReverseDeck" (tabs, hint, "CCBPartsRaidReverseCellDeckForm" and
// "CCBPartsRaidReverseClassTotalPoint"). Part of raidLayouts().
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> raidDeckLayouts();

// Where the boss playback's parts sit, in design points, and the pace of its badge timeline.
struct RaidDevBossScene {
  static constexpr float kFrontY = 100, kBackY = 40;
  static constexpr float kSkipX = 280, kSkipY = 20;
  static constexpr int kTurnBadges = 5;
  static constexpr float kBadgeStep = 0.3f, kBonusSeconds = 1.8f;
};

// The boss playback "CCBSceneRaidBoss" (the screen button tagged 200, the skip button tagged 100,
// the two halves tagged 300 and 301, ten deck slots, six badge nodes, every timeline, and
// "BonusAnimation" calling "bonusAnimeStart" and "bonusAnimeEnd" for each badge in turn), the
// development boss's figure "CCBPartsRaidBoss1", the parts "CCBPartsRaidBossDamage",
// "CCBPartsRaidBossAttackBtn", "CCBPartsRaidBossCardAttackEffect" and "CCBPartsRaidBuff", the six
// badges and the three effects; the rescue playback "CCBSceneRaidReverseBoss" (the same with the
// class badge node, the gauge icons, the success mark, the two balloons and "Challenge"), the
// rescue figures "CCBPartsRescueBoss1_1" to "_3", the rescue badges and effects and the three
// class badges. Part of raidLayouts().
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> raidBossLayouts();
// "raid_boss_damage_number.plist": every digit of the size classes 03 to 07.
std::vector<std::pair<std::string, std::string>> raidBossDataFiles();
const std::vector<PlaceholderImage>& raidBossImages();

// Where the event story lists' parts sit: the list under the inner header, and in the content
// (400 points before it fits its cells) the banner, the buttons, the message and the cell node.
struct RaidDevStory {
  static constexpr float kScrollY = 60, kScrollHeight = 330, kHeaderY = 400;
  static constexpr float kContentHeight = 400;
  static constexpr float kBannerY = 350, kMessageY = 310, kButtonY = 270, kOpeningX = 85, kEndingX = 235;
  static constexpr float kCellX = 10, kCellNodeY = 120;
  static constexpr float kCellWidth = 300, kCellHeight = 80;
  static constexpr float kReadX = 250, kReadWidth = 90, kReadHeight = 36;
};

// The story lists "CCBSceneRaidEventStory" and "CCBSceneRaidReverseEventStory" (a 330-point
// list holding "CCBPartsRaidEventStory", the inner header), the content with its buttons tagged
// 10 and 20, and the story cell "CCBPartsRaidEventStoryCell" with its read button calling
// "pressed:". Part of raidLayouts().
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> raidStoryLayouts();
const std::vector<PlaceholderImage>& raidStoryImages();

}  // namespace devlayouts
