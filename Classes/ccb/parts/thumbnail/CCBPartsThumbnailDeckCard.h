// @file The deck-card tile: a card of a deck with its marks; a touch begun, a tap and a long
// press go to its delegate. It never opens a screen by itself.
#pragma once

#include "Classes/ccb/parts/thumbnail/CCBPartsThumbBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsThumbnailDeckCardDelegate;

class CCBPartsThumbnailDeckCard : public CCBPartsThumbBase {
 public:
  static CCBPartsThumbnailDeckCard* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsThumbnailDeckCard() override;

  // The ids, texts, level, skill level and beloved of the user card (art included).
  void setIUserCard(const IUserCard& card);
  // Whether a card is set whose art is not on the device yet.
  bool isDownloading() const;
  void setDelegate(CCBPartsThumbnailDeckCardDelegate* delegate) { m_delegate = delegate; }

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void longClickListener(float dt) override;

 protected:
  const char* sourceName() const override { return "CCBPartsThumbnailDeckCard"; }
  bool statusLineAllowed() const override { return m_cardId != 0; }
  // The reports, which the leader tile tells its own delegate instead.
  virtual void reportTouchBegin();
  virtual void reportSingleTap();
  virtual void reportLongTap();

 private:
  bool m_longPressFired { false };
  CCBPartsThumbnailDeckCardDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsThumbnailDeckCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThumbnailDeckCardBuilderLoader, CCBPartsThumbnailDeckCard,
                                                   CCNodeLoader> {};
