// @file The scrolling grid of the player's cards for picking one.
#pragma once

#include "Classes/ccb/parts/container/CCBPartsContainerCardGrid.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsContainerCardListSelectDelegate;

class CCBPartsContainerCardListSelect : public CCBPartsContainerCardGrid {
 public:
  static CCBPartsContainerCardListSelect* create(CCNode* parent, CCBReader* reader);

  void setDelegate(CCBPartsContainerCardListSelectDelegate* delegate) { m_delegate = delegate; }
  // The cards read again (after a change of the player's cards), the table where it stands.
  void reloadUserCard();

  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;

 private:
  CCBPartsContainerCardListSelectDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsContainerCardListSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCardListSelectBuilderLoader,
                                                   CCBPartsContainerCardListSelect, CCNodeLoader> {};
