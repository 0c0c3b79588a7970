// @file The PvP event's link button to the event's story list ("pressedEventStory:").
#pragma once

#include "Classes/ccb/parts/event/CCBPartsEventLinkButton.h"

// A link button that differs from its base only in its layout and in the pair given to the base
// constructor: the selector name used in the layout and the delegate method that belongs to it.
// Both name the same action and must be changed together.
class CCBPartsEventStoryBtn : public CCBPartsEventLinkButton {
 public:
  static constexpr const char* kLayout = "CCBPartsEventStoryBtn";

  static CCBPartsEventStoryBtn* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventStoryBtn* createFromCCB();

  CCBPartsEventStoryBtn() : CCBPartsEventLinkButton("pressedEventStory:", &CCBPartsEventDelegate::pressedEventStory) {}
  ~CCBPartsEventStoryBtn() override;
};

class CCBPartsEventStoryBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventStoryBtnBuilderLoader, CCBPartsEventStoryBtn, CCNodeLoader> {};
