// @file Base64 and gzip decoding of server payloads.
#include "Classes/core/GZipUtil.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"

namespace {

// Decodes server payloads from base64 text to bytes, and from gzip bytes to a string, a dictionary
// or a raw block. Every gzip path goes through inflateGzip(), which skips the header with
// payloadOffset(), inflates the body with zlib and checks the trailer. The text paths are capped
// at kTextLimit; the raw path has no cap. Buffers from base64_decode() go back through
// base64_enddecode().
constexpr unsigned char kGzipId1 = 31;
constexpr unsigned char kGzipId2 = 139;
constexpr unsigned char kDeflate = 8;
constexpr unsigned char kFlagHeaderCrc = 2;
constexpr unsigned char kFlagExtra = 4;
constexpr unsigned char kFlagName = 8;
constexpr unsigned char kFlagComment = 16;
constexpr unsigned char kFlagLimit = 32;
constexpr size_t kHeaderSize = 10;
constexpr size_t kTrailerSize = 8;
constexpr size_t kChunk = 16384;

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The offset where the deflate payload starts, or 0 when the header is not a gzip header.
size_t payloadOffset(const unsigned char* data, size_t length) {
  if (!data || length < kHeaderSize) return 0;
  if (data[0] != kGzipId1 || data[1] != kGzipId2 || data[2] != kDeflate || data[3] >= kFlagLimit) return 0;
  const unsigned char flags = data[3];
  size_t offset = kHeaderSize;
  if (flags & kFlagExtra) {
    if (offset + 2 > length) return 0;
    // The extra field starts with its own length, low byte first: bytes 5 and 1 mean 5 + 256 =
    // 261, so 263 bytes are skipped.
    offset += 2 + (static_cast<size_t>(data[offset]) | static_cast<size_t>(data[offset + 1]) << 8);
  }
  // The name precedes the comment in a gzip header, so the order of this list matters.
  for (unsigned char flag : { kFlagName, kFlagComment }) {
    if (!(flags & flag)) continue;
    while (offset < length && data[offset] != 0) ++offset;
    ++offset;  // the terminating zero
  }
  if (flags & kFlagHeaderCrc) offset += 2;
  // The skips above may run past the end; this check catches that. 0 can mean failure because a
  // real payload starts at 10 or later.
  return offset < length ? offset : 0;
}

uint32_t littleEndian32(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 | static_cast<uint32_t>(bytes[2]) << 16 |
         static_cast<uint32_t>(bytes[3]) << 24;
}

// Inflates a whole gzip member into `out`; false for a bad header, a corrupt or truncated
// stream, a trailer that does not match, or output beyond `limit` (0: no limit).
bool inflateGzip(const unsigned char* data, size_t length, size_t limit, std::vector<unsigned char>& out) {
  const size_t start = payloadOffset(data, length);
  if (start == 0) return engine::errorLineReturn(false, "GZipUtil: not a gzip body");
  z_stream stream {};
  // Negative window bits select raw deflate. zlib then expects no gzip header and checks no
  // trailer, so both are handled here.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(data + start);
  stream.avail_in = static_cast<uInt>(length - start);
  out.clear();
  int status = Z_OK;
  while (status == Z_OK) {
    const size_t written = out.size();
    // Output of exactly the limit gets another round, since the stream end may not have been seen
    // yet. The buffer outgrows the limit by one chunk at most.
    if (limit && written >= limit + 1) break;
    out.resize(written + kChunk);
    stream.next_out = out.data() + written;
    stream.avail_out = static_cast<uInt>(kChunk);
    status = inflate(&stream, Z_NO_FLUSH);
    // Trims the unused part of the chunk, so the next round appends right after the real data.
    out.resize(written + (kChunk - stream.avail_out));
    // No progress with input used up: the body ended before its stream did.
    if (status == Z_BUF_ERROR) break;
  }
  // Read before the stream is closed; it marks where the trailer begins.
  const size_t consumed = length - stream.avail_in;
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    engine::errorLine(engine::formatLine("GZipUtil: the compressed body is %s", limit && out.size() > limit ? "too large" : "corrupt or truncated"));
    return false;
  }
  if (limit && out.size() > limit) {
    engine::errorLine(engine::formatLine("GZipUtil: the inflated body is larger than %zu bytes", limit));
    return false;
  }
  if (consumed + kTrailerSize > length) return engine::errorLineReturn(false, "GZipUtil: the gzip trailer is missing");
  const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), out.data(), static_cast<uInt>(out.size())));
  // The trailer holds the CRC-32 and then the uncompressed length modulo 2^32, both low byte
  // first.
  if (littleEndian32(data + consumed) != crc || littleEndian32(data + consumed + 4) != static_cast<uint32_t>(out.size())) {
    engine::errorLine("GZipUtil: the gzip checksum or length does not match");
    return false;
  }
  return true;
}

CCString* textFrom(const Base64_BuffStr* buffer) {
  if (!buffer) return nullptr;
  std::vector<unsigned char> out;
  if (!inflateGzip(buffer->data, buffer->length, GZipUtil::kTextLimit, out)) return nullptr;
  const auto* begin = reinterpret_cast<const char*>(out.data());
  // The text ends at the first zero byte, or at the end of the output if there is none.
  return CCString::create(std::string(begin, strnlen(begin, out.size())));
}

}  // namespace

// Never returns null; bad input gives a buffer without data. Decoding is strict: whitespace or an
// incomplete last group makes the whole text invalid.
Base64_BuffStr* GZipUtil::base64_decode(const char* text) {
  auto* buffer = new Base64_BuffStr();
  if (!text) return buffer;
  std::vector<unsigned char> bytes;
  const size_t length = std::strlen(text);
  bool valid = true;
  for (size_t group = 0; group < length; group += 4) {
    if (group + 4 > length || text[group] == '=') {
      valid = false;
      break;
    }
    const int a = base64Value(text[group]);
    const int b = base64Value(text[group + 1]);
    const bool thirdPad = text[group + 2] == '=';
    const bool fourthPad = text[group + 3] == '=';
    const int c = thirdPad ? 0 : base64Value(text[group + 2]);
    const int d = fourthPad ? 0 : base64Value(text[group + 3]);
    // Padding must run to the end of the group, so "QQ==" passes and "QQ=A" does not.
    if (a < 0 || b < 0 || c < 0 || d < 0 || (thirdPad && !fourthPad)) {
      valid = false;
      break;
    }
    // Four 6-bit values make three bytes: "TWFu" is 19, 22, 5, 46 and gives 77, 97, 110, which is
    // "Man".
    bytes.push_back(static_cast<unsigned char>(a << 2 | b >> 4));
    if (thirdPad) break;
    bytes.push_back(static_cast<unsigned char>((b & 0x0F) << 4 | c >> 2));
    if (fourthPad) break;
    bytes.push_back(static_cast<unsigned char>((c & 0x03) << 6 | d));
  }
  if (!valid || bytes.empty()) return buffer;
  // Allocated with malloc to match the free in base64_enddecode().
  buffer->data = static_cast<unsigned char*>(std::malloc(bytes.size()));
  if (!buffer->data) return buffer;
  std::memcpy(buffer->data, bytes.data(), bytes.size());
  buffer->length = bytes.size();
  return buffer;
}

void GZipUtil::base64_enddecode(Base64_BuffStr* buffer) {
  if (!buffer) return;
  std::free(buffer->data);
  delete buffer;
}

CCString* GZipUtil::decodeGzip2CCString(const Base64_BuffStr* buffer) { return textFrom(buffer); }

CCDictionary* GZipUtil::decodeGzip2Dictionary(const Base64_BuffStr* buffer) {
  CCString* text = textFrom(buffer);
  return text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->getCString()) : nullptr;
}

CCString* GZipUtil::decodeBase64AndGZipFromCCString(const CCString* text) {
  if (!text) return nullptr;
  Base64_BuffStr* buffer = base64_decode(text->getCString());
  CCString* result = decodeGzip2CCString(buffer);
  // The result holds its own copy of the text, so the buffer can go now.
  base64_enddecode(buffer);
  return result;
}

// The caller owns the block and releases it with free. On failure outLength is left untouched.
unsigned char* GZipUtil::decodeGzip2Raw(const unsigned char* data, size_t length, size_t* outLength) {
  std::vector<unsigned char> out;
  if (!inflateGzip(data, length, 0, out)) return nullptr;
  // The extra byte holds a terminating zero that outLength does not count; it also keeps the size
  // above 0 for an empty body.
  auto* block = static_cast<unsigned char*>(std::malloc(out.size() + 1));
  if (!block) return nullptr;
  if (!out.empty()) std::memcpy(block, out.data(), out.size());
  block[out.size()] = 0;
  if (outLength) *outLength = out.size();
  return block;
}
