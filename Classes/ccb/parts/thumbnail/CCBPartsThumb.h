// @file The general card tile: card art, status line, position label and marks; a tap and a
// long press go to its delegate, and a long press opens the card detail screen by itself.
#pragma once

#include "Classes/ccb/parts/thumbnail/CCBPartsThumbBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsThumbDelegate;

class CCBPartsThumb : public CCBPartsThumbBase {
 public:
  static constexpr int kCardDetailSceneId = 2300;

  static CCBPartsThumb* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsThumb() override;

  // A master card at that limit-break count (the art does not read `spare`).
  void setCardId(unsigned int cardId, int limitBreakCount, int spare, int maxBelovedPoint);
  // Shows the image instead of a card; the card id becomes 0.
  void createCharacterImageTexture(const char* path);
  void removeCard();
  void setIUserCard(const IUserCard& card, int cost);
  void setBelovedPoint(int breakCount);
  void setNumberLabelVisible(bool visible);
  void setDisplayType(int displayType) override;
  int getDisplayType() const { return m_displayType; }
  // Re-registers the tile at that priority, not swallowing.
  void setTouchPriority(int priority);
  void setDelegate(CCBPartsThumbDelegate* delegate) { m_delegate = delegate; }
  // The art's image size times the art's scale.
  CCSize getThumbnailSize() const;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void longClickListener(float dt) override;

  // Cleared where a long press must not open the card detail screen.
  bool openDetail { true };

 protected:
  const char* sourceName() const override { return "CCBPartsThumb"; }
  bool statusLineAllowed() const override { return m_cardId != 0; }

 private:
  int m_displayType { 0 };
  bool m_longPressFired { false };
  CCBPartsThumbDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThumbBuilderLoader, CCBPartsThumb, CCNodeLoader> {};
