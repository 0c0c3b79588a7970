// @file Decoded pictures: loading through the search order, premultiplied PNG alpha, saving as PNG.
#include "engine/render/CCImage.h"

#include "engine/base/CCLog.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ResourceFile.h"

namespace {

// Scales a colour by alpha / 255 with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
// Alpha 255 returns the colour unchanged and alpha 0 gives 0.
unsigned char multiply(unsigned int colour, unsigned int alpha) {
  return static_cast<unsigned char>((colour * alpha + 127) / 255);
}

// Undoes multiply() as far as 8 bits allow: 100 at alpha 128 gives (25500 + 64) / 128 = 199, not
// the 200 it came from. At alpha 0 the colour is lost, so 0 is returned. A colour above its alpha
// would exceed 255 and is capped.
unsigned char divide(unsigned int colour, unsigned int alpha) {
  if (alpha == 0) return 0;
  unsigned int value = (colour * 255 + alpha / 2) / alpha;
  return static_cast<unsigned char>(value > 255 ? 255 : value);
}

}  // namespace

bool CCImage::initWithImageFile(const char* path, EImageFormat /*format*/) {
  const std::string name = path ? path : "";
  std::string bytes;
  std::string fullPath;
  if (!engine::ResourceFile::read(name, bytes, fullPath)) {
    CCLogError("CCImage: cannot read the image file \"%s\"", name.c_str());
    return false;
  }
  return decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), fullPath);
}

bool CCImage::initWithImageData(void* data, int dataLength, EImageFormat format, int width, int height,
                                int bitsPerComponent) {
  if (!data || dataLength <= 0) {
    CCLogError("CCImage: no image data");
    return false;
  }
  // Width, height and bits matter only for raw pixels, which count as straight alpha on this path
  // and are stored without being premultiplied.
  if (format == kFmtRawData) return initWithRawData(data, dataLength, width, height, bitsPerComponent, false);
  return decode(static_cast<const unsigned char*>(data), static_cast<size_t>(dataLength), "image data");
}

bool CCImage::initWithRawData(void* data, int dataLength, int width, int height, int bitsPerComponent,
                              bool premultiplied) {
  // Negative sizes count as 0 and are refused below. The product is taken in size_t, as it could
  // overflow an int. A 2 x 2 picture needs 16 bytes, and any bytes beyond that are ignored.
  const size_t needed = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0) * 4;
  if (!data || bitsPerComponent != 8 || needed == 0 || needed > engine::ImageCodec::kMaxPixels * 4 ||
      dataLength < 0 || static_cast<size_t>(dataLength) < needed) {
    CCLogError("CCImage: raw data of %d bytes does not hold %d x %d RGBA8888 pixels", dataLength, width, height);
    return false;
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Copies the pixels, so the caller keeps its buffer. No member changes before all checks have
  // passed.
  m_pixels.assign(bytes, bytes + needed);
  m_width = width;
  m_height = height;
  m_hasAlpha = true;
  m_premultiplied = premultiplied;
  return true;
}

bool CCImage::saveToFile(const char* path, bool toRGB) {
  const std::string target = path ? path : "";
  if (m_pixels.empty() || target.empty()) {
    CCLogError("CCImage: nothing to save to \"%s\"", target.c_str());
    return false;
  }
  const bool withAlpha = m_hasAlpha && !toRGB;
  // Colours are divided only when alpha is written with them. An RGB file gets the stored colours,
  // so a premultiplied picture looks as if laid over black.
  const std::vector<unsigned char> pixels = m_premultiplied && withAlpha ? straightAlphaPixels() : m_pixels;
  std::string error;
  if (engine::ImageCodec::writePNG(target, pixels.data(), m_width, m_height, withAlpha, error)) return true;
  if (!error.empty()) CCLogError("CCImage: cannot save \"%s\": %s", target.c_str(), error.c_str());
  return false;
}

bool CCImage::decode(const unsigned char* data, size_t length, const std::string& origin) {
  using engine::ImageCodec;
  engine::DecodedImage decoded;
  std::string error;
  bool decodedOk = false;
  switch (ImageCodec::detect(data, length)) {
    case ImageCodec::Kind::Png:
      decodedOk = ImageCodec::decodePNG(data, length, decoded, error);
      break;
    case ImageCodec::Kind::Jpeg:
      decodedOk = ImageCodec::decodeJPEG(data, length, decoded, error);
      break;
    case ImageCodec::Kind::Unknown:
      error = "neither PNG nor JPEG";
      break;
  }
  if (!decodedOk) {
    CCLogError("CCImage: cannot decode %s: %s", origin.c_str(), error.c_str());
    return false;
  }
  // The previous picture is replaced only after decoding has succeeded.
  m_pixels = std::move(decoded.rgba);
  m_width = decoded.width;
  m_height = decoded.height;
  m_hasAlpha = decoded.hasAlpha;
  // Decoded colours start as straight. premultiply() sets the flag, so it must run once per
  // decode: a second pass would darken the colours again.
  m_premultiplied = false;
  if (m_hasAlpha) premultiply();
  return true;
}

void CCImage::premultiply() {
  for (size_t i = 0; i + 3 < m_pixels.size(); i += 4) {
    const unsigned int alpha = m_pixels[i + 3];
    for (size_t c = 0; c < 3; ++c) m_pixels[i + c] = multiply(m_pixels[i + c], alpha);
  }
  m_premultiplied = true;
}

// Files keep straight alpha: the colours are divided back out before writing.
std::vector<unsigned char> CCImage::straightAlphaPixels() const {
  // Works on a copy, so saving does not alter the picture in memory.
  std::vector<unsigned char> pixels = m_pixels;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned int alpha = pixels[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels[i + c] = divide(pixels[i + c], alpha);
  }
  return pixels;
}
