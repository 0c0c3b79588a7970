// @file 2-D textures: pixel data uploaded to GL when a context is there, sizes known either way.
#pragma once

#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/base/ccTypes.h"

class CCImage;

enum CCTexture2DPixelFormat {
  kCCTexture2DPixelFormat_RGBA8888,
  kCCTexture2DPixelFormat_RGB888,
  kCCTexture2DPixelFormat_RGB565,
  kCCTexture2DPixelFormat_A8,
  kCCTexture2DPixelFormat_I8,
  kCCTexture2DPixelFormat_AI88,
  kCCTexture2DPixelFormat_RGBA4444,
  kCCTexture2DPixelFormat_RGB5A1,
  kCCTexture2DPixelFormat_PVRTC4,
  kCCTexture2DPixelFormat_PVRTC2,
  kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

// GL filter and wrap modes (GL_LINEAR, GL_CLAMP_TO_EDGE, ...).
struct ccTexParams {
  GLuint minFilter;
  GLuint magFilter;
  GLuint wrapS;
  GLuint wrapT;
};

// A texture keeps what it was made from (its file, or a copy of its pixels) so that it can be
// uploaded again after the GL context was lost. Without GL its name stays 0.
class CCTexture2D : public CCObject {
 public:
  CCTexture2D();
  ~CCTexture2D() override;

  // RGBA8888 for pictures with transparency, RGB888 for opaque ones. Keeps a copy of the
  // pixels (not the image, which may live on the caller's stack) to upload again later.
  bool initWithImage(CCImage* image);
  // Pixels of the given format, pixelsWide × pixelsHigh, rows from the top down; contentSize
  // is the used part in pixels. The data is copied. Compressed formats are refused.
  bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                    unsigned int pixelsHigh, const CCSize& contentSize);

  // The GL texture name; 0 without GL.
  GLuint getName() const;
  unsigned int getPixelsWide() const { return m_pixelsWide; }
  unsigned int getPixelsHigh() const { return m_pixelsHigh; }
  CCTexture2DPixelFormat getPixelFormat() const { return m_pixelFormat; }
  // In points: the size in pixels divided by the content scale factor.
  CCSize getContentSize() const;
  const CCSize& getContentSizeInPixels() const { return m_contentSizeInPixels; }
  GLfloat getMaxS() const { return m_maxS; }
  void setMaxS(GLfloat maxS) { m_maxS = maxS; }
  GLfloat getMaxT() const { return m_maxT; }
  void setMaxT(GLfloat maxT) { m_maxT = maxT; }
  bool hasPremultipliedAlpha() const { return m_premultipliedAlpha; }
  bool hasMipmaps() const { return false; }

  // Kept and applied again at every upload.
  void setTexParameters(const ccTexParams& parameters);
  void setTexParameters(ccTexParams* parameters) {
    if (parameters) setTexParameters(*parameters);
  }
  const ccTexParams& getTexParameters() const { return m_texParams; }
  // Linear filtering (the default).
  void setAntiAliasTexParameters();
  // Nearest-pixel filtering.
  void setAliasTexParameters();

  unsigned int bitsPerPixelForFormat() const { return bitsPerPixelForFormat(m_pixelFormat); }
  static unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);

  // Drops the GL texture (deleting it when it belongs to the current context); the texture
  // keeps its sizes and what it was made from.
  void releaseGLTexture();
  // Uploads again from the file or the pixels the texture was made from.
  bool reloadGLTexture();
  // Names the file that reloadGLTexture decodes again, instead of keeping the pixels.
  void setReloadFile(const std::string& fullPath);
  // Uploads every live texture again: after a context was lost and a new one made.
  static void reloadAllGLTextures();

  // A 2 × 2 magenta texture shown in place of a missing image; never released.
  static CCTexture2D* placeholder();

 private:
  bool upload(const void* pixels);
  void applyTexParameters();
  void dropKeptSource();

  GLuint m_name { 0 };
  unsigned int m_nameGeneration { 0 };
  unsigned int m_pixelsWide { 0 };
  unsigned int m_pixelsHigh { 0 };
  CCTexture2DPixelFormat m_pixelFormat { kCCTexture2DPixelFormat_Default };
  CCSize m_contentSizeInPixels;
  GLfloat m_maxS { 0 };
  GLfloat m_maxT { 0 };
  bool m_premultipliedAlpha { false };
  ccTexParams m_texParams;

  // What the texture is uploaded from again: the file when there is one, else the pixels.
  std::string m_reloadFile;
  std::vector<unsigned char> m_keptData;
};
