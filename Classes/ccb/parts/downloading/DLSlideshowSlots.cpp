// @file The nine slots of the download slideshow.
#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace DLSlideshow {

namespace {

// Holds the slideshow's fixed table and the lookups over it. Callers keep only a slot number: slot
// turns it into a row, nextSlot steps it round, and a row's colour with a phase picks a background
// timeline. The first three rows must stay blue, pink, yellow, because colourOf also serves for
// plain colour numbers.
constexpr DLSlideshowSlot kSlots[kSlotCount] = {
  { 18, kColourBlue, "relax", "smile", "info_MINAMI", "word_vezura.png", 0.568465f, 0.75814f },
  { 1, kColourPink, "relax", "smile", "info_VOZEDAR", "word_vozedar.png", 0.426614f, 0.817276f },
  { 38, kColourYellow, "normal", "smile", "info_KISHIDA", "word_durevaz.png", 0.536913f, 0.758454f },
  { 33, kColourBlue, "normal", "smile", "info_TATENO", "word_tateno.png", 0.520249f, 0.7925f },
  { 50, kColourYellow, "relax", "smile", "info_VUVIRE", "word_zaza.png", 0.347032f, 0.756322f },
  { 12, kColourPink, "relax", "smile", "info_MORIYA", "word_moriya.png", 0.471311f, 0.778061f },
  { 52, kColourYellow, "relax", "smile", "info_YONAMINE", "word_haisai.png", 0.547038f, 0.781553f },
  { 8, kColourPink, "relax", "smile", "info_SHINONOME", "word_aira.png", 0.390511f, 0.795082f },
  { 53, kColourYellow, "smile", "relax", "info_MINAZUKI", "word_minaduki.png", 0.590062f, 0.79064f },
};

// Rows follow the kColour values and columns the kPhase values, so colour 1 with phase 2 gives
// "bg_pink_out".
constexpr const char* kBackgrounds[3][3] = {
  { "bg_blue_in", "bg_blue", "bg_blue_out" },
  { "bg_pink_in", "bg_pink", "bg_pink_out" },
  { "bg_yellow_in", "bg_yellow", "bg_yellow_out" },
};

}  // namespace

// The fallback to row 0 means callers can use the reference without a check.
const DLSlideshowSlot& slot(int index) { return kSlots[index >= 0 && index < kSlotCount ? index : 0]; }

int colourOf(int index) { return slot(index).colour; }

const char* backgroundTimeline(int colour, int phase) {
  if (colour < 0 || colour > 2 || phase < 0 || phase > 2) return nullptr;
  return kBackgrounds[colour][phase];
}

int nextSlot(int index) { return index + 1 >= kSlotCount ? 0 : index + 1; }

}  // namespace DLSlideshow
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
