// @file Reads the length of a sound from its file's header (WAV, MP3, HCA).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Finds how long the sound in a file plays, from the header alone: WAV (data size over byte
// rate), MP3 (the frame count of a Xing, Info or VBRI header, else the size over the first
// frame's bit rate) and HCA (block count over the sampling rate).
class SoundFileDuration {
 public:
  static constexpr int64_t kUnknown = -1;

  // Milliseconds, or kUnknown for a missing file, another format or a broken header.
  static int64_t ofFile(const std::string& path);
  // The same over bytes in memory (the whole file).
  static int64_t ofBytes(const std::string& bytes);
};

}  // namespace engine
