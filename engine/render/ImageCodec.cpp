// @file PNG through libpng's simplified interface, JPEG through libjpeg(-turbo).
#include "engine/render/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include "engine/platform/CCFileUtils.h"

namespace engine {

namespace {

// Turns PNG and JPEG bytes into packed RGBA rows and RGBA rows into PNG files. detect() looks only
// at the leading bytes; the caller then picks the decoder. Both decoders and the writer apply the
// same pixel limit and report failure through a text and a false result. libpng signals errors by
// return value, while libjpeg calls back into jpegFail(), which jumps into decodeJPEG(), where the
// decoder is torn down.
const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool sizeAcceptable(size_t width, size_t height, std::string& error) {
  // Only the product is limited, not each side: 8192 x 8192 just passes, and 20000 x 3000 passes
  // too.
  if (width == 0 || height == 0 || width * height > ImageCodec::kMaxPixels) {
    error = "unsupported image size " + std::to_string(width) + " x " + std::to_string(height);
    return false;
  }
  return true;
}

// libjpeg reports errors by calling back; the callback jumps back to the decode call.
struct JpegErrors {
  // Must stay the first member: libjpeg only knows a pointer to this part, and jpegFail() casts it
  // back to the whole struct.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

struct JpegState {
  jpeg_decompress_struct info;
  JpegErrors errors;
};

// libjpeg does not expect its error handler to return, so this one stores the text and leaves by
// the jump.
[[noreturn]] void jpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings stay quiet, except data that ends early: a truncated file is an error, not a grey picture.
void jpegMessage(j_common_ptr info, int level) {
  // Levels from 0 up are trace messages; warnings come with -1.
  if (level >= 0) return;
  info->err->num_warnings++;
  if (info->err->msg_code == JWRN_JPEG_EOF) jpegFail(info);
}

}  // namespace

ImageCodec::Kind ImageCodec::detect(const unsigned char* data, size_t length) {
  if (!data) return Kind::Unknown;
  if (length >= sizeof(kPngSignature) && std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0) {
    return Kind::Png;
  }
  if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Kind::Jpeg;
  return Kind::Unknown;
}

bool ImageCodec::decodePNG(const unsigned char* data, size_t length, DecodedImage& out, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, length)) {
    error = image.message;
    return false;
  }
  if (!sizeAcceptable(image.width, image.height, error)) {
    png_image_free(&image);
    return false;
  }
  // Read before format is overwritten: until then it describes the file, afterwards the layout
  // wanted from libpng.
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.hasAlpha = hasAlpha;
  out.rgba = std::move(pixels);
  return true;
}

bool ImageCodec::decodeJPEG(const unsigned char* data, size_t length, DecodedImage& out, std::string& error) {
  // The decoder state lives on the heap so that its contents stay defined after the error jump.
  auto state = std::make_unique<JpegState>();
  state->info.err = jpeg_std_error(&state->errors.base);
  state->errors.base.error_exit = jpegFail;
  state->errors.base.emit_message = jpegMessage;
  state->errors.message[0] = '\0';
  // Returns 0 when the jump point is set and 1 when jpegFail() comes back here. Rows decoded
  // before the error are dropped, so no partial picture is left in out.
  if (setjmp(state->errors.jump)) {
    error = state->errors.message;
    jpeg_destroy_decompress(&state->info);
    out.rgba.clear();
    return false;
  }
  jpeg_create_decompress(&state->info);
  jpeg_mem_src(&state->info, data, static_cast<unsigned long>(length));
  jpeg_read_header(&state->info, TRUE);
  // Has to be set between reading the header, which fills in default settings, and starting the
  // decoder, which fixes the output layout.
  state->info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&state->info);
  if (!sizeAcceptable(state->info.output_width, state->info.output_height, error)) {
    jpeg_destroy_decompress(&state->info);
    return false;
  }
  const size_t stride = static_cast<size_t>(state->info.output_width) * 4;
  out.rgba.assign(stride * state->info.output_height, 0);
  // jpeg_read_scanlines advances output_scanline itself, so the loop needs no counter and each row
  // lands at its own offset.
  while (state->info.output_scanline < state->info.output_height) {
    JSAMPROW row = &out.rgba[stride * state->info.output_scanline];
    jpeg_read_scanlines(&state->info, &row, 1);
  }
  jpeg_finish_decompress(&state->info);
  out.width = static_cast<int>(state->info.output_width);
  out.height = static_cast<int>(state->info.output_height);
  out.hasAlpha = false;
  jpeg_destroy_decompress(&state->info);
  return true;
}

bool ImageCodec::writePNG(const std::string& path, const unsigned char* rgba, int width, int height, bool withAlpha,
                          std::string& error) {
  // Negative sizes are turned into 0, which the size check refuses; cast directly they would
  // become huge unsigned values.
  if (!rgba || !sizeAcceptable(static_cast<size_t>(width > 0 ? width : 0), static_cast<size_t>(height > 0 ? height : 0),
                               error)) {
    if (!rgba) error = "no pixels";
    return false;
  }
  std::vector<unsigned char> rows;
  const unsigned char* source = rgba;
  if (!withAlpha) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    rows.resize(count * 3);
    // Copies three of every four bytes: pixel 1 goes from bytes 4 to 6 of the source to bytes 3 to
    // 5 of the rows.
    for (size_t i = 0; i < count; ++i) std::memcpy(&rows[i * 3], &rgba[i * 4], 3);
    source = rows.data();
  }
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With no buffer given, libpng only reports the number of bytes needed in size; the second call
  // does the writing.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source, 0, nullptr)) {
    error = image.message;
    return false;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, &bytes[0], &size, 0, source, 0, nullptr)) {
    error = image.message;
    return false;
  }
  // The second call sets size to the bytes really written, so the string is cut to that length.
  bytes.resize(size);
  if (!CCFileUtils::writeFileAtomically(path, bytes)) {
    error.clear();
    return false;
  }
  return true;
}

}  // namespace engine
