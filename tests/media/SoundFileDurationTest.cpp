// @file Sound lengths read from WAV, MP3 and HCA headers, and the settings that override them.
#include <gtest/gtest.h>

#include <algorithm>

#include "middleware/sound/SoundFileDuration.h"
#include "middleware/sound/SoundSettings.h"
#include "tests/media/MediaFixtures.h"
#include "tests/support/ScopedFileSandbox.h"

using engine::SoundFileDuration;
using engine::SoundSettings;

namespace {

// Feeds whole, cut and corrupted headers to SoundFileDuration and then checks how SoundSettings
// chooses between a configured length, the header and the default. ofBytes reads a string and
// ofFile a path, and both give milliseconds or kUnknown. The inputs come from the mediatest
// makers, so the expected lengths can be worked out from the arguments. SoundSettings is one
// shared instance, so its test resets it before and after use.
struct LengthCase {
  const char* name;
  std::string bytes;
  int64_t expected;    // milliseconds, or SoundFileDuration::kUnknown
  int64_t tolerance;   // milliseconds either way
};

TEST(SoundFileDuration, ReadsTheLengthFromEachHeader) {
  std::string truncated = mediatest::makeWav(44100, 16, 1, 1.0);
  // 88244 bytes are cut to 44122. Without the 44 of the header 44078 remain, which at 88200 bytes
  // a second is 499 ms, although the header still claims a full second.
  truncated.resize(truncated.size() / 2);
  // Keeps only "RIFF", the size and "WAVE", then adds a data chunk that claims 16 bytes. With no
  // fmt chunk there is no rate to turn bytes into time.
  std::string noFormat = mediatest::makeWav(44100, 16, 1, 0.5).substr(0, 12) + std::string("data\x10\x00\x00\x00", 8);
  // Expected values use integer division, so fractions are dropped: 431 blocks of 1024 samples at
  // 44.1 kHz give 10007 ms. The LL matters for 4688 blocks, whose product does not fit in 32 bits.
  // The ID3v2 row would be about 188 ms too long if the tag were counted as sound, far outside its
  // tolerance of 30.
  const LengthCase cases[] = {
    { "wav 0.5 s mono", mediatest::makeWav(44100, 16, 1, 0.5), 500, 0 },
    { "wav 2 s stereo 48 kHz", mediatest::makeWav(48000, 16, 2, 2.0), 2000, 0 },
    { "wav with a LIST chunk", mediatest::makeWav(22050, 8, 1, 1.5, true), 1500, 0 },
    // Half the file is missing: only the bytes present count (44 bytes of header in the first half).
    { "wav truncated", truncated, (static_cast<int64_t>(truncated.size()) - 44) * 1000 / 88200, 0 },
    { "wav without fmt", noFormat, SoundFileDuration::kUnknown, 0 },
    // 100 constant-rate frames of 1152 samples at 44.1 kHz are 2612 ms; the estimate is close.
    { "mp3 constant rate", mediatest::makeMp3(100), 2612, 30 },
    { "mp3 after an ID3v2 tag", mediatest::makeMp3(100, 0, 3000), 2612, 30 },
    // The Xing frame count wins over the file size.
    { "mp3 with Xing", mediatest::makeMp3(10, 1000), 1000 * 1152 * 1000 / 44100, 0 },
    { "hca", mediatest::makeHcaHeader(44100, 431), 431LL * 1024 * 1000 / 44100, 0 },
    { "hca masked", mediatest::makeHcaHeader(48000, 4688, true), 4688LL * 1024 * 1000 / 48000, 0 },
    { "text", std::string("just some words, not a sound"), SoundFileDuration::kUnknown, 0 },
    { "empty", std::string(), SoundFileDuration::kUnknown, 0 },
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    int64_t length = SoundFileDuration::ofBytes(c.bytes);
    if (c.expected == SoundFileDuration::kUnknown) {
      EXPECT_EQ(length, SoundFileDuration::kUnknown);
    } else {
      // With a tolerance of 0 this asks for the exact millisecond.
      EXPECT_NEAR(static_cast<double>(length), static_cast<double>(c.expected), static_cast<double>(c.tolerance));
    }
  }
}

TEST(SoundFileDuration, CutOrCorruptHeadersNeverReadPastTheData) {
  const std::string files[] = { mediatest::makeWav(8000, 8, 1, 0.01, true), mediatest::makeMp3(3, 3, 20),
                                mediatest::makeHcaHeader(44100, 10) };
  for (const std::string& file : files) {
    // Starts with no bytes at all and cuts at each length up to 200. The WAV (136 bytes) and HCA
    // (24 bytes) are also tried whole.
    for (size_t length = 0; length <= std::min<size_t>(file.size(), 200); ++length) {
      std::string cut = file.substr(0, length);
      int64_t result = SoundFileDuration::ofBytes(cut);
      // Any length will do for a cut file; the result just must not fall below kUnknown.
      EXPECT_GE(result, SoundFileDuration::kUnknown);
      // Changes one byte at a time, every seventh, each on a fresh copy. 0xFF in a size field
      // makes a chunk claim far more than is there.
      for (size_t at = 0; at < cut.size(); at += 7) {
        std::string corrupt = cut;
        corrupt[at] = static_cast<char>(0xFF);
        EXPECT_GE(SoundFileDuration::ofBytes(corrupt), SoundFileDuration::kUnknown);
      }
    }
  }
}

TEST(SoundFileDuration, ReadsFilesAndMissesMissingOnes) {
  testsupport::ScopedFileSandbox sandbox;
  std::string path = sandbox.bundle().write("sound/a.wav", mediatest::makeWav(44100, 16, 1, 0.25));
  EXPECT_EQ(SoundFileDuration::ofFile(path), 250);
  EXPECT_EQ(SoundFileDuration::ofFile(sandbox.bundle().file("sound/none.wav")), SoundFileDuration::kUnknown);
  // A folder is answered like a missing file.
  EXPECT_EQ(SoundFileDuration::ofFile(sandbox.bundlePath()), SoundFileDuration::kUnknown);
}

TEST(SoundSettings, ConfiguredLengthsWinOverHeadersWhichWinOverTheDefault) {
  testsupport::ScopedFileSandbox sandbox;
  SoundSettings* settings = SoundSettings::getInstance();
  // Lengths set by an earlier user of the shared instance would win over the headers read below.
  settings->reset();
  std::string path = sandbox.bundle().write("sound/se.wav", mediatest::makeWav(44100, 16, 1, 0.5));

  EXPECT_EQ(SoundSettings::findFile("sound/se.wav"), path);
  // Paths under the packaged "assets/" folder are found in the resource root.
  EXPECT_EQ(SoundSettings::findFile("assets/sound/se.wav"), path);
  EXPECT_EQ(SoundSettings::findFile("sound/none.wav"), "");

  // Takes the name the game asked for and the path found for it; with nothing configured, the
  // file's header decides.
  EXPECT_EQ(settings->lengthOfFile("sound/se.wav", path), 500);
  EXPECT_EQ(settings->lengthOfFile("sound/none.wav", ""), SoundSettings::kDefaultLengthMillis);
  settings->setDefaultLengthMillis(700);
  EXPECT_EQ(settings->lengthOfFile("sound/none.wav", ""), 700);
  // A bare file name matches the name in any folder, and its 120 ms win over the 500 ms in the
  // header.
  settings->setLengthMillis("se.wav", 120);
  EXPECT_EQ(settings->lengthOfFile("sound/se.wav", path), 120);
  settings->setLengthMillis(path, SoundSettings::kEndless);
  EXPECT_EQ(settings->lengthOfFile("sound/se.wav", path), 120);  // the name asked for comes first
  // No entry fits the asked name, so the path is tried next, and there the entry for the full path
  // wins over the one for "se.wav".
  EXPECT_EQ(settings->lengthOfFile("other/name.wav", path), SoundSettings::kEndless);
  settings->reset();
}

}  // namespace
