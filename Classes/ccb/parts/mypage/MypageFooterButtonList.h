// @file Which feature buttons the home carousel shows, and in which order.
#pragma once

#include <vector>

// Button types of the home carousel (CCBPartsMypageFooterButton).
enum MypageFooterButtonType : int {
  kFooterButtonNone = 0,
  kFooterButtonQuest = 1,
  kFooterButtonMission = 2,
  kFooterButtonMissionComplete = 3,
  kFooterButtonPvp = 4,
  kFooterButtonProduce = 5,
  kFooterButtonRaid = 6,
  kFooterButtonGvg = 7,
  kFooterButtonRescueRaid = 8,
  kFooterButtonDicegame = 9,
  kFooterButtonPvpRoyale = 10,
  kFooterButtonWish = 11,
  kFooterButtonBanner = 12,
};

class MypageFooterButtonList {
 public:
  // The guide's early steps ("tutorialLossTimeProgress" at most this) show the three fixed buttons.
  static constexpr int kGuideProgressLimit = 3;
  // The running event type whose button replaces PvP (the PvP royale).
  static constexpr int kEventPvpRoyale = 3;
  // Banners of this installation type add a banner button.
  static constexpr int kBannerInstallationType = 9;

  // What the list depends on.
  struct Facts {
    int lossTimeProgress { 0 };
    // The first running event type of the home answer; 0 for none.
    int eventType { 0 };
    // Whether the current raid event is the rescue kind.
    bool rescueRaid { false };
    bool mainMission { false };
    // Whether the quest outbreak info names a chapter.
    bool outbreakChapter { false };
    bool bannerShown { false };
  };

  // The button of a running event type; kFooterButtonNone for a type without one.
  static int eventButton(int eventType, bool rescueRaid);
  static std::vector<int> buttons(const Facts& facts);
};
