// @file The coloured background of the download slideshow.
#include "Classes/ccb/parts/downloading/CCBPartsDLBackground.h"

#include <cstring>

#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

// Plays the background timeline that belongs to a colour and a phase. setAnimetion records the
// state and starts the timeline; when the layout reports an end, completedAnimationSequenceNamed
// decides by the timeline's name whether a loop has to follow.
CCBPartsDLBackground* CCBPartsDLBackground::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDLBackground>(parent, reader);
}

void CCBPartsDLBackground::setAnimetion(int slot, int phase) {
  m_slot = slot;
  m_colour = DLSlideshow::colourOf(slot);
  m_phase = phase;
  runTimeline(DLSlideshow::backgroundTimeline(m_colour, m_phase));
}

void CCBPartsDLBackground::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  // The name is compared with the "in" timeline of each colour; a name that matches none changes
  // nothing.
  for (int colour = DLSlideshow::kColourBlue; colour <= DLSlideshow::kColourYellow; ++colour) {
    if (std::strcmp(name, DLSlideshow::backgroundTimeline(colour, DLSlideshow::kPhaseIn)) == 0) {
      setAnimetion(m_colour, DLSlideshow::kPhaseLoop);
      return;
    }
  }
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
