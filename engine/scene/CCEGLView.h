// @file The GL view: the frame in pixels, the design resolution and its policy, and the touch entry points.
#pragma once

#include "engine/base/CCGeometry.h"

namespace engine {
enum class TouchPhase;
}

enum ResolutionPolicy {
  // The whole design area is shown, stretched to the frame (x and y scales differ).
  kResolutionExactFit,
  // The frame is filled; the design area is scaled up until both sides cover it and cropped.
  kResolutionNoBorder,
  // The whole design area is shown at one scale; the rest of the frame is letter-boxed.
  kResolutionShowAll,
  // The design height is kept; the design width follows the frame's aspect.
  kResolutionFixedHeight,
  // The design width is kept; the design height follows the frame's aspect.
  kResolutionFixedWidth,
  kResolutionUnKnown,
};

// There is one view. The host (or the game's init entry) sets the frame size in pixels, the
// game sets its design resolution, and touches come in here in frame pixels (y down) and go to
// the director's touch dispatcher in design view points: (pixel - viewport origin) / scale.
// It starts as a 640 × 960 frame showing a 320 × 480 design area (show-all), the design size
// the touch geometry starts with; every change of the design size is passed on to it.
class CCEGLView {
 public:
  static CCEGLView* sharedOpenGLView();

  bool isOpenGLReady() const;
  void end() {}
  void swapBuffers();
  void setIMEKeyboardState(bool open) { (void)open; }

  // The frame in pixels; the design resolution's policy is applied again to the new frame.
  const CCSize& getFrameSize() const { return m_obScreenSize; }
  void setFrameSize(float width, float height);
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
  ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }
  // The part of the design area that is on screen, and its lower-left corner in design points.
  CCSize getVisibleSize() const;
  CCPoint getVisibleOrigin() const;
  // Pixels per design point.
  float getScaleX() const { return m_fScaleX; }
  float getScaleY() const { return m_fScaleY; }
  // Where the design area lands in the frame, in pixels.
  const CCRect& getViewPortRect() const { return m_obViewPortRect; }

  // Rectangles in design points; drawn through the renderer when there is one, kept otherwise.
  void setViewPortInPoints(float x, float y, float w, float h);
  void setScissorInPoints(float x, float y, float w, float h);
  bool isScissorEnabled() const;
  // The scissor box in design points.
  CCRect getScissorRect() const;

  // Frame pixels of `num` fingers with their ids.
  void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
  void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
  void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
  void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);
  // A frame pixel in design view points (y down), and back.
  CCPoint frameToView(const CCPoint& pixel) const;
  CCPoint viewToFrame(const CCPoint& viewPoint) const;

  // Back to the starting 640 × 960 frame and 320 × 480 design (for tests).
  void reset();

 private:
  CCEGLView();
  void applyResolutionPolicy();
  void handleTouches(engine::TouchPhase phase, int num, int ids[], float xs[], float ys[]);

  CCSize m_obScreenSize { 640, 960 };
  CCSize m_obDesignResolutionSize { 320, 480 };
  ResolutionPolicy m_eResolutionPolicy { kResolutionShowAll };
  CCRect m_obViewPortRect { 0, 0, 640, 960 };
  float m_fScaleX { 2.0f };
  float m_fScaleY { 2.0f };
  CCRect m_scissorRect;
};
