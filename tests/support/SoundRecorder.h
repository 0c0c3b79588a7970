// @file Records the calls into the simple audio engine and the sound middleware, sets how long
// sounds play, and fires their ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "middleware/sound/CriAtomEx.h"
#include "middleware/sound/SoundMiddleware.h"
#include "tests/support/MediaCallList.h"

namespace testsupport {

// While it lives, every call into the simple audio engine (`audio()`) and the sound middleware
// (`middleware()`) is recorded with its arguments and result. It starts and ends with the
// default settings, the middleware shut down and the simple audio engine dropped.
class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  const MediaCallList& audio() const { return m_audio; }
  const MediaCallList& middleware() const { return m_middleware; }
  void clear();

  // How long sounds play: the default, and per file (full path or file name) or cue name;
  // engine::SoundSettings::kEndless for one that never ends.
  void setDefaultLength(int64_t millis);
  void setLength(const std::string& fileOrCue, int64_t millis);
  // A missing file fails to play (by default it plays silently for the default length).
  void setFailMissingFiles(bool fail);
  // The cues of a cue sheet (its file name without extension).
  void defineCueSheet(const std::string& name, std::vector<engine::SoundMiddleware::CueDefinition> cues);

  // Ends now, as if the sound had run out: a playback of the middleware, every playback of a
  // file or cue, all of them, the background music, one effect.
  void fireVoiceEnded(CriAtomExPlaybackId id);
  void fireEnded(const std::string& fileOrCue);
  void fireAllVoicesEnded();
  void fireBackgroundMusicEnded();
  void fireEffectEnded(unsigned int effectId);

  std::vector<engine::SoundMiddleware::PlaybackInfo> playbacks() const;
  // The sound effects played so far, by file name (the folder left off), in order.
  std::vector<std::string> effectFileNames() const;

 private:
  static void resetAll();

  MediaCallList m_audio;
  MediaCallList m_middleware;
};

}  // namespace testsupport
