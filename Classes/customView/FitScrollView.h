// @file A horizontal scroll view that glides to the nearest page once the player lets go.
#pragma once

#include "Classes/customView/FitPageSnapper.h"
#include "engine/ui/CCScrollView.h"

class FitScrollView : public CCScrollView {
 public:
  static constexpr float kMoveThreshold = 10;

  static FitScrollView* create();
  // Autoreleased; null when it cannot be set up.
  static FitScrollView* create(CCSize viewSize, CCNode* container);

  // Stores the pages and starts the per-frame update.
  void setup(int pageCount, float pageWidth);
  void setContentIndexOffset(int index);
  void setContentOffsetImmediately();
  int getFocusIndex();
  void updateBoot(float dt);
  void onExit() override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

  // Whether the last touch ended more than 10 points from its start.
  bool isMoved() const { return m_moved; }
  const FitPageSnapper& getSnapper() const { return m_snapper; }

 private:
  FitPageSnapper m_snapper;
  CCPoint m_touchStart;
  bool m_moved { false };
};
