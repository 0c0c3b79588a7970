// @file The endless horizontal carousel of the home feature buttons: slides with the finger, wraps, coasts and centres one button.
#pragma once

#include "engine/scene/CCLayer.h"

class CCBPartsMypageScrollLayerDelegate;

// Children are laid out side by side, w + 6 apart; they rise and grow towards x = 160 (the
// geometry is MypageCarouselMath's). After a release the carousel coasts every frame until one
// child sits at x = 160. Registered as a targeted touch handler that does not swallow touches,
// so the buttons on it still get theirs and ask isScrolling() before acting.
class CCBPartsMypageScrollLayer : public CCLayer {
 public:
  static constexpr int kDefaultWrapWidth = 740;
  static constexpr int kFirstChildX = 6;
  static constexpr float kAnimatedStep = -15;
  static constexpr float kAnimatedReach = 10;

  static CCBPartsMypageScrollLayer* create(const CCSize& size);
  ~CCBPartsMypageScrollLayer() override;
  bool initWithSize(const CCSize& size);

  void setCellSize(const CCSize& size, int count);
  // Places the node at the next free x and adds it.
  void addChildNode(CCNode* node);
  // Moves every child by dx, then tells the listener.
  void updateChildNode(float dx);
  void setTouchPriority(int priority) override;
  void registerWithTouchDispatcher() override;
  bool isScrolling() const;
  // Moves the indexed child to the centre, at once or by coasting there.
  void setScrollCenterPosition(int index, bool animated);
  int getCenterButtonIndex() const;
  float getDistanceButton2Center(int index) const;

  void setListener(CCBPartsMypageScrollLayerDelegate* listener) { m_listener = listener; }
  bool isCoasting() const { return m_coasting; }
  // Coasting, or moving a button to the centre.
  bool isMoving() const { return m_coasting || m_approaching; }
  float getVelocity() const { return m_velocity; }
  int getWrapWidth() const { return m_wrapWidth; }

  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

 private:
  void moveChild(CCNode* child, float dx) const;
  void coast(float dt);
  void approach(float dt);
  void startCoasting();
  void stopCoasting();
  CCNode* childAt(int index) const;

  CCPoint m_touchStart;
  CCPoint m_lastPoint;
  bool m_touching { false };
  float m_velocity { 0 };
  float m_releaseDistance { 0 };
  CCSize m_cellSize;
  int m_cellCount { 0 };
  int m_nextX { kFirstChildX };
  int m_wrapWidth { kDefaultWrapWidth };
  int m_targetIndex { 0 };
  bool m_coasting { false };
  bool m_approaching { false };
  CCBPartsMypageScrollLayerDelegate* m_listener { nullptr };
};
