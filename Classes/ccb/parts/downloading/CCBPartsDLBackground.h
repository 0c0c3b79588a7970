// @file The coloured background of the download slideshow.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLAnimatedPart.h"
#include "engine/layout/CCNodeLoader.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

// Runs the timeline of a slot's colour and phase (in, loop, out); the end of an "in" timeline
// starts the loop of the same colour.
class CCBPartsDLBackground : public CCBPartsDLAnimatedPart {
 public:
  static CCBPartsDLBackground* create(CCNode* parent, CCBReader* reader);

  void setAnimetion(int slot, int phase);
  void completedAnimationSequenceNamed(const char* name) override;

  int getSlot() const { return m_slot; }
  int getColour() const { return m_colour; }
  int getPhase() const { return m_phase; }

 private:
  int m_slot { 0 };
  int m_colour { 0 };
  int m_phase { 0 };
};

class CCBPartsDLBackgroundBuilderLoader
    : public PartBuilderLoader<CCBPartsDLBackgroundBuilderLoader, CCBPartsDLBackground, CCNodeLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
