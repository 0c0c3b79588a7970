// @file Fixture layouts of the guild top's rows, as their layout files hold them.
#pragma once

#include "tests/support/LayoutBuilder.h"

namespace guildtest {

constexpr float kPowerCellHeight = 60;
constexpr float kActivityCellHeight = 44;

// "CCBPartsGuildPowerCell": the background (300 x 60), the plain and top-rank children, the
// card thumbnail and the labels.
testsupport::LayoutNode powerCellLayout();
// "CCBPartsGuildTopCell": the background (300 x 44) and the three labels.
testsupport::LayoutNode activityCellLayout();

// The master-role row (id kMasterRoleId, type 1001) in the master database.
constexpr int kMasterRoleId = 11;
void addMasterRole();
// The player belongs to his own guild "mine" with the role; kMasterRoleId makes him its master.
void setPlayerRole(int roleId);

}  // namespace guildtest
