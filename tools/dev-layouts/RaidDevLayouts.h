// @file The development layouts of the raid parts: the badge button, the status strip, the fever count-down, the guide's window and the development event's scenery.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// The development raid event (open from 2020 to 2099) and the boss that has appeared in it.
struct RaidDevEvent {
  static constexpr int kEventId = 501;
  static constexpr int kBossId = 1;
};

// "CCBPartsRaidNoticeBtn" (an 80-point button calling "pressBtn:", the new badge, "in" and
// "out"), "CCBPartsQuestUserParameter", "CCBPartsRaidQuestFeverTime", "CCBPartsRaidQuestMsgWindow",
// and the scenery "CCBPartsRadeQuestBG501" with its ground "CCBPartsRaidQuestGround", its
// fever parts and the boss's arrival "CCBPartsRadeQuestBossIn" with the silhouette
// "CCBPartsRaidBossbrack1".
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> raidLayouts();

}  // namespace devlayouts
