// @file What a deck-card tile tells its owner: a touch begun, a tap and a long press.
#pragma once

class CCBPartsThumbnailDeckCard;

class CCBPartsThumbnailDeckCardDelegate {
 public:
  virtual ~CCBPartsThumbnailDeckCardDelegate() = default;
  virtual void onDeckCardTouchBegin(CCBPartsThumbnailDeckCard* /*thumb*/) {}
  virtual void onDeckCardSingleTap(CCBPartsThumbnailDeckCard* /*thumb*/) {}
  virtual void onDeckCardLongTap(CCBPartsThumbnailDeckCard* /*thumb*/) {}
};
