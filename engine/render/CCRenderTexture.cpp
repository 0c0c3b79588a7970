// @file A texture that nodes are drawn into, shown through its own sprite.
#include "engine/render/CCRenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCImage.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ccGLStateCache.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/ccVertexTypes.h"

namespace {

// Passed with both signs as the depth limits of the projection in begin(); what lies further away
// on either side is clipped.
constexpr float kDepthRange = 1024;

// Transparent pixels to start the texture with: RGBA8888 goes through an image so that the
// texture knows its colours are premultiplied, as whatever is drawn into it will be.
CCTexture2D* newBlankTexture(unsigned int pixelsWide, unsigned int pixelsHigh, CCTexture2DPixelFormat format) {
  // Four zero bytes for each pixel, so 64 x 32 pixels take 8192 bytes. The product is computed in
  // size_t.
  std::vector<unsigned char> zeros(static_cast<size_t>(pixelsWide) * pixelsHigh * 4, 0);
  auto* texture = new CCTexture2D();
  bool made = false;
  if (format == kCCTexture2DPixelFormat_RGBA8888) {
    auto* image = new CCImage();
    made = image->initWithRawData(zeros.data(), static_cast<int>(zeros.size()), static_cast<int>(pixelsWide),
                                  static_cast<int>(pixelsHigh), 8, true) &&
           texture->initWithImage(image);
    // Gives up this function's own reference to the image, whether or not the texture was made.
    image->release();
  } else {
    made = texture->initWithData(zeros.data(), format, pixelsWide, pixelsHigh,
                                 CCSize(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)));
  }
  // The caller receives the reference from new and has to release it.
  if (made) return texture;
  texture->release();
  return nullptr;
}

}  // namespace

CCRenderTexture::~CCRenderTexture() {
  // The frame buffer goes before the texture that is attached to it.
  releaseFramebuffer();
  CC_SAFE_RELEASE(m_pSprite);
  CC_SAFE_RELEASE(m_pTexture);
}

CCRenderTexture* CCRenderTexture::create(int width, int height) {
  return create(width, height, kCCTexture2DPixelFormat_RGBA8888);
}

CCRenderTexture* CCRenderTexture::create(int width, int height, CCTexture2DPixelFormat format) {
  return engine::createAutoreleased<CCRenderTexture>(
      [&](CCRenderTexture* texture) { return texture->initWithWidthAndHeight(width, height, format); });
}

bool CCRenderTexture::initWithWidthAndHeight(int width, int height, CCTexture2DPixelFormat format) {
  if (!CCNode::init()) return false;
  const float scale = engine::ContentScale::get();
  // Points become whole pixels by cutting off the fraction: 101 points at scale 0.5 give 50
  // pixels. One point at that scale gives 0, which the check below refuses although the width is
  // positive.
  const auto pixelsWide = static_cast<unsigned int>(width * scale);
  const auto pixelsHigh = static_cast<unsigned int>(height * scale);
  if (width <= 0 || height <= 0 || pixelsWide == 0 || pixelsHigh == 0) {
    CCLogError("CCRenderTexture: cannot draw into %d x %d points", width, height);
    return false;
  }
  CCTexture2D* texture = newBlankTexture(pixelsWide, pixelsHigh, format);
  if (!texture) return false;
  CC_SAFE_RELEASE(m_pTexture);
  // Takes over the reference from newBlankTexture(), hence no retain. The old texture was released
  // only once the new one existed, so a failure above keeps it.
  m_pTexture = texture;
  m_ePixelFormat = format;
  // What is drawn into it is premultiplied, whatever the format.
  CCSprite* sprite = CCSprite::createWithTexture(m_pTexture);
  // GL puts the bottom row of a drawn picture first, while loaded textures have their top row
  // first. Without the flip the sprite would show the drawing upside down.
  sprite->setFlipY(true);
  sprite->setBlendFunc(engine::kBlendAlphaPremultiplied);
  setSprite(sprite);
  // The result is not checked: without a GL context the node is still valid, and begin() and
  // readPixels() try again.
  ensureFramebuffer();
  return true;
}

void CCRenderTexture::setSprite(CCSprite* sprite) {
  if (sprite == m_pSprite) return;
  // Retaining first keeps the new sprite alive even if the old one held the last other reference
  // to it. Null is accepted and leaves the node without a sprite.
  CC_SAFE_RETAIN(sprite);
  CC_SAFE_RELEASE(m_pSprite);
  m_pSprite = sprite;
}

// Builds the frame buffer on first need and again after the context has changed; otherwise it
// returns at once. On false there is nothing to draw into, and callers must leave GL's current
// target alone.
bool CCRenderTexture::ensureFramebuffer() {
  if (!engine::GLContext::isAvailable() || !m_pTexture) return false;
  if (m_framebuffer && m_framebufferGeneration == engine::GLContext::generation()) return true;
  // Names of a lost context are not deleted in the new one.
  m_framebuffer = m_depthStencil = 0;
  // A texture without a GL name is asked to load itself again; if that fails too, there is nothing
  // to attach.
  const GLuint texture = m_pTexture->getName() ? m_pTexture->getName()
                                               : (m_pTexture->reloadGLTexture() ? m_pTexture->getName() : 0);
  if (!texture) return false;

  // Whatever target is bound now is bound again below on success and failure alike, so callers may
  // be in the middle of drawing elsewhere.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glGenRenderbuffers(1, &m_depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
  // One buffer serves as both depth and stencil and is attached twice below. Its size is taken
  // from the texture because OpenGL ES 2 wants all attachments of a frame buffer to be equally
  // large.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, static_cast<GLsizei>(m_pTexture->getPixelsWide()),
                        static_cast<GLsizei>(m_pTexture->getPixelsHigh()));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without packed depth and stencil the texture still takes colours; clipping inside it does not mask.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(1, &m_depthStencil);
    m_depthStencil = 0;
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  // Checked a second time, since the fallback above may have left colour as the only attachment.
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) {
    CCLogError("CCRenderTexture: the GL frame buffer of a %u x %u texture is incomplete",
               m_pTexture->getPixelsWide(), m_pTexture->getPixelsHigh());
    glDeleteFramebuffers(1, &m_framebuffer);
    // Back to 0, so the next call starts afresh instead of taking the broken frame buffer for a
    // finished one. The depth buffer was already deleted in the fallback.
    m_framebuffer = 0;
    return false;
  }
  m_framebufferGeneration = engine::GLContext::generation();
  return true;
}

void CCRenderTexture::releaseFramebuffer() {
  // Names from an earlier context are only forgotten: in the current one the same numbers could
  // belong to other objects.
  const bool ours = engine::GLContext::isAvailable() && m_framebufferGeneration == engine::GLContext::generation();
  if (ours && m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
  if (ours && m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
  m_framebuffer = m_depthStencil = 0;
}

void CCRenderTexture::begin() {
  if (m_began || !m_pTexture) {
    CCLogError(m_pTexture ? "CCRenderTexture: begin() again before end()" : "CCRenderTexture: begin() without a texture");
    return;
  }
  // From here on end() must follow, even if no frame buffer can be had: both matrix stacks are
  // pushed before that is known, and end() pops both.
  m_began = true;
  using engine::MatrixMode;
  using engine::MatrixStack;
  MatrixStack::setMode(MatrixMode::Projection);
  MatrixStack::push();
  const CCSize size = m_pTexture->getContentSize();
  // Drawing coordinates run from 0 to the texture's content size, with the origin at the bottom
  // left. The viewport set below uses the pixel size instead, so the two may differ by the content
  // scale.
  MatrixStack::load(engine::Mat4::orthographic(0, size.width, 0, size.height, -kDepthRange, kDepthRange));
  // Model-view is selected last and stays selected, so the transforms of the nodes drawn next go
  // onto that stack.
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::push();
  MatrixStack::loadIdentity();
  if (!ensureFramebuffer()) return;
  // Saved for end(). ensureFramebuffer() has already put back the binding it found, so this is the
  // outer target and not the texture's own.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFramebuffer);
  glGetIntegerv(GL_VIEWPORT, m_oldViewport);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(m_pTexture->getPixelsWide()), static_cast<GLsizei>(m_pTexture->getPixelsHigh()));
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  // Without a frame buffer of its own, the clear would wipe the target that is bound outside.
  if (!engine::GLContext::isAvailable() || !m_framebuffer) return;
  GLfloat oldColour[4] {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColour);
  // A scissor box of the screen must not limit the clear of the texture.
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glClearColor(r, g, b, a);
  glClearStencil(0);
  // glClear obeys the stencil mask, so a narrower mask left by earlier clipping would keep old
  // bits in the texture's stencil.
  glStencilMask(0xff);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glClearColor(oldColour[0], oldColour[1], oldColour[2], oldColour[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

void CCRenderTexture::end() {
  if (!m_began) {
    CCLogError("CCRenderTexture: end() without begin()");
    return;
  }
  m_began = false;
  // Undoes the GL part of begin(). Without a frame buffer nothing was saved, and only the matrices
  // are put back.
  if (engine::GLContext::isAvailable() && m_framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFramebuffer));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
  }
  using engine::MatrixMode;
  using engine::MatrixStack;
  MatrixStack::setMode(MatrixMode::Projection);
  MatrixStack::pop();
  // Popped second so that model-view is again the selected stack afterwards.
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::pop();
}

// Use it outside a begin() and end() pair: the end() in here would close the outer one and restore
// its target too early.
void CCRenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

std::vector<unsigned char> CCRenderTexture::readPixels() {
  const int width = static_cast<int>(m_pTexture->getPixelsWide());
  const int height = static_cast<int>(m_pTexture->getPixelsHigh());
  // Without a frame buffer the result is transparent black at full size, so callers can index it
  // like a real picture. The texture itself must exist; newCCImage() checks that first.
  if (!ensureFramebuffer()) return std::vector<unsigned char>(static_cast<size_t>(width) * height * 4, 0);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  std::vector<unsigned char> pixels = engine::GLContext::readPixels(0, 0, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return pixels;
}

// The caller owns the returned image and must release it. With flipImage true the rows stay as
// readPixels() gives them, top row first.
CCImage* CCRenderTexture::newCCImage(bool flipImage) {
  if (!m_pTexture) return nullptr;
  std::vector<unsigned char> pixels = readPixels();
  const int width = static_cast<int>(m_pTexture->getPixelsWide());
  const int height = static_cast<int>(m_pTexture->getPixelsHigh());
  if (!flipImage) {
    // Back to GL's order: the bottom row first.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> row(rowBytes);
    // Swaps rows from both ends towards the middle. With 5 rows it swaps 0 with 4 and 1 with 3,
    // and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
      unsigned char* a = &pixels[static_cast<size_t>(top) * rowBytes];
      unsigned char* b = &pixels[static_cast<size_t>(bottom) * rowBytes];
      std::memcpy(row.data(), a, rowBytes);
      std::memcpy(a, b, rowBytes);
      std::memcpy(b, row.data(), rowBytes);
    }
  }
  auto* image = new CCImage();
  // Marked as premultiplied, which is what makes CCImage::saveToFile() divide the alpha back out.
  if (!image->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), width, height, 8, true)) {
    image->release();
    return nullptr;
  }
  return image;
}

bool CCRenderTexture::saveToFile(const char* fileName) {
  if (!fileName || !*fileName) {
    CCLogError("CCRenderTexture: saveToFile needs a file name");
    return false;
  }
  // PNG rows run from the top down, hence true here. The false passed to the image's saveToFile()
  // below keeps the alpha channel.
  CCImage* image = newCCImage(true);
  if (!image) return false;
  const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + fileName;
  const bool saved = image->saveToFile(path.c_str(), false);
  image->release();
  return saved;
}

void CCRenderTexture::visit() {
  if (!m_bVisible) return;
  engine::Renderer* renderer = engine::Renderer::current();
  if (renderer) renderer->pushMatrix();
  // The sprite is held in a member and visited from here, so this node's transform has to be
  // applied before it. The matrix is pushed and popped around both, which keeps the transform from
  // reaching nodes visited later.
  transform();
  if (m_pSprite) m_pSprite->visit();
  draw();
  if (renderer) renderer->popMatrix();
}
