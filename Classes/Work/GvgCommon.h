// @file The guild battle's shared values: the action types the battle screen sends and the two circles.
#pragma once

namespace GvgCommon {

// The action of a /gvg/battle request.
enum GvgHistoryActionType : int {
  kGvgHistoryActionRecoverLife = 1,
  kGvgHistoryActionAttack = 2,
  kGvgHistoryActionFullAttack = 3,
};

// Whose circle a list shows: 1 the player's own, any other value the enemy's (the screens send 2).
enum GvgGuildType : int {
  kGvgGuildTypeMine = 1,
  kGvgGuildTypeEnemy = 2,
};

}  // namespace GvgCommon
