// @file The count-down texts of the home feature buttons and what a finished count-down shows.
#pragma once

#include <string>

class MypageCountDown {
 public:
  static constexpr const char* kNoTime = "00:00:00";
  static constexpr const char* kGvgImageIdle = "event_daihyousenbatsu_001";
  static constexpr const char* kGvgImageRunning = "event_daihyousenbatsu_002";
  static constexpr const char* kGvgBadge = "ui_mypagedakai_badge_daihyousenbatsu_001.png";
  static constexpr const char* kWishImageIdle = "event_wish_001";
  static constexpr const char* kWishImageRound = "event_wish_002";

  // Seconds left as "%02d:%02d:%02d" (hours, minutes, seconds); negative counts as 0.
  static std::string clockText(long seconds);
  // Seconds from `now` to a Japan-time text of the server; 0 for an empty text.
  static long remainSeconds(const char* targetText, long now);

  // What a count-down shows once it reaches 0.
  struct Finished {
    const char* text { "" };
    const char* image { "" };   // the button image, without ".png"
    bool badgeNodeVisible { true };
    const char* badge { "" };   // a badge image shown, "" for none
  };
  // The wish round: "終了！" when the round had started, else "開始！".
  static Finished wishFinished(bool roundStarted);
  // The guild-battle entry period: "準備中".
  static Finished gvgEntryFinished();
  // The guild battle: "戦闘終了" in a running match, else "開催中！" with its badge.
  static Finished gvgBattleFinished(bool matchRunning);
};
