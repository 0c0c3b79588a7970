// @file Small sound files made in memory for the media tests, and time stepping for the stand-ins.
#pragma once

#include <cstdint>
#include <string>

namespace mediatest {

// A PCM WAV file of silence. With `listChunk`, a LIST chunk comes before the data, as some
// editors write it.
std::string makeWav(uint32_t samplingRate, uint16_t bitsPerSample, uint16_t channels, double seconds,
                    bool listChunk = false);
// An MPEG-1 layer III file of `frames` frames at 128 kbit/s and 44.1 kHz, stereo. With
// `xingFrames` above 0 the first frame carries a Xing header with that frame count; with
// `id3Size` above 0 an ID3v2 tag of that many bytes comes first.
std::string makeMp3(uint32_t frames, uint32_t xingFrames = 0, uint32_t id3Size = 0);
// The header of an HCA file (the data blocks are left out); `masked` sets the chunk names'
// top bits as encrypted files have them.
std::string makeHcaHeader(uint32_t samplingRate, uint32_t blocks, bool masked = false);

// Moves the device clock on in steps of `stepMillis` and runs the sound middleware's main
// step after each.
void stepSound(int64_t totalMillis, int64_t stepMillis = 10);
// The same for the movie middleware (timer sync, then main step).
void stepMovie(int64_t totalMillis, int64_t stepMillis = 10);

}  // namespace mediatest
