// @file A texture that nodes are drawn into between begin() and end(), shown through its own sprite.
#pragma once

#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCNode.h"

class CCImage;
class CCSprite;

// Width and height are in points; the texture has them times the content scale factor in
// pixels, with a depth and stencil buffer so that clipping nodes work inside it. Between
// begin() and end() every draw goes into the texture: the projection covers the texture from
// the origin of the drawing space (a node visited there lands at its position), the model-view
// starts from the identity. The sprite (not a child; drawn by visit) shows the texture the
// right way up, centred on the node's position, with premultiplied blending.
//
// Without a GL context the texture and sprite still exist, begin/end only keep the matrix
// stacks balanced, and read-backs give transparent pixels.
class CCRenderTexture : public CCNode {
 public:
  CCRenderTexture() = default;
  ~CCRenderTexture() override;

  static CCRenderTexture* create(int width, int height);
  static CCRenderTexture* create(int width, int height, CCTexture2DPixelFormat format);
  bool initWithWidthAndHeight(int width, int height, CCTexture2DPixelFormat format);

  void begin();
  // begin(), then the colour cleared to (r, g, b, a) and the depth and stencil cleared.
  void beginWithClear(float r, float g, float b, float a);
  void end();
  // Clears the colour at once (begin, clear, end).
  void clear(float r, float g, float b, float a);

  CCSprite* getSprite() const { return m_pSprite; }
  void setSprite(CCSprite* sprite);

  // A new image (the caller releases it) of the texture's pixels, premultiplied, the top row
  // first when `flipImage` (as it shows), else in GL's bottom-up order. Null for no texture.
  CCImage* newCCImage(bool flipImage = true);
  // Writes the pixels as a PNG (with transparency) under the writable folder; false with one
  // logged error when it cannot.
  bool saveToFile(const char* fileName);

  void visit() override;

 private:
  // The frame buffer of the texture in the current context, made when there is none yet.
  bool ensureFramebuffer();
  void releaseFramebuffer();
  // The texture's pixels, top row first; transparent without GL.
  std::vector<unsigned char> readPixels();

  CCTexture2D* m_pTexture { nullptr };
  CCSprite* m_pSprite { nullptr };
  CCTexture2DPixelFormat m_ePixelFormat { kCCTexture2DPixelFormat_RGBA8888 };
  GLuint m_framebuffer { 0 };
  GLuint m_depthStencil { 0 };
  unsigned int m_framebufferGeneration { 0 };
  GLint m_oldFramebuffer { 0 };
  GLint m_oldViewport[4] {};
  bool m_began { false };
};
