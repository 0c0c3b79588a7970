// @file A texture that keeps a writable copy of its pixels.
#include "Classes/core/shader/MutableTexture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "Classes/core/shader/GaussianFilter.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/render/GLContext.h"
#include "engine/render/ccGLStateCache.h"
#include "engine/scene/CCSprite.h"

// Pairs a GL texture with a byte buffer in main memory and a retained reference to the image both
// came from. Data flows one way: blur and restore read the image, overwrite the buffer and end in
// apply, which uploads it. setTexData changes only the buffer, so its caller has to call apply
// afterwards. Because blur starts from the image and not from the buffer, repeated blurs do not
// add up.
MutableTexture2D::~MutableTexture2D() { CC_SAFE_RELEASE_NULL(m_image); }

MutableTexture2D* MutableTexture2D::createWithImage(CCImage* image) {
  auto* texture = new MutableTexture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  texture->autorelease();
  return texture;
}

bool MutableTexture2D::initWithImage(CCImage* image) {
  // The format is tested after the base class has made the texture, because it describes that
  // texture. On failure the emptied buffer makes hasBuffer false, which turns apply, restore and
  // blur into no-ops.
  if (!image || !CCTexture2D::initWithImage(image) || getPixelFormat() != kCCTexture2DPixelFormat_RGBA8888) {
    m_pixels.clear();
    return false;
  }
  // Four bytes a pixel: the buffer holds exactly the image's pixels.
  m_pixels.assign(static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight()) * 4, 0);
  // Retaining before releasing keeps the image alive when the same one is passed in again.
  image->retain();
  CC_SAFE_RELEASE(m_image);
  m_image = image;
  return true;
}

bool MutableTexture2D::hasBuffer() const {
  return !m_pixels.empty() && getPixelFormat() == kCCTexture2DPixelFormat_RGBA8888;
}

// The source needs at least m_pixels.size() bytes, for example 8192 for a 64 × 32 image.
void MutableTexture2D::setTexData(const unsigned char* buffer) {
  if (buffer && !m_pixels.empty()) std::memcpy(m_pixels.data(), buffer, m_pixels.size());
}

void MutableTexture2D::apply() {
  if (!hasBuffer() || !engine::GLContext::isAvailable()) return;
  const size_t needed = static_cast<size_t>(getPixelsWide()) * getPixelsHigh() * 4;
  // The buffer is sized from the image but the upload from the texture. A 100 × 60 image gives
  // 24000 bytes; a 128 × 64 texture would make GL read 32768, past the end.
  if (needed > m_pixels.size()) {
    engine::errorLine("MutableTexture2D: the texture is larger than its pixel buffer; not uploaded");
    return;
  }
  ccGLBindTexture2D(getName());
  // Rows of 4-byte pixels are multiples of 4, so GL expects no padding between them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(getPixelsWide()), static_cast<GLsizei>(getPixelsHigh()),
               0, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
  ccGLBindTexture2D(0);
}

void MutableTexture2D::restore() {
  if (!hasBuffer() || !m_image || !m_image->getData()) return;
  // When the image holds fewer bytes than the buffer, the rest of the buffer keeps its old
  // contents.
  const size_t bytes = std::min(m_pixels.size(), static_cast<size_t>(m_image->getDataLen()));
  std::memcpy(m_pixels.data(), m_image->getData(), bytes);
  apply();
}

void MutableTexture2D::blur(int radius) {
  if (!hasBuffer() || !m_image || !m_image->getData()) return;
  GaussianFilter(m_image->getData(), m_pixels.data(), getPixelFormat(), m_image->getWidth(), m_image->getHeight(),
                 radius);
  apply();
}

CCRenderTexture* MutableTexture2D::createRenderTexture(CCTexture2D* texture) {
  if (!texture) return nullptr;
  const CCSize size = texture->getContentSize();
  CCRenderTexture* target = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!target) return nullptr;
  CCSprite* sprite = CCSprite::createWithTexture(texture);
  // With the default centre anchor, only the sprite's upper right quarter would land inside the
  // target.
  sprite->setAnchorPoint(CCPoint(0, 0));
  sprite->setPosition(CCPoint(0, 0));
  target->begin();
  sprite->visit();
  target->end();
  if (target->getSprite() && target->getSprite()->getTexture()) {
    target->getSprite()->getTexture()->setAntiAliasTexParameters();
  }
  return target;
}
