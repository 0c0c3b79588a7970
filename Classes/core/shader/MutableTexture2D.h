// @file A texture that keeps a writable copy of its pixels, which can be blurred, restored from
// the source image and uploaded again.
#pragma once

#include <vector>

#include "engine/render/CCTexture2D.h"

class CCImage;
class CCRenderTexture;

class MutableTexture2D : public CCTexture2D {
 public:
  MutableTexture2D() = default;
  ~MutableTexture2D() override;

  // Autoreleased; null when initWithImage fails.
  static MutableTexture2D* createWithImage(CCImage* image);
  // The texture of the image with a pixel buffer of width × height × 4 bytes; false for
  // an image that does not make a 32-bit RGBA texture.
  bool initWithImage(CCImage* image);

  unsigned char* getTexData() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  // Replaces the buffer's bytes with `buffer` (as many as the buffer holds).
  void setTexData(const unsigned char* buffer);
  CCImage* getOriginalTexData() const { return m_image; }

  // Uploads the buffer as the texture's whole RGBA image.
  void apply();
  // The source image's pixels back into the buffer, then apply().
  void restore();
  // The source image blurred into the buffer, then apply().
  void blur(int radius);

  // A render texture of the texture's size with the texture drawn into it once; autoreleased.
  static CCRenderTexture* createRenderTexture(CCTexture2D* texture);

 private:
  bool hasBuffer() const;

  std::vector<unsigned char> m_pixels;
  CCImage* m_image{ nullptr };
};
