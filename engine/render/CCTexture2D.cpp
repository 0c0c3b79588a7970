// @file 2-D textures: conversion from images, upload, parameters, and reloading after a lost context.
#include "engine/render/CCTexture2D.h"

#include <GLES2/gl2.h>

#include <mutex>
#include <set>

#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GLContext.h"
#include "engine/render/ccGLStateCache.h"

namespace {

// Turns images or raw pixels into GL textures and rebuilds them for a new context. Both init
// methods store a tightly packed copy of the pixels with sizes and format, then call upload(),
// which makes a GL name and stamps it with the context generation. That stamp decides later
// whether the name may still be bound, deleted or handed out. Without a context upload() succeeds
// with no name, and reloadGLTexture() can make one later from the kept pixels or the reload file.
// The constructor and destructor maintain the set of live textures that reloadAllGLTextures()
// walks.
constexpr unsigned int kMaxSide = 16384;

// Every texture alive, so that all can be uploaded again after a lost context.
struct LiveTextures {
  // Guards the set only, not the state of the textures in it.
  std::mutex mutex;
  std::set<CCTexture2D*> textures;
};

LiveTextures& liveTextures() {
  // Allocated once and never deleted, so a texture destroyed during static destruction at exit
  // still finds the mutex and the set.
  static auto* s_live = new LiveTextures();
  return *s_live;
}

bool sameContext(unsigned int generation) {
  // A name stamped with generation 1 stops matching once a second context raises the counter to 2,
  // even though GL is available again.
  return engine::GLContext::isAvailable() && generation == engine::GLContext::generation();
}

// The image's pixels in the format its texture uses: RGBA8888 when it has transparency,
// RGB888 otherwise.
CCTexture2DPixelFormat formatForImage(const CCImage& image) {
  return image.hasAlpha() ? kCCTexture2DPixelFormat_RGBA8888 : kCCTexture2DPixelFormat_RGB888;
}

std::vector<unsigned char> pixelsForImage(const CCImage& image) {
  const unsigned char* rgba = image.getData();
  const size_t count = static_cast<size_t>(image.getWidth()) * static_cast<size_t>(image.getHeight());
  if (image.hasAlpha()) return std::vector<unsigned char>(rgba, rgba + count * 4);
  // Drops every fourth byte: an opaque 2 x 2 image goes from 16 bytes to 12, without bytes 3, 7,
  // 11 and 15.
  std::vector<unsigned char> rgb(count * 3);
  for (size_t i = 0; i < count; ++i) {
    rgb[i * 3] = rgba[i * 4];
    rgb[i * 3 + 1] = rgba[i * 4 + 1];
    rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  return rgb;
}

struct GLFormat {
  GLenum format;
  GLenum type;
};

// Returns false for the PVRTC formats and leaves out untouched; initWithData() relies on this to
// refuse compressed data.
bool glFormatFor(CCTexture2DPixelFormat pixelFormat, GLFormat& out) {
  switch (pixelFormat) {
    case kCCTexture2DPixelFormat_RGBA8888: out = {GL_RGBA, GL_UNSIGNED_BYTE}; return true;
    case kCCTexture2DPixelFormat_RGB888: out = {GL_RGB, GL_UNSIGNED_BYTE}; return true;
    case kCCTexture2DPixelFormat_RGB565: out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; return true;
    case kCCTexture2DPixelFormat_A8: out = {GL_ALPHA, GL_UNSIGNED_BYTE}; return true;
    case kCCTexture2DPixelFormat_I8: out = {GL_LUMINANCE, GL_UNSIGNED_BYTE}; return true;
    case kCCTexture2DPixelFormat_AI88: out = {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}; return true;
    case kCCTexture2DPixelFormat_RGBA4444: out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}; return true;
    case kCCTexture2DPixelFormat_RGB5A1: out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1}; return true;
    default: return false;
  }
}

// GL rounds the start of each row up to this alignment, so it has to divide the length of the
// packed rows. Three RGB888 pixels take 9 bytes and give 1; with GL's default of 4, each row would
// be read as 12 bytes and the picture would skew.
GLint unpackAlignment(size_t bytesPerRow) {
  if (bytesPerRow % 8 == 0) return 8;
  if (bytesPerRow % 4 == 0) return 4;
  if (bytesPerRow % 2 == 0) return 2;
  return 1;
}

}  // namespace

// GL's own default minifying filter expects mipmaps, and a texture without them samples as black.
// Clamping is what OpenGL ES 2 requires for sides that are not powers of two.
CCTexture2D::CCTexture2D() : m_texParams {GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE} {
  LiveTextures& live = liveTextures();
  std::lock_guard<std::mutex> lock(live.mutex);
  live.textures.insert(this);
}

CCTexture2D::~CCTexture2D() {
  {
    LiveTextures& live = liveTextures();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.textures.erase(this);
  }
  releaseGLTexture();
  dropKeptSource();
}

bool CCTexture2D::initWithImage(CCImage* image) {
  if (!image || !image->getData()) {
    CCLogError("CCTexture2D: no image to make a texture of");
    return false;
  }
  // Comes after the check, so a call without an image leaves the earlier texture and its source as
  // they were.
  dropKeptSource();
  m_keptData = pixelsForImage(*image);
  m_pixelFormat = formatForImage(*image);
  m_pixelsWide = static_cast<unsigned int>(image->getWidth());
  m_pixelsHigh = static_cast<unsigned int>(image->getHeight());
  m_contentSizeInPixels = CCSize(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
  m_maxS = m_maxT = 1.f;
  m_premultipliedAlpha = image->isPremultipliedAlpha();
  // When GL refuses the upload this returns false, but the sizes and kept pixels stay, so a later
  // reloadGLTexture() can try again.
  return upload(m_keptData.data());
}

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize) {
  GLFormat glFormat {};
  if (!data || !glFormatFor(pixelFormat, glFormat) || pixelsWide == 0 || pixelsHigh == 0 || pixelsWide > kMaxSide ||
      pixelsHigh > kMaxSide) {
    CCLogError("CCTexture2D: cannot make a %u x %u texture of pixel format %d", pixelsWide, pixelsHigh,
               static_cast<int>(pixelFormat));
    return false;
  }
  // The caller's data must hold at least this many bytes, with no padding between rows: 4 x 4
  // pixels of RGB565 need 4 * 4 * 16 / 8 = 32.
  const size_t bytes = static_cast<size_t>(pixelsWide) * pixelsHigh * bitsPerPixelForFormat(pixelFormat) / 8;
  const auto* first = static_cast<const unsigned char*>(data);
  // Copied before dropKeptSource() frees the old pixels, so data is still readable even if it
  // points into them.
  std::vector<unsigned char> copy(first, first + bytes);
  dropKeptSource();
  m_keptData = std::move(copy);
  m_pixelFormat = pixelFormat;
  m_pixelsWide = pixelsWide;
  m_pixelsHigh = pixelsHigh;
  m_contentSizeInPixels = contentSize;
  // The used part as a fraction of the width: content 100 pixels wide in a 128-pixel texture gives
  // 0.78125.
  m_maxS = contentSize.width / static_cast<float>(pixelsWide);
  m_maxT = contentSize.height / static_cast<float>(pixelsHigh);
  m_premultipliedAlpha = false;
  return upload(m_keptData.data());
}

GLuint CCTexture2D::getName() const {
  return sameContext(m_nameGeneration) ? m_name : 0;
}

CCSize CCTexture2D::getContentSize() const {
  // Worked out on each call, so a changed scale shows at once: 200 pixels are 100 points at scale
  // 2. ContentScale refuses zero, so the division has a positive divisor.
  const float scale = engine::ContentScale::get();
  return CCSize(m_contentSizeInPixels.width / scale, m_contentSizeInPixels.height / scale);
}

void CCTexture2D::setTexParameters(const ccTexParams& parameters) {
  m_texParams = parameters;
  // Without a usable GL name the values are just stored, and the next upload() applies them.
  applyTexParameters();
}

void CCTexture2D::setAntiAliasTexParameters() {
  m_texParams.minFilter = GL_LINEAR;
  m_texParams.magFilter = GL_LINEAR;
  applyTexParameters();
}

void CCTexture2D::setAliasTexParameters() {
  m_texParams.minFilter = GL_NEAREST;
  m_texParams.magFilter = GL_NEAREST;
  applyTexParameters();
}

unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format) {
  switch (format) {
    case kCCTexture2DPixelFormat_RGBA8888: return 32;
    case kCCTexture2DPixelFormat_RGB888: return 24;
    case kCCTexture2DPixelFormat_RGB565:
    case kCCTexture2DPixelFormat_AI88:
    case kCCTexture2DPixelFormat_RGBA4444:
    case kCCTexture2DPixelFormat_RGB5A1: return 16;
    case kCCTexture2DPixelFormat_A8:
    case kCCTexture2DPixelFormat_I8: return 8;
    // Less than a byte per pixel, which is why callers multiply by the pixel count before dividing
    // by 8; 4 / 8 alone would be 0 in integers.
    case kCCTexture2DPixelFormat_PVRTC4: return 4;
    case kCCTexture2DPixelFormat_PVRTC2: return 2;
  }
  return 0;
}

// A name of an older context is only forgotten: that context is gone, and the number may
// already stand for another texture of the current one.
void CCTexture2D::releaseGLTexture() {
  if (m_name && sameContext(m_nameGeneration)) ccGLDeleteTexture(m_name);
  m_name = 0;
  m_nameGeneration = 0;
}

bool CCTexture2D::reloadGLTexture() {
  // The old name goes first, so after a failed reload getName() gives 0 and not the earlier
  // picture.
  releaseGLTexture();
  if (!m_reloadFile.empty()) {
    CCImage image;
    if (!image.initWithImageFile(m_reloadFile.c_str())) return false;
    // Sizes, maxS and maxT are not recomputed here, so the file must still match them. A 64 x 64
    // picture saved again as 128 x 128 is refused, and so is an opaque one that gained
    // transparency, since its format changes.
    if (static_cast<unsigned int>(image.getWidth()) != m_pixelsWide ||
        static_cast<unsigned int>(image.getHeight()) != m_pixelsHigh || formatForImage(image) != m_pixelFormat) {
      CCLogError("CCTexture2D: \"%s\" changed since it was loaded; not reloaded", m_reloadFile.c_str());
      return false;
    }
    // The temporary vector lives until the end of this statement, and glTexImage2D has copied the
    // pixels by then.
    return upload(pixelsForImage(image).data());
  }
  if (!m_keptData.empty()) return upload(m_keptData.data());
  return false;
}

void CCTexture2D::setReloadFile(const std::string& fullPath) {
  dropKeptSource();
  m_reloadFile = fullPath;
}

void CCTexture2D::reloadAllGLTextures() {
  std::set<CCTexture2D*> textures;
  {
    LiveTextures& live = liveTextures();
    std::lock_guard<std::mutex> lock(live.mutex);
    // Works on a copy so that the lock is not held while files are decoded; the mutex is not
    // recursive, and making a texture during the walk would deadlock.
    textures = live.textures;
  }
  for (CCTexture2D* texture : textures) texture->reloadGLTexture();
}

CCTexture2D* CCTexture2D::placeholder() {
  static CCTexture2D* s_placeholder = [] {
    const unsigned char magenta[2 * 2 * 4] = {255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255};
    auto* texture = new CCTexture2D();
    texture->initWithData(magenta, kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSize(2, 2));
    // Set after initWithData(), which resets the flag to false.
    texture->m_premultipliedAlpha = true;
    return texture;
  }();
  return s_placeholder;
}

bool CCTexture2D::upload(const void* pixels) {
  releaseGLTexture();
  if (!engine::GLContext::isAvailable()) return true;
  GLFormat glFormat {};
  if (!glFormatFor(m_pixelFormat, glFormat)) return false;
  const size_t bytesPerRow = static_cast<size_t>(m_pixelsWide) * bitsPerPixelForFormat(m_pixelFormat) / 8;
  // Errors left by earlier calls must not be taken for this upload's.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment(bytesPerRow));
  glGenTextures(1, &m_name);
  // Name and generation must both be set before applyTexParameters(), which otherwise returns
  // without doing anything.
  m_nameGeneration = engine::GLContext::generation();
  ccGLBindTexture2D(m_name);
  applyTexParameters();
  // OpenGL ES 2 wants the internal format equal to the pixel format, so the same value is passed
  // twice.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat.format), static_cast<GLsizei>(m_pixelsWide),
               static_cast<GLsizei>(m_pixelsHigh), 0, glFormat.format, glFormat.type, pixels);
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    CCLogError("CCTexture2D: uploading %u x %u pixels failed (GL error 0x%04x)", m_pixelsWide, m_pixelsHigh, error);
    releaseGLTexture();
    return false;
  }
  return true;
}

void CCTexture2D::applyTexParameters() {
  if (!m_name || !sameContext(m_nameGeneration)) return;
  // Parameters belong to the bound texture object, so setting them leaves this texture bound.
  ccGLBindTexture2D(m_name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(m_texParams.minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(m_texParams.magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(m_texParams.wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(m_texParams.wrapT));
}

void CCTexture2D::dropKeptSource() {
  m_keptData.clear();
  // clear() alone keeps the capacity, so this asks for the memory back.
  m_keptData.shrink_to_fit();
  m_reloadFile.clear();
}
