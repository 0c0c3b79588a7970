// @file A layer that moves itself horizontally in whole pages: a quick flick turns one page.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/scene/CCLayer.h"

class FlickScrollViewListener;

// The layer is as wide as its pages together; its x is 320 at the first page and
// 320 - n × page width at page n, never beyond 320 nor below 640 - its width.
class FlickScrollView : public CCLayer {
 public:
  enum State { kIdle = 0, kTouched = 1, kGliding = 2, kMovingToTarget = 3 };
  enum Direction { kPrevious = 0, kNext = 1, kNone = 2 };
  static constexpr int kModeFlick = 1;
  static constexpr int kModeDrag = 2;
  static constexpr int kHistoryLength = 3;
  static constexpr float kFirstPageX = 320;
  static constexpr float kFlickDistance = 14;
  static constexpr float kDragPageDistance = 100;

  struct FlickData {
    float x[kHistoryLength] {};
  };
  struct MoveData {
    float start { 0 };
    float target { 0 };
    bool hasTarget { false };
    float velocity { 0 };
  };
  struct TouchMoveData {
    float startX { 0 };
    float startPosition { 0 };
    float distance { 0 };
  };

  static FlickScrollView* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // The page of layer position x: whole pages from 320, plus one past half a page.
  static int pageAt(float x, float pageWidth);
  // x clamped to [640 - content width, 320].
  static float clampPosition(float x, float contentWidth);
  // The page a move in `direction` leads to from `page`, or -1 when it fails: previous fails on
  // the first page; next stays on the last page (the content ends there).
  static int pageAfterMove(int direction, int page, float contentWidth, float pageWidth, int noneDirection);
  // A damped distance: 64-point steps weighted 0.5, 0.3, 0.15, 0.06, 0.03; the sign stays.
  static float calcMoveLength(float distance);

  void setTouchEnable(bool enabled);
  // Clamps x; reports whether it clamped, and a clamp stops the velocity.
  bool limitPosition(float& x);
  int getTargetPosPage(float x) const { return pageAt(x, m_pageWidth); }
  int getPage() const { return pageAt(m_position, m_pageWidth); }
  void setTargetPos();
  void setPage(int page);
  bool pageMove(int direction);
  // Refused while moving to a target; tells the listener on success.
  bool requestPageMove(int direction);
  void update(float dt) override;

  void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
  void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;

  void setTouchArea(const CCRect& area) { m_touchArea = area; }
  void setModeFlags(int flags) { m_modeFlags = flags; }
  void setPageWidth(float width) { m_pageWidth = width; }
  void setListener(FlickScrollViewListener* listener) { m_listener = listener; }
  State getState() const { return m_state; }
  float getPagePosition() const { return m_position; }
  bool isMoving() const { return m_moving; }

 private:
  void place();
  void settle();
  bool flickTurn(float touchX);

  int m_historyLength { kHistoryLength };
  int m_modeFlags { kModeFlick };
  CCRect m_touchArea;  // screen space, y down
  State m_state { kIdle };
  float m_pageWidth { 320 };
  FlickData m_flick;
  MoveData m_move;
  TouchMoveData m_touchMove;
  float m_position { kFirstPageX };
  bool m_moving { false };
  bool m_tracking { false };
  FlickScrollViewListener* m_listener { nullptr };  // not retained
};
