// @file How a circle member's battle status reads in the guild-battle member list.
#include "Classes/ccb/parts/gvg/GvgSupportStatus.h"

#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "engine/base/CCLog.h"

namespace GvgSupportStatus {

namespace {
constexpr const char* kOnline = "ui_gvgevent_icon_online.png";
constexpr const char* kOffline = "ui_gvgevent_icon_offline.png";
}  // namespace

Look lookFor(int status) {
  switch (status) {
    case 1:
      return { "参戦", GvgBattleTexts::kOwnNameColor, kOnline };
    case 2:
      return { "待機", GvgBattleTexts::kPlainColor, kOffline };
    case 3:
      return { "気絶", GvgBattleTexts::kDamageColor, kOnline };
    case 4:
      return { "気絶", GvgBattleTexts::kDamageColor, kOffline };
    default:
      CCLog("Assert failed: 無効なユーザステータスです。");
      return { "", GvgBattleTexts::kPlainColor, nullptr };
  }
}

}  // namespace GvgSupportStatus
