// @file The download scene's rules without a scene: status texts, the bar's geometry, slideshow order and loading voices.
#pragma once

#include <cstddef>
#include <string>

// Pure functions of the download scene; the random draws come from the seeded random source.
class DownloadingRules {
 public:
  static constexpr const char* kTextCommunicating = "通信中...";
  static constexpr const char* kTextUserData = "ユーザーデータ取得中...";
  static constexpr const char* kTextResources = "リソースダウンロード中...";
  static constexpr const char* kTextOther = "その他リソース更新中...";
  static constexpr float kBarScale = 400.0f;
  static constexpr float kStarStartX = 60.0f;
  static constexpr float kStarTravel = 198.0f;
  static constexpr int kVoiceCharacterCount = 3;
  static constexpr int kVoiceCount = 5;
  static constexpr int kSlideshowFinishedProgress = 100;

  enum class StateKind { Communicating, UserData, Resources, Other };
  // "master" and "user", "resources", "etc"; anything else (the empty text too) is plain communication.
  static StateKind kindOf(const std::string& kind);
  static const char* textOf(StateKind kind);

  // The bar's horizontal scale, the star's x and the percentage label ("%d%%" of max(f, 0.01) × 100).
  static float barScale(float fraction) { return fraction * kBarScale; }
  static float starX(float fraction) { return kStarStartX + fraction * kStarTravel; }
  static std::string percentText(float fraction);

  // The web-view download scene: its star starts further left, its "resources" fraction counts
  // fetching and saving as halves (0 while both counts are 0), and the go-next tap leads by the
  // tutorial progress: 131 to the student choice (120), 1000 home, any other to the tutorial (102).
  static constexpr float kWebViewStarStartX = -100.0f;
  static float webViewStarX(float fraction) { return kWebViewStarStartX + fraction * kStarTravel; }
  static float webViewResourcesFraction(int fetched, int saved, size_t listed);
  static int webViewNextScene(int tutorialProgress);

  // The slot before `index` (8 before 0).
  static int previousSlot(int index);
  // The first slot of the slideshow: random when the first-mission guide is over (100), else 0.
  static int startSlot(int lossTimeProgress);
  // A random loading-voice character, 0 to 2.
  static int randomVoiceCharacter();
  // "<NAME>_LOADING_0000<n>.hca" of voice character 0-2 ("VEZURA", "REI", "DUREVAZ") and the
  // voice number 0-4 (played as 1-5).
  static std::string voiceFile(int voiceCharacter, int voiceNumber);
  static int nextVoiceNumber(int voiceNumber) { return (voiceNumber + 1) % kVoiceCount; }
};
