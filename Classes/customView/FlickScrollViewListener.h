// @file What a flick paging view tells its listener.
#pragma once

class CCEvent;
class CCNode;
class CCSet;

class FlickScrollViewListener {
 public:
  virtual ~FlickScrollViewListener() = default;
  virtual void flickScrollViewTouchesEnded(CCNode* /*view*/, CCSet* /*touches*/, CCEvent* /*event*/) {}
  // The view starts moving to `page`.
  virtual void flickScrollViewPageMoveStarted(CCNode* /*view*/, int /*page*/) {}
  // The move is about to settle on `page`.
  virtual void flickScrollViewMoveWillSettle(int /*page*/) {}
  virtual void flickScrollViewMoveEnded(CCNode* /*view*/) {}
};
