// @file Sound lengths from WAV, MP3 and HCA headers.
#include "middleware/sound/SoundFileDuration.h"

#include <array>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Random access to the bytes of a file or of a buffer; reads past the end come back short.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t size() const = 0;
  // Bytes at `offset`, fewer (or none) where the data ends.
  virtual std::vector<uint8_t> read(uint64_t offset, size_t count) = 0;
};

// Measures the file once on opening and clips each read to that size. When the file cannot be
// opened the size stays 0 and isOpen() is false.
class FileSource : public ByteSource {
 public:
  explicit FileSource(const std::string& path) : m_file(path, std::ios::binary) {
    if (!m_file) return;
    m_file.seekg(0, std::ios::end);
    std::streamoff end = m_file.tellg();
    // tellg() gives -1 on failure, which must not become a huge unsigned size.
    m_size = end > 0 ? static_cast<uint64_t>(end) : 0;
  }
  bool isOpen() const { return static_cast<bool>(m_file); }
  uint64_t size() const override { return m_size; }
  std::vector<uint8_t> read(uint64_t offset, size_t count) override {
    if (offset >= m_size) return {};
    // Clipping by subtraction cannot overflow, since the offset is known to be below the size. In
    // a 100-byte file, 12 bytes asked for at offset 95 become 5.
    if (count > m_size - offset) count = static_cast<size_t>(m_size - offset);
    std::vector<uint8_t> bytes(count);
    // An earlier short read may have left the end or fail flag set, and with it the next read
    // would fail.
    m_file.clear();
    m_file.seekg(static_cast<std::streamoff>(offset));
    m_file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(m_file.gcount()));
    return bytes;
  }

 private:
  std::ifstream m_file;
  uint64_t m_size { 0 };
};

// Refers to the caller's string without copying it, so the string must outlive this object.
class BufferSource : public ByteSource {
 public:
  explicit BufferSource(const std::string& bytes) : m_bytes(bytes) {}
  uint64_t size() const override { return m_bytes.size(); }
  std::vector<uint8_t> read(uint64_t offset, size_t count) override {
    if (offset >= m_bytes.size()) return {};
    size_t start = static_cast<size_t>(offset);
    size_t length = std::min(count, m_bytes.size() - start);
    return std::vector<uint8_t>(m_bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                m_bytes.begin() + static_cast<std::ptrdiff_t>(start + length));
  }

 private:
  const std::string& m_bytes;
};

uint32_t littleEndian32(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift, because shifting a high byte by 24 as an
  // int would reach the sign bit. The bytes 10 27 00 00 (hex) give 10000.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t littleEndian16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t bigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         static_cast<uint32_t>(p[3]);
}

// The bounds check sits inside the loop, so data shorter than the tag simply does not match and
// callers may pass a short read.
bool hasTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
  for (size_t i = 0; tag[i] != '\0'; ++i) {
    if (at + i >= bytes.size() || bytes[at + i] != static_cast<uint8_t>(tag[i])) return false;
  }
  return true;
}

// RIFF/WAVE: walks the chunks for "fmt " (byte rate) and "data" (size). A data size that runs
// past the end of a truncated file counts only the bytes present.
int64_t wavLength(ByteSource& source) {
  // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE".
  uint64_t offset = 12;
  uint32_t byteRate = 0;
  // The limit bounds the work on a damaged file made of countless tiny chunks.
  for (int chunk = 0; chunk < 4096; ++chunk) {
    std::vector<uint8_t> header = source.read(offset, 8);
    if (header.size() < 8) return SoundFileDuration::kUnknown;
    uint64_t chunkSize = littleEndian32(header.data() + 4);
    if (hasTag(header, 0, "fmt ")) {
      std::vector<uint8_t> format = source.read(offset + 8, 16);
      if (format.size() < 16) return SoundFileDuration::kUnknown;
      byteRate = littleEndian32(format.data() + 8);
      // A missing byte rate is rebuilt as sampling rate times block size, for example 44100 * 4 =
      // 176400.
      if (byteRate == 0) byteRate = littleEndian32(format.data() + 4) * littleEndian16(format.data() + 12);
    } else if (hasTag(header, 0, "data")) {
      // The length needs the rate, so a data chunk that comes before any usable "fmt " chunk
      // cannot be measured.
      if (byteRate == 0) return SoundFileDuration::kUnknown;
      uint64_t present = source.size() > offset + 8 ? source.size() - offset - 8 : 0;
      uint64_t dataSize = std::min(chunkSize, present);
      // Multiplying first keeps the milliseconds: 352800 bytes at 176400 bytes per second give
      // 2000.
      return static_cast<int64_t>(dataSize * 1000 / byteRate);
    }
    // Chunks are padded to an even size that the size field leaves out: a 5-byte chunk advances by
    // 8 + 5 + 1 = 14.
    offset += 8 + chunkSize + (chunkSize & 1);
  }
  return SoundFileDuration::kUnknown;
}

// HCA: the "HCA" and "fmt" chunk names may carry a mask in their top bits.
bool hasMaskedTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
  // Compares four bytes including the closing zero, unlike hasTag(), which stops there. The tag
  // must therefore have four readable characters. A masked 0xC8 becomes 0x48, the letter H.
  for (size_t i = 0; i < 4; ++i) {
    if (at + i >= bytes.size() || (bytes[at + i] & 0x7F) != static_cast<uint8_t>(tag[i])) return false;
  }
  return true;
}

int64_t hcaLength(ByteSource& source) {
  std::vector<uint8_t> header = source.read(0, 24);
  if (header.size() < 24 || !hasMaskedTag(header, 8, "fmt\0")) return SoundFileDuration::kUnknown;
  // The rate is a 24-bit big-endian number in bytes 13 to 15.
  uint32_t samplingRate = static_cast<uint32_t>(header[13]) << 16 | static_cast<uint32_t>(header[14]) << 8 | header[15];
  uint64_t blocks = bigEndian32(header.data() + 16);
  if (samplingRate == 0) return SoundFileDuration::kUnknown;
  constexpr uint64_t kSamplesPerBlock = 1024;
  // For 100 blocks at 48000 Hz this is 102400 * 1000 / 48000, or 2133 ms after rounding down.
  return static_cast<int64_t>(blocks * kSamplesPerBlock * 1000 / samplingRate);
}

// One MPEG audio frame header.
struct MpegFrame {
  int version { 0 };  // 1, 2, or 25 for 2.5
  int layer { 0 };
  uint32_t bitrateKbps { 0 };
  uint32_t samplingRate { 0 };
  bool mono { false };
  uint32_t length { 0 };  // bytes, header included
  uint32_t samplesPerFrame { 0 };
};

// Needs four readable bytes at p. The frame is meaningful only when the result is true.
bool parseMpegHeader(const uint8_t* p, MpegFrame& frame) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  int versionBits = (p[1] >> 3) & 3;
  int layerBits = (p[1] >> 1) & 3;
  int bitrateIndex = p[2] >> 4;
  int rateIndex = (p[2] >> 2) & 3;
  // Refusing these values also protects the code below: index 15 and rate 3 lie outside the
  // tables, and bit rate index 0 would later mean a division by zero.
  if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
  static constexpr std::array<std::array<uint16_t, 15>, 5> kBitrates { {
      { 0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448 },  // V1 layer 1
      { 0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384 },     // V1 layer 2
      { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 },      // V1 layer 3
      { 0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256 },     // V2 layer 1
      { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 },          // V2 layers 2, 3
  } };
  static constexpr std::array<uint32_t, 3> kRates { 44100, 48000, 32000 };
  frame.version = versionBits == 3 ? 1 : (versionBits == 2 ? 2 : 25);
  // The layer bits run backwards: 3 is layer 1 and 1 is layer 3.
  frame.layer = 4 - layerBits;
  size_t table = frame.version == 1 ? static_cast<size_t>(frame.layer - 1) : (frame.layer == 1 ? 3 : 4);
  frame.bitrateKbps = kBitrates[table][static_cast<size_t>(bitrateIndex)];
  // Version 2 halves the base rate and 2.5 quarters it: 44100, 22050, 11025.
  frame.samplingRate = kRates[static_cast<size_t>(rateIndex)] / (frame.version == 1 ? 1 : (frame.version == 2 ? 2 : 4));
  frame.mono = (p[3] >> 6) == 3;
  uint32_t padding = (p[2] >> 1) & 1;
  if (frame.layer == 1) {
    frame.samplesPerFrame = 384;
    frame.length = (12 * frame.bitrateKbps * 1000 / frame.samplingRate + padding) * 4;
  } else {
    bool half = frame.layer == 3 && frame.version != 1;
    frame.samplesPerFrame = half ? 576 : 1152;
    // At 128 kbps and 44100 Hz, layer 3 of version 1 gives 144 * 128000 / 44100 = 417 bytes, or
    // 418 with padding.
    frame.length = (half ? 72 : 144) * frame.bitrateKbps * 1000 / frame.samplingRate + padding;
  }
  return frame.length >= 4;
}

// The first frame header at or after `start` that is followed by another (or by the end).
bool findFirstFrame(const std::vector<uint8_t>& bytes, size_t start, size_t& at, MpegFrame& frame) {
  for (size_t i = start; i + 4 <= bytes.size(); ++i) {
    if (!parseMpegHeader(&bytes[i], frame)) continue;
    size_t next = i + frame.length;
    MpegFrame following;
    // The sync bits also occur by chance inside other data, so a candidate counts only if a valid
    // header stands where its frame ends. When that place lies beyond the buffer, the candidate is
    // accepted unchecked.
    if (next + 4 > bytes.size() || parseMpegHeader(&bytes[next], following)) {
      at = i;
      return true;
    }
  }
  return false;
}

int64_t mp3Length(ByteSource& source) {
  uint64_t audioStart = 0;
  std::vector<uint8_t> tag = source.read(0, 10);
  if (hasTag(tag, 0, "ID3") && tag.size() == 10) {
    // Tag sizes use seven bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
    uint64_t size = static_cast<uint64_t>(tag[6] & 0x7F) << 21 | static_cast<uint64_t>(tag[7] & 0x7F) << 14 |
                    static_cast<uint64_t>(tag[8] & 0x7F) << 7 | (tag[9] & 0x7F);
    // The size leaves out the 10-byte header and the optional 10-byte footer, so 257 puts the
    // audio at 267, or at 277 with a footer.
    audioStart = 10 + size + ((tag[5] & 0x10) != 0 ? 10 : 0);
  }
  constexpr size_t kScan = 64 * 1024;
  std::vector<uint8_t> bytes = source.read(audioStart, kScan);
  size_t at = 0;
  MpegFrame frame;
  if (!findFirstFrame(bytes, 0, at, frame)) return SoundFileDuration::kUnknown;

  // A variable-bit-rate header in the first frame gives the frame count.
  size_t sideInfo = frame.version == 1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
  // The header sits behind the side information, whose size depends on version and channels: 36
  // bytes into a version 1 stereo frame, 21 into a mono one.
  size_t xing = at + 4 + sideInfo;
  if ((hasTag(bytes, xing, "Xing") || hasTag(bytes, xing, "Info")) && xing + 12 <= bytes.size()) {
    uint32_t flags = bigEndian32(&bytes[xing + 4]);
    // The frame count is present only when this bit is set; otherwise the search goes on below.
    if ((flags & 1) != 0) {
      uint64_t frames = bigEndian32(&bytes[xing + 8]);
      // 1000 frames of 1152 samples at 44100 Hz give 26122 ms.
      return static_cast<int64_t>(frames * frame.samplesPerFrame * 1000 / frame.samplingRate);
    }
  }
  // This header has a fixed place, whatever the version and channel count.
  size_t vbri = at + 4 + 32;
  if (hasTag(bytes, vbri, "VBRI") && vbri + 18 <= bytes.size()) {
    uint64_t frames = bigEndian32(&bytes[vbri + 14]);
    return static_cast<int64_t>(frames * frame.samplesPerFrame * 1000 / frame.samplingRate);
  }

  // Constant bit rate: the audio bytes (without a trailing ID3v1 tag) over the first frame's rate.
  uint64_t end = source.size();
  if (end >= 128 && hasTag(source.read(end - 128, 3), 0, "TAG")) end -= 128;
  uint64_t first = audioStart + at;
  if (end <= first) return SoundFileDuration::kUnknown;
  // Kilobits per second equal bits per millisecond, so no factor of 1000 is needed: 160000 bytes
  // at 128 kbps give 1280000 / 128 = 10000 ms.
  return static_cast<int64_t>((end - first) * 8 / frame.bitrateKbps);
}

int64_t lengthOf(ByteSource& source) {
  std::vector<uint8_t> magic = source.read(0, 12);
  if (hasTag(magic, 0, "RIFF") && hasTag(magic, 8, "WAVE")) return wavLength(source);
  if (hasMaskedTag(magic, 0, "HCA\0")) return hcaLength(source);
  // MP3 data has no single signature at its start, so whatever the other two checks reject is
  // searched for frames.
  return mp3Length(source);
}

}  // namespace

int64_t SoundFileDuration::ofFile(const std::string& path) {
  FileSource source(path);
  if (!source.isOpen()) return kUnknown;
  return lengthOf(source);
}

int64_t SoundFileDuration::ofBytes(const std::string& bytes) {
  BufferSource source(bytes);
  return lengthOf(source);
}

}  // namespace engine
