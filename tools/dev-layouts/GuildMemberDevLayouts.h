// @file The development layouts of the guild's member screens: the player cell of the member
// search result and the invitation lists, the member row, the list's head and the role popup.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the members sit (design points, each part at the origin).
struct GuildMemberPoints {
  // The player cell's button row; the reject button stands left of the confirm button.
  static constexpr float kStatusButtonX = 160, kStatusButtonY = 63;
  static constexpr float kStatusRejectX = -55;
  static constexpr float kStatusButtonWidth = 90, kStatusButtonHeight = 30;
  // The head's blocks, from the top down; the top image is 100 high at kTopImageY.
  static constexpr float kKeyTabsY = 170, kKeyNodeY = 120, kKeyRoleY = 120, kKeyFookY = 0;
  static constexpr float kTopImageY = 110, kTopImageHeight = 100;
  static constexpr float kRoleButtonX = 220, kRoleButtonY = 35;
  // The member row (300 x 120): its buttons in a row at kRowButtonY, the sides and the centre at
  // kRowSide* and kRowCentreX, the expel, hand-over and role buttons at their own x; the
  // mini-room button stands above the row at kRowMinivothY, by its node's x.
  static constexpr float kRowWidth = 300, kRowHeight = 120;
  static constexpr float kRowButtonY = 20;
  static constexpr float kRowLeftX = 140, kRowCentreX = 190, kRowRightX = 240;
  static constexpr float kRowRemoveX = 250, kRowDelegateX = 190, kRowRoleX = 140;
  static constexpr float kRowMinivothX = 250, kRowMinivothY = 60;
  static constexpr float kRowButtonWidth = 44, kRowButtonHeight = 24;
  static constexpr float kRowThumbX = 10, kRowThumbY = 30;
  // The member search and wait settings forms (320 x 400): the text box at kFormBoxY, the
  // policy, experience and search (or save) buttons at kFormButtonX and their y.
  static constexpr float kFormBoxX = 160, kFormBoxY = 340;
  static constexpr float kFormButtonX = 200, kFormPolicyY = 290, kFormExperienceY = 240;
  static constexpr float kFormSubmitX = 160, kFormSubmitY = 150;
  static constexpr float kListY = 50, kListHeight = 350;
  static constexpr float kTableY = 0, kTableHeight = 300;
};

testsupport::LayoutNode guildMemberStatusCell();
// The member list's head (320 x 214): tabs, counts, badge, navigation text and role help.
testsupport::LayoutNode guildMemberListKeyVisual();
// A role row of the role popup (260 x 70) with its change button at kRoleButton.
testsupport::LayoutNode guildRoleCell();
// The role popup's body (260 x 300) with its 260 x 200 role list.
testsupport::LayoutNode guildRoleSelectContainer();

// The member search form and the wait settings form.
testsupport::LayoutNode guildMemberSearch();
testsupport::LayoutNode guildMemberInvitationSetting();
// The member list and the hand-over list scenes (320 x 480): the rows' scroll node of
// 320 x kListHeight at kListY under the inner header.
testsupport::LayoutNode guildMemberListScene(const char* className);
// A form scene (320 x 480): the form at the origin under the inner header, and the picker node
// over the whole screen.
testsupport::LayoutNode guildMemberFormScene(const char* className, const char* formMember, const char* formFile);
// A table scene (320 x 480): the hint message under the inner header, the tabs below it when
// asked for, and the table node of 320 x kTableHeight at kTableY.
testsupport::LayoutNode guildMemberTableScene(const char* className, bool withTabs);
// A row of the member and hand-over lists.
testsupport::LayoutNode guildMemberListCell();

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> guildMemberLayouts();

}  // namespace devlayouts
