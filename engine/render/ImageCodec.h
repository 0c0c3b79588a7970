// @file PNG and JPEG decoding to RGBA8888 and PNG encoding, for images, textures and screenshots.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels: width × height RGBA8888, rows from the top down, straight (not premultiplied) alpha.
struct DecodedImage {
  int width { 0 };
  int height { 0 };
  // Whether the file carried transparency (an alpha channel or a transparent colour).
  bool hasAlpha { false };
  std::vector<unsigned char> rgba;
};

class ImageCodec {
 public:
  enum class Kind { Unknown, Png, Jpeg };

  // The largest image accepted, in pixels, so that a corrupt header cannot ask for gigabytes.
  static constexpr size_t kMaxPixels = size_t { 8192 } * 8192;

  // The kind from the file's signature.
  static Kind detect(const unsigned char* data, size_t length);

  // False with the reason in `error` for corrupt, truncated or oversized data.
  static bool decodePNG(const unsigned char* data, size_t length, DecodedImage& out, std::string& error);
  static bool decodeJPEG(const unsigned char* data, size_t length, DecodedImage& out, std::string& error);

  // Encodes RGBA8888 rows (top row first) as a PNG file, RGBA or RGB, written atomically.
  // A file that cannot be written is logged by the file utilities and leaves `error` empty.
  static bool writePNG(const std::string& path, const unsigned char* rgba, int width, int height, bool withAlpha,
                       std::string& error);
};

}  // namespace engine
