// @file The group leader tile: a deck-card tile with a rarity frame and a group number, whose
// tap names its group.
#pragma once

#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCard.h"

class CCBPartsThumbnailDeckFrontDelegate;

class CCBPartsThumbnailDeckFront : public CCBPartsThumbnailDeckCard {
 public:
  static CCBPartsThumbnailDeckFront* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsThumbnailDeckFront() override;

  // The frame of that rarity in the shown card's attribute.
  void setRarity(int rarityType);
  int getRarity() const { return m_rarity; }
  // 1 to 5; 0 for a tile of no group.
  void setGroupNumber(int group) { m_group = group; }
  int getGroupNumber() const { return m_group; }
  void setFrontDelegate(CCBPartsThumbnailDeckFrontDelegate* delegate) { m_frontDelegate = delegate; }

 protected:
  const char* sourceName() const override { return "CCBPartsThumbnailDeckFront"; }
  void reportTouchBegin() override {}
  void reportSingleTap() override;
  void reportLongTap() override {}

 private:
  int m_rarity { 0 };
  int m_group { 0 };
  CCBPartsThumbnailDeckFrontDelegate* m_frontDelegate { nullptr };  // not retained
};

class CCBPartsThumbnailDeckFrontBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThumbnailDeckFrontBuilderLoader, CCBPartsThumbnailDeckFront,
                                                   CCNodeLoader> {};
