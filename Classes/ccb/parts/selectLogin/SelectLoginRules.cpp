// @file The student choice's rules.
#include "Classes/ccb/parts/selectLogin/SelectLoginRules.h"

#include <cstdio>
#include <utility>

#include "engine/platform/Random.h"

namespace {

// Works out paging, shuffled delays, waits and image names from plain numbers and keeps no state;
// chance enters only through draw.
std::string formatId(const char* format, int characterId) {
  char text[64];
  std::snprintf(text, sizeof text, format, characterId);
  return text;
}

int draw() { return engine::Random::getInstance()->nextPositive(); }

}  // namespace

// One is subtracted so that a full page does not open an empty one: 8 choices give 7 / 4 = 1, and
// 9 give 2.
int SelectLoginRules::lastPage(int count) { return count <= 0 ? 0 : (count - 1) / kFramesPerPage; }

int SelectLoginRules::framesOnPage(int count, int page) {
  if (count <= 0) return 0;
  if (page != lastPage(count)) return kFramesPerPage;
  // Remainder 0 means the last page is full: 8 choices show 4 there, 6 show 2.
  const int rest = count % kFramesPerPage;
  return rest == 0 ? kFramesPerPage : rest;
}

int SelectLoginRules::steppedIndex(int current, int last, int type) {
  if (type == kSwipeNext) return current >= last ? 0 : current + 1;
  return current <= 0 ? last : current - 1;
}

std::array<int, SelectLoginRules::kFramesPerPage> SelectLoginRules::frameDelayOrder() {
  std::array<int, kFramesPerPage> order { 1, 2, 3, 4 };
  for (int j = 0; j < kFramesPerPage - 1; ++j) {
    for (int k = j + 1; k < kFramesPerPage; ++k) {
      // Swapping keeps each number present exactly once; a call uses six draws.
      if (draw() % 2 == 1) std::swap(order[j], order[k]);
    }
  }
  return order;
}

float SelectLoginRules::randomActionWait() {
  // The remainder, 0 to 149, counts hundredths of a second added to the base.
  return static_cast<float>(draw() % kActionWaitSpread) / 100.0f + kActionWaitBase;
}

int SelectLoginRules::randomActionFrame() { return draw() % kFramesPerPage; }

const char* SelectLoginRules::frameBackground(int attribute) {
  if (attribute == 1) return "ui_selectlogin_chara_bg_rose.png";
  if (attribute == 2) return "ui_selectlogin_chara_bg_lily.png";
  return "ui_selectlogin_chara_bg_sunflower.png";
}

// Ids are padded to three digits: 7 gives ui_selectlogin_007_001.png.
std::string SelectLoginRules::frameImage(int characterId) { return formatId("ui_selectlogin_%03d_001.png", characterId); }

std::string SelectLoginRules::nameImage(int characterId) {
  return formatId("ui_selectlogin_bg_name_%03d_001.png", characterId);
}

std::string SelectLoginRules::castNameImage(int characterId) {
  return formatId("ui_selectlogin_%03d_cv_001.png", characterId);
}
