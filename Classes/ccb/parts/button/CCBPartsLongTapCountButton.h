// @file The control button that reports a plain tap, or long-press ticks while it is held.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCControlButtonLoader.h"
#include "engine/ui/CCControlButton.h"

class CCBPartsLongTapCountButtonDelegate;

// Held still, the button reports a long tap after 0.4 s and then every 0.3 s at a steady rate
// for as long as it is held; a press released before the first tick reports one tap. A finger
// that leaves the 30-point square around where it came down ends all reports of that press.
class CCBPartsLongTapCountButton : public CCControlButton {
 public:
  enum eTapType { kTapTypeTap = 0, kTapTypeLongTap = 1 };
  static constexpr float kFirstDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.3f;
  static constexpr float kMoveSlop = 30.0f;

  static CCBPartsLongTapCountButton* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  // The per-frame tick while a press is timed.
  void update(float dt) override;

  void setDelegate(CCBPartsLongTapCountButtonDelegate* delegate) { m_delegate = delegate; }
  CCBPartsLongTapCountButtonDelegate* getDelegate() const { return m_delegate; }
  // Kept for owners; the button itself does not read it.
  void setLongTapEnabled(bool enabled) { m_longTapEnabled = enabled; }
  bool isLongTapEnabled() const { return m_longTapEnabled; }
  // Long-press ticks of the current press.
  int getCount() const { return m_count; }
  bool isTracking() const { return m_tracking; }

 private:
  // Stops timing the press; `reportTap` gives the plain-tap report when nothing else was reported.
  void finishPress(bool reportTap);
  void report(eTapType type);

  CCBPartsLongTapCountButtonDelegate* m_delegate { nullptr };
  float m_firstDelay { kFirstDelay };
  float m_repeatInterval { kRepeatInterval };
  bool m_longTapEnabled { true };
  bool m_tracking { false };
  bool m_moved { false };
  CCPoint m_startPoint;
  float m_elapsed { 0 };
  int m_count { 0 };
};

class CCBPartsLongTapCountButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLongTapCountButtonBuilderLoader,
                                                   CCBPartsLongTapCountButton, CCControlButtonLoader> {};
