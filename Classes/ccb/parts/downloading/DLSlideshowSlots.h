// @file The nine slots of the download slideshow: character, background colour, faces, timelines, word image, anchor.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {

struct DLSlideshowSlot {
  int characterId;
  int colour;
  const char* entryFace;
  const char* laterFace;
  const char* infoTimeline;
  const char* wordImage;
  float anchorX;
  float anchorY;
};

namespace DLSlideshow {

constexpr int kSlotCount = 9;
constexpr int kColourBlue = 0;
constexpr int kColourPink = 1;
constexpr int kColourYellow = 2;
// Phases of a background's timelines.
constexpr int kPhaseIn = 0;
constexpr int kPhaseLoop = 1;
constexpr int kPhaseOut = 2;

// The slot's row; slot 0's for a number outside 0-8.
const DLSlideshowSlot& slot(int index);
// The colour of a slot (also maps the colour numbers 0-2 to themselves).
int colourOf(int index);
// The background timeline of a colour and phase; null outside the table.
const char* backgroundTimeline(int colour, int phase);
// The slot after `index`: slot 0 after slot 8.
int nextSlot(int index);

}  // namespace DLSlideshow

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
