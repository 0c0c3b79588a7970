// @file What a tap on a banner of the master banner table does: a scene change, a web-view popup, an outside page, a story or a web-view command.
#pragma once

struct MBanner;

namespace Work {

// No state; the banner parts, the home buttons and the menus call it.
class BannerWork {
 public:
  enum ActionType : int {
    kActionScene = 1,
    kActionWebViewPopup = 2,
    kActionOutsidePage = 3,
    kActionStory = 4,
    kActionWebViewCommand = 5,
  };
  static constexpr int kWebViewPopupTag = 9988;
  static constexpr int kStorySceneId = 150;
  static constexpr const char* kTapSound = "se_1000.mp3";

  virtual ~BannerWork() = default;

  static void bannerPressedAction(const MBanner& banner, bool playSound);
  // The enabled banner of the id; "Assert failed: MBanner NotFound! bannerId = <id>" and nothing
  // done when there is none.
  static void bannerPressedAction(int bannerId, bool playSound);

  // Only the first three actions sound the tap, and only when asked.
  static bool playsTapSound(int actionType, bool playSound);
  // The scene a banner's story returns to: its transitSceneId, or the current scene for 0.
  static int storyReturnScene(int transitSceneId, int currentSceneId);
};

}  // namespace Work
