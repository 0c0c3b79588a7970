// @file The count-down texts of the home feature buttons.
#include "Classes/ccb/parts/mypage/MypageCountDown.h"

#include <cstdio>

#include "Classes/core/ZelvothTime.h"

// Formats the remaining time and selects the text, image and badge for a finished count-down. A
// target already past gives negative seconds from remainSeconds(), which the clock shows as zero.
std::string MypageCountDown::clockText(long seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // Hours do not roll over into days: 90061 seconds become "25:01:01".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

long MypageCountDown::remainSeconds(const char* targetText, long now) {
  // A null text is treated like an empty one and never reaches the time parser.
  if (!targetText || !*targetText) return 0;
  return ZelvothTime::getTimeFromAPIFormatJST(targetText) - now;
}

MypageCountDown::Finished MypageCountDown::wishFinished(bool roundStarted) {
  if (roundStarted) return { "終了！", kWishImageIdle, false, "" };
  return { "開始！", kWishImageRound, true, "" };
}

MypageCountDown::Finished MypageCountDown::gvgEntryFinished() { return { "準備中", kGvgImageIdle, false, "" }; }

MypageCountDown::Finished MypageCountDown::gvgBattleFinished(bool matchRunning) {
  if (matchRunning) return { "戦闘終了", kGvgImageIdle, false, "" };
  return { "開催中！", kGvgImageRunning, true, kGvgBadge };
}
