// @file The guild parts' layouts and points as the tests use them, and the player's role.
#pragma once

#include <string>

#include "tools/dev-layouts/GuildDevLayouts.h"

namespace guildtest {

// The guild parts' layouts are the development ones.
using devlayouts::powerCellLayout;
using devlayouts::activityCellLayout;
using devlayouts::partsThumbLayout;
using devlayouts::shopCellLayout;
using devlayouts::articleCellLayout;
using devlayouts::shopListLayout;
using devlayouts::topCardLayout;
using devlayouts::paneLayout;
using devlayouts::equipmentListLayout;
using devlayouts::investButtonLayout;
constexpr float kPowerCellHeight = devlayouts::GuildPoints::kPowerCellHeight;
constexpr float kActivityCellHeight = devlayouts::GuildPoints::kActivityCellHeight;
constexpr float kShopCellHeight = devlayouts::GuildPoints::kShopCellHeight;
constexpr float kShopBuyX = devlayouts::GuildPoints::kShopBuyX;
constexpr float kShopBuyY = devlayouts::GuildPoints::kShopBuyY;
constexpr float kArticleCellHeight = devlayouts::GuildPoints::kArticleCellHeight;
constexpr float kPartHeight = devlayouts::GuildPoints::kPartHeight;
constexpr float kNaviY = devlayouts::GuildPoints::kNaviY;
constexpr float kInfoY = devlayouts::GuildPoints::kInfoY;
constexpr float kInfoHeight = devlayouts::GuildPoints::kInfoHeight;
constexpr float kLimitY = devlayouts::GuildPoints::kLimitY;
constexpr float kNeutralY = devlayouts::GuildPoints::kNeutralY;
constexpr float kMiddleY = devlayouts::GuildPoints::kMiddleY;
constexpr float kBottomHeight = devlayouts::GuildPoints::kBottomHeight;
constexpr float kTabsHeight = devlayouts::GuildPoints::kTabsHeight;
constexpr float kEquipmentMiddleY = devlayouts::GuildPoints::kEquipmentMiddleY;

// The master-role row (id kMasterRoleId, type 1001) in the master database.
constexpr int kMasterRoleId = 11;
void addMasterRole();
// The player belongs to his own guild "mine" with the role; kMasterRoleId makes him its master.
void setPlayerRole(int roleId);

}  // namespace guildtest
