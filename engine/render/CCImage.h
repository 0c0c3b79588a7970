// @file Decoded pictures: PNG and JPEG files or data, or raw RGBA pixels, kept as RGBA8888.
#pragma once

#include <string>
#include <vector>

#include "engine/base/CCObject.h"

class CCImage : public CCObject {
 public:
  enum EImageFormat { kFmtJpg = 0, kFmtPng, kFmtTiff, kFmtWebp, kFmtRawData, kFmtUnKnown };

  CCImage() = default;

  // Reads the file found through the resource search order. PNG and JPEG are told apart by
  // their signatures, whatever the format argument says. False with one logged error for a
  // missing or corrupt file.
  bool initWithImageFile(const char* path, EImageFormat format = kFmtPng);
  // Encoded PNG or JPEG data; with kFmtRawData, RGBA8888 pixels of width × height.
  bool initWithImageData(void* data, int dataLength, EImageFormat format = kFmtUnKnown, int width = 0,
                         int height = 0, int bitsPerComponent = 8);
  // RGBA8888 pixels, rows from the top down; `premultiplied` says whether the colours already
  // carry their alpha.
  bool initWithRawData(void* data, int dataLength, int width, int height, int bitsPerComponent = 8,
                       bool premultiplied = false);

  // RGBA8888 pixels, rows from the top down; null before a successful init.
  unsigned char* getData() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  const unsigned char* getData() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  int getDataLen() const { return static_cast<int>(m_pixels.size()); }
  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  int getBitsPerComponent() const { return 8; }
  // Whether the picture carries transparency; JPEGs never do.
  bool hasAlpha() const { return m_hasAlpha; }
  // PNGs with transparency are premultiplied when loaded, as the engine draws them.
  bool isPremultipliedAlpha() const { return m_premultiplied; }

  // Writes a PNG: RGB when `toRGB` or the picture has no alpha, else RGBA with straight alpha.
  // False with one logged error when the picture is empty or the file cannot be written.
  bool saveToFile(const char* path, bool toRGB = true);

 private:
  bool decode(const unsigned char* data, size_t length, const std::string& origin);
  void premultiply();
  std::vector<unsigned char> straightAlphaPixels() const;

  std::vector<unsigned char> m_pixels;
  int m_width { 0 };
  int m_height { 0 };
  bool m_hasAlpha { false };
  bool m_premultiplied { false };
};
