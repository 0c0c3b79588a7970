// @file A sprite that acts as a button: it grows while pressed and reports a release inside it.
#pragma once

#include "engine/input/CCTouchDelegate.h"
#include "engine/scene/CCSprite.h"

class CCBPartsSpriteButtonDelegate;

// Takes touches at priority 0 and swallows those that begin on it while it and its ancestors
// are visible. While pressed it is scaled by the highlight scale; a release on the sprite is
// reported to the delegate. Touch is on from creation; the registration with the touch
// dispatcher is held while the sprite is in the running scene, so that a sprite that has been
// taken off the screen neither takes touches nor is kept alive by the dispatcher.
class CCBPartsSpriteButton : public CCSprite, public CCTouchDelegate {
 public:
  static constexpr int kTouchPriority = 0;
  static constexpr float kDefaultHighlightScale = 1.1f;

  // A missing file shows the placeholder picture.
  static CCBPartsSpriteButton* create(const char* fileName);

  void onEnter() override;
  void onExit() override;

  void enableTouch();
  void disableTouch();
  bool isTouchEnabled() const { return m_touchEnabled; }
  void setDelegate(CCBPartsSpriteButtonDelegate* delegate) { m_delegate = delegate; }
  CCBPartsSpriteButtonDelegate* getDelegate() const { return m_delegate; }
  void changeHightlightScale(float scale) { m_highlightScale = scale; }
  float getHighlightScale() const { return m_highlightScale; }

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

 private:
  bool isTouchOnSprite(CCTouch* touch);
  bool isShownWithAncestors() const;
  void registerTouch();
  void unregisterTouch();
  void endPress();

  float m_highlightScale { kDefaultHighlightScale };
  CCBPartsSpriteButtonDelegate* m_delegate { nullptr };
  bool m_touchEnabled { false };
  bool m_registered { false };
  bool m_pressed { false };
  float m_scaleBeforePress { 1.0f };
};

// A sprite button showing a frame of the sprite-frame cache (the placeholder for a missing frame).
CCBPartsSpriteButton* createWithSpriteFrameName(const char* frameName);
