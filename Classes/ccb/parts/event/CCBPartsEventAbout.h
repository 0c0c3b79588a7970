// @file The PvP event's link button to the event's how-to page ("pressedEventHowTo:").
#pragma once

#include "Classes/ccb/parts/event/CCBPartsEventLinkButton.h"

// Fixes the two things that the link button base leaves open: the selector name it answers to and
// the delegate operation a tap reports. Resolving the selector, checking for a drag and making the
// call stay in the base.
class CCBPartsEventAbout : public CCBPartsEventLinkButton {
 public:
  static constexpr const char* kLayout = "CCBPartsEventAbout";

  static CCBPartsEventAbout* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventAbout* createFromCCB();

  // The operation is virtual, so calling it through this member pointer still reaches the page's
  // override.
  CCBPartsEventAbout() : CCBPartsEventLinkButton("pressedEventHowTo:", &CCBPartsEventDelegate::pressedEventHelp) {}
  ~CCBPartsEventAbout() override;
};

class CCBPartsEventAboutBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventAboutBuilderLoader, CCBPartsEventAbout, CCNodeLoader> {};
