// @file A full-screen node that takes touches and the keypad.
#pragma once

#include "engine/input/CCKeypadDelegate.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/scene/CCNode.h"

enum ccTouchesMode {
  // Standard delegate: every phase's unswallowed touches as one set.
  kCCTouchesAllAtOnce,
  // Targeted, swallowing delegate: one touch at a time, claimed by ccTouchBegan.
  kCCTouchesOneByOne,
};

// Sized to the win size, positioned from its corner. While touch is enabled, the layer is
// registered with the director's touch dispatcher from onEnter to onExit (and at once when
// enabled while running); the keypad likewise.
class CCLayer : public CCNode, public CCTouchDelegate, public CCKeypadDelegate {
 public:
  static CCLayer* create();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;

  // Registers with the touch dispatcher as the touch mode says; override to register otherwise.
  virtual void registerWithTouchDispatcher();

  virtual bool isTouchEnabled() const { return m_bTouchEnabled; }
  virtual void setTouchEnabled(bool enabled);
  virtual void setTouchMode(ccTouchesMode mode);
  virtual int getTouchMode() const { return m_eTouchMode; }
  // The priority of the targeted registration; 0 by default.
  virtual void setTouchPriority(int priority);
  virtual int getTouchPriority() const { return m_nTouchPriority; }

  virtual bool isKeypadEnabled() const { return m_bKeypadEnabled; }
  virtual void setKeypadEnabled(bool enabled);
  // No accelerometer here: the switch is kept and nothing is delivered.
  virtual bool isAccelerometerEnabled() const { return m_bAccelerometerEnabled; }
  virtual void setAccelerometerEnabled(bool enabled) { m_bAccelerometerEnabled = enabled; }
  virtual void setAccelerometerInterval(double interval) { (void)interval; }

  // A one-by-one layer that does not override this claims every touch (and logs that it should).
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

 protected:
  bool m_bTouchEnabled { false };
  bool m_bKeypadEnabled { false };
  bool m_bAccelerometerEnabled { false };
  int m_nTouchPriority { 0 };
  ccTouchesMode m_eTouchMode { kCCTouchesAllAtOnce };

 private:
  // Takes a new touch mode or priority into the dispatcher.
  void registerAgain();
};
