// @file The download scene's rules.
#include "Classes/ccb/scene/downloading/DownloadingRules.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "engine/platform/Random.h"

namespace {

// Turns plain values such as counts, fractions and progress numbers into the texts, positions and
// scene ids the download scenes show or go to. The functions keep no state of their own, and only
// the two random picks draw on the shared random source.
constexpr const char* kVoiceCharacters[DownloadingRules::kVoiceCharacterCount] = { "VEZURA", "REI", "DUREVAZ" };

}  // namespace

DownloadingRules::StateKind DownloadingRules::kindOf(const std::string& kind) {
  if (kind == "master" || kind == "user") return StateKind::UserData;
  if (kind == "resources") return StateKind::Resources;
  if (kind == "etc") return StateKind::Other;
  // An unknown kind is not an error, it gets the general status.
  return StateKind::Communicating;
}

const char* DownloadingRules::textOf(StateKind kind) {
  switch (kind) {
    case StateKind::UserData: return kTextUserData;
    case StateKind::Resources: return kTextResources;
    case StateKind::Other: return kTextOther;
    case StateKind::Communicating: break;
  }
  // Reached through the break above, and also by a value outside the enum, so a text always comes
  // back.
  return kTextCommunicating;
}

float DownloadingRules::webViewResourcesFraction(int fetched, int saved, size_t listed) {
  // The check on listed also keeps the division below from dividing by zero.
  if ((fetched == 0 && saved == 0) || listed == 0) return 0.0f;
  // Each file counts twice, once fetched and once saved: with 10 listed, 10 fetched and 4 saved
  // the result is 14 / 20 = 0.7.
  return static_cast<float>(fetched + saved) / (2.0f * static_cast<float>(listed));
}

int DownloadingRules::webViewNextScene(int tutorialProgress) {
  constexpr int kProgressLoginCharacter = 131;
  constexpr int kProgressEnd = 1000;
  constexpr int kSceneLoginCharacter = 120;
  constexpr int kSceneHome = 1000;
  constexpr int kSceneTutorial = 102;
  if (tutorialProgress == kProgressLoginCharacter) return kSceneLoginCharacter;
  if (tutorialProgress == kProgressEnd) return kSceneHome;
  return kSceneTutorial;
}

std::string DownloadingRules::percentText(float fraction) {
  char text[16];
  // The cast cuts off decimals, so 0.756 shows as 75%.
  std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::max(fraction, 0.01f) * 100.0f));
  return text;
}

int DownloadingRules::previousSlot(int index) {
  const int count = Zorvik::CCB::Parts::DLSlideshow::kSlotCount;
  // A negative index wraps to the last slot as well, but one past the end is only lowered by one.
  return index <= 0 ? count - 1 : index - 1;
}

int DownloadingRules::startSlot(int lossTimeProgress) {
  if (lossTimeProgress != kSlideshowFinishedProgress) return 0;
  return engine::Random::getInstance()->nextPositive() % Zorvik::CCB::Parts::DLSlideshow::kSlotCount;
}

int DownloadingRules::randomVoiceCharacter() {
  return engine::Random::getInstance()->nextPositive() % kVoiceCharacterCount;
}

std::string DownloadingRules::voiceFile(int voiceCharacter, int voiceNumber) {
  // A character outside the table falls back to the first, which keeps the array access below in
  // range.
  const int character = (voiceCharacter >= 0 && voiceCharacter < kVoiceCharacterCount) ? voiceCharacter : 0;
  char file[64];
  // Only the last digit varies: character 1 with voice number 2 gives "REI_LOADING_00003.hca".
  std::snprintf(file, sizeof file, "%s_LOADING_0000%d.hca", kVoiceCharacters[character], voiceNumber + 1);
  return file;
}
