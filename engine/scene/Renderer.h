// @file The drawing back end the scene graph talks to; absent (null) in processes without GL.
#pragma once

#include <atomic>

#include "engine/base/CCGeometry.h"
#include "engine/base/ccTypes.h"

class CCClippingNode;
class CCNode;

namespace engine {

// The director and the nodes call these while they walk the tree; the GL side implements them.
// Without a renderer (Renderer::current() is null) the walk still runs and every visible node
// still gets draw(), but no GL call is made.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // The attached renderer, or null. The caller keeps ownership of what it attaches.
  // Inline: every node's visit asks.
  static Renderer* current() { return s_current.load(std::memory_order_relaxed); }
  static void setCurrent(Renderer* renderer);

  // Around the director's walk of the running scene.
  virtual void beginFrame() {}
  virtual void endFrame() {}

  // Around each visible node's visit, and the node's own transform in between.
  virtual void pushMatrix() {}
  virtual void popMatrix() {}
  virtual void applyTransform(const CCAffineTransform& nodeToParent, float vertexZ) {
    (void)nodeToParent;
    (void)vertexZ;
  }

  // A visible node's own picture, from CCNode::draw(): what is drawn depends on the node's kind.
  virtual void drawNode(CCNode* node) { (void)node; }

  // Around a clipping node's stencil and its content. beginStencil answers whether the node
  // masks; when it does not (no stencil bits left), the content is drawn unmasked and the
  // other two are not called.
  virtual bool beginStencil(CCClippingNode* node) {
    (void)node;
    return false;
  }
  virtual void beginStencilledContent(CCClippingNode* node) { (void)node; }
  virtual void endStencil(CCClippingNode* node) { (void)node; }

  // The GL view's viewport and scissor box, in frame pixels.
  virtual void setViewport(const CCRect& pixels) { (void)pixels; }
  virtual void setScissor(const CCRect& pixels) { (void)pixels; }
  virtual bool isScissorEnabled() const { return false; }
  virtual CCRect getScissorBox() const { return CCRectZero; }
  virtual void swapBuffers() {}

 private:
  static std::atomic<Renderer*> s_current;
};

}  // namespace engine
