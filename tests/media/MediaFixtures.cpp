// @file Small sound files made in memory, and time stepping for the media stand-ins.
#include "tests/media/MediaFixtures.h"

#include <algorithm>

#include "engine/platform/DeviceClock.h"
#include "middleware/movie/CriMana.h"
#include "middleware/sound/CriAtomEx.h"

namespace mediatest {

namespace {

// Builds WAV, MP3 and HCA bytes in a string and steps the device clock for the sound and movie
// middleware. The makers append field after field, through putLittle where the format is
// little-endian (RIFF) and putBig where it is big-endian (Xing, HCA), so the order of the calls is
// the file layout. stepSound and stepMovie share one loop, step, which moves the shared
// DeviceClock on before it runs the middleware.
void putLittle(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putBig(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The last step is cut to what is left, so the clock moves by exactly totalMillis: 25 in steps of
// 10 runs 10, 10 and 5. stepMillis must be above 0 or the loop does not end.
void step(int64_t totalMillis, int64_t stepMillis, void (*run)()) {
  for (int64_t done = 0; done < totalMillis; done += stepMillis) {
    int64_t millis = std::min(stepMillis, totalMillis - done);
    engine::DeviceClock::getInstance()->advance(static_cast<double>(millis) / 1000.0);
    run();
  }
}

}  // namespace

std::string makeWav(uint32_t samplingRate, uint16_t bitsPerSample, uint16_t channels, double seconds, bool listChunk) {
  uint32_t blockAlign = channels * bitsPerSample / 8;
  // The cast drops a part sample before the multiplication, so the data holds whole sample blocks:
  // 0.5 s of 16-bit mono at 44100 Hz is 22050 × 2 = 44100 bytes.
  uint32_t dataSize = static_cast<uint32_t>(samplingRate * seconds) * blockAlign;
  // The explicit length 8 is needed because the literal holds zero bytes, which would otherwise
  // end it.
  std::string list = listChunk ? std::string("LIST") + std::string("\x04\x00\x00\x00INFO", 8) : std::string();
  std::string wav = "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the fmt chunk with its header, the LIST
  // chunk if there is one, 8 for the data header, then the data.
  putLittle(wav, static_cast<uint32_t>(4 + 24 + list.size() + 8 + dataSize), 4);
  wav += "WAVEfmt ";
  putLittle(wav, 16, 4);
  putLittle(wav, 1, 2);  // PCM
  putLittle(wav, channels, 2);
  putLittle(wav, samplingRate, 4);
  putLittle(wav, samplingRate * blockAlign, 4);
  putLittle(wav, blockAlign, 2);
  putLittle(wav, bitsPerSample, 2);
  wav += list;
  wav += "data";
  putLittle(wav, dataSize, 4);
  wav.append(dataSize, '\0');
  return wav;
}

std::string makeMp3(uint32_t frames, uint32_t xingFrames, uint32_t id3Size) {
  std::string mp3;
  if (id3Size > 0) {
    mp3 += "ID3";
    mp3 += std::string("\x03\x00\x00", 3);
    // ID3v2 stores its size as four bytes of 7 bits each, high part first: 3000 becomes 0, 0, 23,
    // 56, as 23 × 128 + 56 = 3000.
    for (int shift = 21; shift >= 0; shift -= 7) mp3.push_back(static_cast<char>((id3Size >> shift) & 0x7F));
    mp3.append(id3Size, '\0');
  }
  constexpr size_t kFrameLength = 417;  // 144 × 128000 / 44100, no padding
  for (uint32_t i = 0; i < frames; ++i) {
    std::string frame("\xFF\xFB\x90\x00", 4);
    if (i == 0 && xingFrames > 0) {
      frame.append(32, '\0');  // side information of a stereo MPEG-1 frame
      frame += "Xing";
      putBig(frame, 1, 4);  // frame count present
      putBig(frame, xingFrames, 4);
    }
    // Pads with zeros, so frames have one length with or without the Xing fields.
    frame.resize(kFrameLength, '\0');
    mp3 += frame;
  }
  return mp3;
}

std::string makeHcaHeader(uint32_t samplingRate, uint32_t blocks, bool masked) {
  auto tag = [masked](const char* name) {
    std::string text(name, 4);
    if (masked) {
      for (char& c : text) {
        // Zero bytes stay zero even when masked; only the letters get the top bit, so 'H' (0x48)
        // becomes 0xC8.
        if (c != '\0') c = static_cast<char>(static_cast<unsigned char>(c) | 0x80);
      }
    }
    return text;
  };
  std::string hca = tag("HCA\0");
  putBig(hca, 0x0200, 2);
  putBig(hca, 0x60, 2);
  hca += tag("fmt\0");
  putBig(hca, 1, 1);
  putBig(hca, samplingRate, 3);
  putBig(hca, blocks, 4);
  putBig(hca, 0, 2);
  putBig(hca, 0, 2);
  return hca;
}

void stepSound(int64_t totalMillis, int64_t stepMillis) {
  step(totalMillis, stepMillis, [] { criAtomEx_ExecuteMain(); });
}

void stepMovie(int64_t totalMillis, int64_t stepMillis) {
  step(totalMillis, stepMillis, [] {
    criMana_SyncMasterTimer();
    criMana_ExecuteMain();
  });
}

}  // namespace mediatest
