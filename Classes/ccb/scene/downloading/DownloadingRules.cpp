// @file The download scene's rules.
#include "Classes/ccb/scene/downloading/DownloadingRules.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "engine/platform/Random.h"

namespace {

constexpr const char* kVoiceCharacters[DownloadingRules::kVoiceCharacterCount] = { "VEZURA", "REI", "DUREVAZ" };

}  // namespace

DownloadingRules::StateKind DownloadingRules::kindOf(const std::string& kind) {
  if (kind == "master" || kind == "user") return StateKind::UserData;
  if (kind == "resources") return StateKind::Resources;
  if (kind == "etc") return StateKind::Other;
  return StateKind::Communicating;
}

const char* DownloadingRules::textOf(StateKind kind) {
  switch (kind) {
    case StateKind::UserData: return kTextUserData;
    case StateKind::Resources: return kTextResources;
    case StateKind::Other: return kTextOther;
    case StateKind::Communicating: break;
  }
  return kTextCommunicating;
}

std::string DownloadingRules::percentText(float fraction) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::max(fraction, 0.01f) * 100.0f));
  return text;
}

int DownloadingRules::previousSlot(int index) {
  const int count = Zorvik::CCB::Parts::DLSlideshow::kSlotCount;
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
  const int character = (voiceCharacter >= 0 && voiceCharacter < kVoiceCharacterCount) ? voiceCharacter : 0;
  char file[64];
  std::snprintf(file, sizeof file, "%s_LOADING_0000%d.hca", kVoiceCharacters[character], voiceNumber + 1);
  return file;
}
