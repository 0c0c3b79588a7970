// @file The interface of objects that receive touches from the touch dispatcher.
#pragma once

class CCTouch;
class CCEvent;
class CCSet;

// Targeted delegates get one touch at a time and claim it by answering true to ccTouchBegan;
// standard delegates get the unclaimed (or unswallowed) touches of each phase as one set.
// The defaults do nothing, so a delegate overrides only what it uses.
class CCTouchDelegate {
 public:
  virtual ~CCTouchDelegate() = default;

  virtual bool ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return false; }
  virtual void ccTouchMoved(CCTouch* /*touch*/, CCEvent* /*event*/) {}
  virtual void ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {}
  virtual void ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) {}

  virtual void ccTouchesBegan(CCSet* /*touches*/, CCEvent* /*event*/) {}
  virtual void ccTouchesMoved(CCSet* /*touches*/, CCEvent* /*event*/) {}
  virtual void ccTouchesEnded(CCSet* /*touches*/, CCEvent* /*event*/) {}
  virtual void ccTouchesCancelled(CCSet* /*touches*/, CCEvent* /*event*/) {}
};
