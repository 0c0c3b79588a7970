// @file The communication screens' rules without a scene: where the choice cells sit, the remaining-time and confirmation texts, the button and cell images.
#pragma once

#include <string>
#include <vector>

// Times are game-time seconds (ZelvothTime).
class VothCommunicationRules {
 public:
  static constexpr float kCellY = 76;
  static constexpr int kScrollingCount = 4;  // from this many choices on the list scrolls
  static constexpr const char* kFreeButtonImage = "ui_minivoth_btn_communication_001.png";
  static constexpr const char* kBusyButtonImage = "ui_minivoth_btn_communication_desable.png";
  static constexpr const char* kDefaultCharaName = "キャラ";
  static constexpr const char* kDefaultCommunicationName = "コミュニケーション";
  static constexpr const char* kCancelledText = "コミュを中止しました。";

  // The x of each of `count` choice cells, in row order.
  static std::vector<float> cellXs(int count);
  static bool scrolls(int count) { return count >= kScrollingCount; }
  // The container's width: 8 + 100 per cell when it scrolls, else the view's width.
  static float containerWidth(int count, float viewWidth);

  // "%02d:%02d:%02d" of the seconds (negative counts as 0) into `out`; false, `out` untouched,
  // when the hours pass 99.
  static bool clockText(long seconds, std::string* out);
  // Seconds left to `end` at `now`, never below 0.
  static long remainSeconds(long end, long now) { return end > now ? end - now : 0; }

  static std::string startText(const std::string& charaName, const std::string& communicationName);
  static std::string runningText(const std::string& charaName, const std::string& communicationName);
  // The end of a limited-time communication as "期間限定コミュは%d月%d日%02d:%02dまで開催!".
  static std::string limitedText(long end);

  static const char* buttonImage(bool free) { return free ? kFreeButtonImage : kBusyButtonImage; }
  static std::string timeBadgeImage(int badgeNumber);
  static const char* cellBackground(bool limited);
  // " + " and the gain.
  static std::string gainText(int gain);
};
