// @file The silent sound middleware of the desktop: the state behind the middleware's C
// functions, and the controls tests use to end sounds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "middleware/common/MediaCallLog.h"
#include "middleware/sound/CriAtomEx.h"

// A player: what its next start plays and how.
struct CriAtomExPlayerObj {
  enum class Source { None, Cue, File, MissingCue };

  int serial { 0 };
  CriAtomExPlayerConfig config {};
  Source source { Source::None };
  std::string subject;  // cue name or file path
  int64_t cueLengthMillis { 0 };
  CriAtomExFormat format { CRIATOMEX_FORMAT_NONE };
  CriSint32 numChannels { 0 };
  CriSint32 samplingRate { 0 };
  CriFloat32 volume { 1.0f };
  CriSint32 loopLimit { CRIATOMEXPLAYER_NO_LOOP_LIMITATION };
  bool paused { false };
  bool failed { false };      // the last start found nothing to play
  bool ended { false };       // the last playbacks ran to their end
};

// A loaded cue sheet.
struct CriAtomExAcbObj {
  struct Cue {
    CriAtomExCueId id { 0 };
    std::string name;
    int64_t lengthMillis { 0 };
  };
  std::string name;
  std::vector<Cue> cues;
};

struct CriAtomExVoicePoolObj {
  CriAtomExStandardVoicePoolConfig config {};
};

struct CriAtomExDecrypterObj {
  bool atomDecryption { false };
  bool manaDecryption { false };
};

namespace engine {

// Keeps the middleware's state and lets playbacks end after their length. Time is the device
// clock's steady counter: each main step moves the playing sounds on by the time since the
// previous step (or since their start). Nothing is heard. All calls come from the GL thread.
class SoundMiddleware {
 public:
  // A cue of a cue sheet the desktop knows (cue sheet files are not read here).
  struct CueDefinition {
    CriAtomExCueId id { 0 };
    std::string name;
    // Milliseconds; 0 takes the default length, SoundSettings::kEndless loops without end.
    int64_t lengthMillis { 0 };
  };

  // A playback as tests see it.
  struct PlaybackInfo {
    CriAtomExPlaybackId id { CRIATOMEX_INVALID_PLAYBACK_ID };
    int playerSerial { 0 };
    std::string subject;
    CriAtomExPlaybackStatus status { CRIATOMEXPLAYBACK_STATUS_REMOVED };
    CriFloat32 volume { 1.0f };
    int64_t playedMillis { 0 };
    bool endless { false };
    bool paused { false };
  };

  static SoundMiddleware* getInstance();

  // Shuts the library down and forgets the Java VM, the memory functions and the cue sheet
  // definitions (tests).
  void reset();

  MediaCallLog& callLog() { return m_log; }

  // The cues of the cue sheet `name` (its file name without extension), used when a file of
  // that name is loaded.
  void defineCueSheet(const std::string& name, std::vector<CueDefinition> cues);

  // Test controls: end playbacks now, as if their sound had run out.
  void endPlayback(CriAtomExPlaybackId id);
  // Every playback of a cue name, a file path or a file name.
  void endPlaybacksOf(const std::string& subject);
  void endAllPlaybacks();
  std::vector<PlaybackInfo> playbacks() const;

  // ---- The middleware calls ----
  void setMallocFunction(CriAtomMallocFunc function, void* object);
  void setFreeFunction(CriAtomFreeFunc function, void* object);
  void setJavaVM(void* vm);
  void initialize(const CriAtomExConfig_ANDROID* config);
  void finalize();
  bool isInitialized() const { return m_initialized; }
  void executeMain();
  void stopSound();
  void startSound();
  CriError enableAssetsAccess(void* vm, void* context);
  void setPerformanceMonitor(bool attached);

  CriAtomExDecrypterHn createDecrypter(const CriAtomExDecrypterConfig* config);
  CriAtomDbasId createStreaming(const CriAtomDbasConfig* config);
  void destroyStreaming(CriAtomDbasId id);
  CriAtomExVoicePoolHn allocateVoicePool(const CriAtomExStandardVoicePoolConfig* config);
  void freeVoicePool(CriAtomExVoicePoolHn pool);

  bool registerAcf(const char* path);
  void unregisterAcf();
  CriAtomExAcbHn loadAcb(const char* acbPath, const char* awbPath);
  void releaseAcb(CriAtomExAcbHn acb);
  bool cueInfoByName(CriAtomExAcbHn acb, const char* name, CriAtomExCueInfo* info);
  bool cueInfoById(CriAtomExAcbHn acb, CriAtomExCueId id, CriAtomExCueInfo* info);

  CriAtomExPlayerHn createPlayer(const CriAtomExPlayerConfig* config);
  void destroyPlayer(CriAtomExPlayerHn player);
  void setCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const char* name);
  void setCueId(CriAtomExPlayerHn player, CriAtomExAcbHn acb, CriAtomExCueId id);
  void setFile(CriAtomExPlayerHn player, const char* path);
  void setFormat(CriAtomExPlayerHn player, CriAtomExFormat format);
  void setNumChannels(CriAtomExPlayerHn player, CriSint32 channels);
  void setSamplingRate(CriAtomExPlayerHn player, CriSint32 rate);
  void setVolume(CriAtomExPlayerHn player, CriFloat32 volume);
  void updateAll(CriAtomExPlayerHn player);
  void limitLoopCount(CriAtomExPlayerHn player, CriSint32 count);
  CriAtomExPlaybackId start(CriAtomExPlayerHn player);
  void stop(CriAtomExPlayerHn player);
  // `call` names the function for the log (pause or resume).
  void pause(CriAtomExPlayerHn player, bool paused, const char* call);
  bool isPaused(CriAtomExPlayerHn player);
  CriAtomExPlayerStatus playerStatus(CriAtomExPlayerHn player);

  void stopPlayback(CriAtomExPlaybackId id);
  CriAtomExPlaybackStatus playbackStatus(CriAtomExPlaybackId id);
  CriSint64 playbackTime(CriAtomExPlaybackId id);

 private:
  struct Playback {
    CriAtomExPlayerObj* player { nullptr };
    std::string subject;
    int64_t lengthMillis { 0 };
    bool endless { false };
    CriAtomExPlaybackStatus status { CRIATOMEXPLAYBACK_STATUS_PREP };
    CriFloat32 volume { 1.0f };
    int64_t playedMillis { 0 };
    uint64_t countedUntil { 0 };  // steady time up to which playedMillis is counted
    bool paused { false };
  };

  SoundMiddleware() = default;

  static uint64_t nowMillis();
  static std::string fileNameOf(const std::string& path);
  // The player behind a handle; null (and an error) for an unknown one.
  CriAtomExPlayerObj* findPlayer(CriAtomExPlayerHn player, const char* call) const;
  CriAtomExAcbObj* findAcb(CriAtomExAcbHn acb, const char* call) const;
  const CriAtomExAcbObj::Cue* findCue(CriAtomExAcbHn acb, const char* name, const CriAtomExCueId* id,
                                      const CriAtomExAcbObj** sheet, const char* call) const;
  void fillCueInfo(const CriAtomExAcbObj::Cue& cue, CriAtomExCueInfo* info) const;
  std::string playerName(const CriAtomExPlayerObj* player) const;
  bool requireInitialized(const char* call) const;
  // Counts the time up to now into a playback that is running.
  void settle(Playback& playback, uint64_t now) const;
  // Ends a playback: removed, and forgotten.
  void removePlayback(std::map<CriAtomExPlaybackId, Playback>::iterator it, bool ranOut);
  void removePlaybacksOf(const CriAtomExPlayerObj* player);
  CriAtomExPlaybackId nextPlaybackId();
  bool matches(const Playback& playback, const std::string& subject) const;

  MediaCallLog m_log;
  bool m_initialized { false };
  void* m_javaVM { nullptr };
  CriAtomMallocFunc m_malloc { nullptr };
  void* m_mallocObject { nullptr };
  CriAtomFreeFunc m_free { nullptr };
  void* m_freeObject { nullptr };
  CriAtomExConfig_ANDROID m_config {};
  bool m_assetsAccess { false };
  bool m_performanceMonitor { false };
  bool m_soundStopped { false };
  bool m_acfRegistered { false };
  int m_nextPlayerSerial { 1 };
  CriAtomExPlaybackId m_lastPlaybackId { 0 };
  CriAtomDbasId m_nextStreamingId { 0 };
  std::vector<CriAtomDbasId> m_streaming;
  std::map<std::string, std::vector<CueDefinition>> m_cueDefinitions;
  std::map<CriAtomExPlayerObj*, std::unique_ptr<CriAtomExPlayerObj>> m_players;
  std::vector<std::unique_ptr<CriAtomExAcbObj>> m_acbs;
  std::vector<std::unique_ptr<CriAtomExVoicePoolObj>> m_voicePools;
  std::unique_ptr<CriAtomExDecrypterObj> m_decrypter;
  std::map<CriAtomExPlaybackId, Playback> m_playbacks;
};

}  // namespace engine
