// @file The GL view: resolution policies, viewport and scissor in design points, touches from frame pixels.
#include "engine/scene/CCEGLView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/input/TouchGeometry.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/Renderer.h"

// Maps between frame pixels and design points with a scale per axis and a viewport rectangle, both
// worked out in applyResolutionPolicy(). Setting the frame, setting the design size and reset()
// all end there, because the touch and scissor mappings read its results. Rectangles go to the
// renderer as point × scale + viewport origin; touches come in by the inverse before they reach
// the director's dispatcher. Without a current renderer the numbers are still kept, so the mapping
// works before there is anything to draw on.
CCEGLView* CCEGLView::sharedOpenGLView() {
  static CCEGLView view;
  return &view;
}

CCEGLView::CCEGLView() {
  // The scales and viewport already have matching initial values; this call also hands the
  // starting design height to the touch geometry.
  applyResolutionPolicy();
}

bool CCEGLView::isOpenGLReady() const {
  return engine::Renderer::current() != nullptr;
}

void CCEGLView::swapBuffers() {
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->swapBuffers();
}

void CCEGLView::setFrameSize(float width, float height) {
  m_obScreenSize = CCSize(width, height);
  if (m_eResolutionPolicy == kResolutionUnKnown) m_obDesignResolutionSize = m_obScreenSize;
  applyResolutionPolicy();
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  // A rejected call leaves the former size, policy and scales in force. A zero side let through
  // would make applyResolutionPolicy() return early, with scales that belong to the former design.
  if (width <= 0 || height <= 0 || policy == kResolutionUnKnown) {
    CCLogAssert("CCEGLView::setDesignResolutionSize: needs a positive size and a policy");
    return;
  }
  m_obDesignResolutionSize = CCSize(width, height);
  m_eResolutionPolicy = policy;
  applyResolutionPolicy();
}

// With a 1200 × 640 frame and a 480 × 320 design the raw scales are 2.5 and 2. No-border takes
// 2.5, so the area is 1200 × 800 pixels at (0, -80); show-all takes 2, so it is 960 × 640 at (120,
// 0).
void CCEGLView::applyResolutionPolicy() {
  CCSize& design = m_obDesignResolutionSize;
  if (design.width <= 0 || design.height <= 0) return;
  m_fScaleX = m_obScreenSize.width / design.width;
  m_fScaleY = m_obScreenSize.height / design.height;
  switch (m_eResolutionPolicy) {
    case kResolutionNoBorder:
      m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
      break;
    case kResolutionShowAll:
      m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
      break;
    case kResolutionFixedHeight:
      m_fScaleX = m_fScaleY;
      // Rounded up so the area still covers the frame: 1201 pixels at scale 2 give 601 points, and
      // the viewport starts at -0.5. The width is overwritten, but a later frame works it out
      // afresh from the kept height.
      design.width = std::ceil(m_obScreenSize.width / m_fScaleX);
      break;
    case kResolutionFixedWidth:
      m_fScaleY = m_fScaleX;
      design.height = std::ceil(m_obScreenSize.height / m_fScaleY);
      break;
    case kResolutionExactFit:
    case kResolutionUnKnown:
      break;
  }
  // The design area is centred in the frame.
  float viewWidth = design.width * m_fScaleX;
  float viewHeight = design.height * m_fScaleY;
  m_obViewPortRect = CCRect((m_obScreenSize.width - viewWidth) / 2, (m_obScreenSize.height - viewHeight) / 2,
                            viewWidth, viewHeight);
  // Must follow the switch, since fixed-width may just have changed the height.
  engine::TouchGeometry::setDesignHeight(design.height);
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->setViewport(m_obViewPortRect);
}

CCSize CCEGLView::getVisibleSize() const {
  if (m_eResolutionPolicy != kResolutionNoBorder) return m_obDesignResolutionSize;
  // In the 1200 × 640 example at scale 2.5 this is 480 × 256 of the 480 × 320 design.
  return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
}

CCPoint CCEGLView::getVisibleOrigin() const {
  if (m_eResolutionPolicy != kResolutionNoBorder) return CCPointZero;
  CCSize visible = getVisibleSize();
  // The crop is equal on both sides: (320 - 256) / 2 puts the lowest visible row at y = 32.
  return CCPoint((m_obDesignResolutionSize.width - visible.width) / 2,
                 (m_obDesignResolutionSize.height - visible.height) / 2);
}

void CCEGLView::setViewPortInPoints(float x, float y, float w, float h) {
  // m_obViewPortRect itself stays as it is, so touches and scissors keep mapping against the whole
  // design area.
  CCRect pixels(x * m_fScaleX + m_obViewPortRect.origin.x, y * m_fScaleY + m_obViewPortRect.origin.y,
                w * m_fScaleX, h * m_fScaleY);
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->setViewport(pixels);
}

void CCEGLView::setScissorInPoints(float x, float y, float w, float h) {
  m_scissorRect = CCRect(x, y, w, h);
  CCRect pixels(x * m_fScaleX + m_obViewPortRect.origin.x, y * m_fScaleY + m_obViewPortRect.origin.y,
                w * m_fScaleX, h * m_fScaleY);
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->setScissor(pixels);
}

bool CCEGLView::isScissorEnabled() const {
  engine::Renderer* renderer = engine::Renderer::current();
  return renderer && renderer->isScissorEnabled();
}

CCRect CCEGLView::getScissorRect() const {
  engine::Renderer* renderer = engine::Renderer::current();
  // With no renderer to ask, the last rectangle set is returned, already in points.
  if (!renderer) return m_scissorRect;
  CCRect box = renderer->getScissorBox();
  // Undoes setScissorInPoints(): at scale 2 with the viewport at x = 120, point 10 went out as
  // pixel 140 and comes back as (140 - 120) / 2 = 10.
  return CCRect((box.origin.x - m_obViewPortRect.origin.x) / m_fScaleX,
                (box.origin.y - m_obViewPortRect.origin.y) / m_fScaleY, box.size.width / m_fScaleX,
                box.size.height / m_fScaleY);
}

CCPoint CCEGLView::frameToView(const CCPoint& pixel) const {
  // The y origin serves for y down as well as y up because the area is centred, with equal margins
  // above and below. Pixels in a margin give points outside the design area; they are not clamped.
  return CCPoint((pixel.x - m_obViewPortRect.origin.x) / m_fScaleX, (pixel.y - m_obViewPortRect.origin.y) / m_fScaleY);
}

CCPoint CCEGLView::viewToFrame(const CCPoint& viewPoint) const {
  return CCPoint(viewPoint.x * m_fScaleX + m_obViewPortRect.origin.x,
                 viewPoint.y * m_fScaleY + m_obViewPortRect.origin.y);
}

void CCEGLView::handleTouches(engine::TouchPhase phase, int num, int ids[], float xs[], float ys[]) {
  // Each array must hold at least `num` entries; only null pointers and the count are checked.
  if (num <= 0 || !ids || !xs || !ys) return;
  std::vector<engine::TouchPoint> points;
  points.reserve(static_cast<size_t>(num));
  for (int i = 0; i < num; ++i) points.push_back({ ids[i], frameToView(CCPoint(xs[i], ys[i])) });
  CCDirector::sharedDirector()->getTouchDispatcher()->dispatchTouches(phase, points);
}

void CCEGLView::handleTouchesBegin(int num, int ids[], float xs[], float ys[]) {
  handleTouches(engine::TouchPhase::Began, num, ids, xs, ys);
}

void CCEGLView::handleTouchesMove(int num, int ids[], float xs[], float ys[]) {
  handleTouches(engine::TouchPhase::Moved, num, ids, xs, ys);
}

void CCEGLView::handleTouchesEnd(int num, int ids[], float xs[], float ys[]) {
  handleTouches(engine::TouchPhase::Ended, num, ids, xs, ys);
}

void CCEGLView::handleTouchesCancel(int num, int ids[], float xs[], float ys[]) {
  handleTouches(engine::TouchPhase::Cancelled, num, ids, xs, ys);
}

void CCEGLView::reset() {
  // These values repeat the member initialisers in the header and have to change together with
  // them.
  m_obScreenSize = CCSize(640, 960);
  m_obDesignResolutionSize = CCSize(320, 480);
  m_eResolutionPolicy = kResolutionShowAll;
  m_scissorRect = CCRectZero;
  applyResolutionPolicy();
}
