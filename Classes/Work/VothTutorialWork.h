// @file The mini-room tutorial's progress: where the player stands and what that opens.
#pragma once

namespace Work {

// The progress is kept in the user default "minivothTutorialLossTimeProgress" (0 before the
// tutorial); 1000 marks it complete. The server requests of the tutorial join this class.
class VothTutorialWork {
 public:
  enum eTutorialProgressType {
    kProgressNone = 0,
    kProgressFirstNovel = 1,
    kProgressReleased = 11,
    kProgressSecondNovel = 21,
    kProgressRoom = 31,
    kProgressComplete = 1000,
  };
  static constexpr const char* kProgressKey = "minivothTutorialLossTimeProgress";

  static int getTutorialProgressType();
  static bool isVothTutorialComplete() { return getTutorialProgressType() == kProgressComplete; }
  // The room may be entered (progress above 30).
  static bool isAccessibleMinivoth() { return getTutorialProgressType() > kProgressRoom - 1; }
  // The home page's mini-room button is on (progress above 10).
  static bool isMiniVothButtonEnable() { return getTutorialProgressType() > kProgressReleased - 1; }
};

}  // namespace Work
