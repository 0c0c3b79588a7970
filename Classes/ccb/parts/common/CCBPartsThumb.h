// @file A card thumbnail placed in a layout: shows the picture of the card it is given.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCSprite;

class CCBPartsThumb : public CCNode {
 public:
  static constexpr int kThumbnailTag = 1;

  static CCBPartsThumb* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // Shows the card's thumbnail picture centred in the part (nothing when the card or its
  // picture is unknown). The other arguments are the card's display variants, 0 for the first.
  void setCardId(unsigned int cardId, int variant1, int variant2, int variant3);

  unsigned int getCardId() const { return m_cardId; }
  // The picture shown, or null.
  CCSprite* getThumbnail() const;

 private:
  unsigned int m_cardId { 0 };
};

class CCBPartsThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThumbBuilderLoader, CCBPartsThumb, CCNodeLoader> {};
