// @file The renderer that draws the scene graph with OpenGL ES 2 into the current GL context.
#pragma once

#include "engine/base/ccTypes.h"
#include "engine/render/StencilClipping.h"
#include "engine/scene/Renderer.h"

class CCDrawNode;
class CCGLProgram;
class CCLayerColor;
class CCProgressTimer;
class CCSprite;
class CCTexture2D;

namespace engine {

// Attached by whoever made the GL context (the host or a test), never by game code. Each
// frame starts with the GL view's viewport, an orthographic projection of the design size
// (the show-all letter-box stays the clear colour) and cleared buffers; each node's
// transform goes onto the model-view stack, and each node kind draws its own picture:
// sprites and TTF labels (their texture and quad), colour and gradient layers, progress
// timers, draw-node shapes. Particle systems show nothing. Clipping nodes mask through the
// stencil buffer (alpha threshold through the alpha-test program, inverted or not); scissor
// boxes come from the GL view.
//
// Every call does nothing while no GL context is current. Textures and default shader
// programs made before the context (or under an older one) are uploaded and built again the
// first time they are needed.
class GLRenderer : public Renderer {
 public:
  GLRenderer() = default;
  // Detaches itself when it is still the attached renderer.
  ~GLRenderer() override;
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // Makes this the renderer the scene graph draws through, or stops it.
  void attach();
  void detach();

  // The colour the frame is cleared to (opaque black by default).
  void setClearColor(const ccColor4F& colour) { m_clearColour = colour; }

  void beginFrame() override;
  void endFrame() override;
  void pushMatrix() override;
  void popMatrix() override;
  void applyTransform(const CCAffineTransform& nodeToParent, float vertexZ) override;
  void setViewport(const CCRect& pixels) override;
  void setScissor(const CCRect& pixels) override;
  bool isScissorEnabled() const override;
  CCRect getScissorBox() const override;
  void drawNode(CCNode* node) override;
  bool beginStencil(CCClippingNode* node) override;
  void beginStencilledContent(CCClippingNode* node) override;
  void endStencil(CCClippingNode* node) override;

 private:
  // Builds the default programs again when the context is not the one they were built for.
  void prepareContext();
  void drawSprite(CCSprite* sprite);
  void drawLayerColor(CCLayerColor* layer);
  void drawProgressTimer(CCProgressTimer* timer);
  void drawShapes(CCDrawNode* node);
  // The node's own program, or the default under the key.
  static CCGLProgram* programFor(CCNode* node, const char* defaultKey);
  // The sprites' program, or the alpha-test one while a stencil with a threshold is drawn.
  CCGLProgram* textureProgramFor(CCNode* node);
  // The texture's name in the current context, uploading it first when it has none.
  static GLuint textureName(CCTexture2D* texture);

  StencilClipping m_stencil;
  unsigned int m_contextGeneration { 0 };
  ccColor4F m_clearColour { 0, 0, 0, 1 };
};

}  // namespace engine
