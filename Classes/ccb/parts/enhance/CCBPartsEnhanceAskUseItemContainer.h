// @file The confirmation of consumable items used as material: coins, skill-up chance and count.
#pragma once

#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseContainer.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsEnhanceAskUseItemContainer : public CCBPartsEnhanceAskUseContainer {
 public:
  ~CCBPartsEnhanceAskUseItemContainer() override;
  static CCBPartsEnhanceAskUseItemContainer* create(CCNode* parent, CCBReader* reader);

  void setParameter(unsigned int coin, float chance, unsigned int count);
};

class CCBPartsEnhanceAskUseItemContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEnhanceAskUseItemContainerBuilderLoader,
                                                   CCBPartsEnhanceAskUseItemContainer, CCNodeLoader> {};
