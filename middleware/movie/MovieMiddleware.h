// @file The movie middleware of the desktop: players that walk the status sequence and make
// synthetic frames, and the controls tests use to end or break a movie.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "middleware/common/MediaCallLog.h"
#include "middleware/movie/CriMana.h"

namespace engine {

// What the desktop assumes about a movie file, whose format it cannot decode.
struct MovieSettings {
  CriUint32 width { 320 };
  CriUint32 height { 240 };
  CriUint32 framesPerSecond { 30 };
  CriUint32 totalFrames { 90 };
  bool alpha { false };
};

}  // namespace engine

// A player: its file, status and playback, and the frames it has made.
struct CriManaPlayerObj {
  struct Frame {
    CriManaFrameInfo info {};
    std::vector<CriUint8> pixels;
  };

  int serial { 0 };
  std::string path;
  CriManaPlayerStatus status { CRIMANAPLAYER_STATUS_STOP };
  bool prepareRequested { false };
  bool startRequested { false };
  bool loop { false };
  bool paused { false };
  CriFloat32 volume { 1.0f };
  CriUint32 framePools { 1 };
  CriSint32 seekFrame { 0 };
  bool headerDecoded { false };
  engine::MovieSettings movie;
  // The running playback.
  CriSint32 firstFrame { 0 };  // frame of the file it began at
  CriUint32 decodedFrames { 0 };
  CriUint32 deliveredFrames { 0 };
  int64_t playedMillis { 0 };
  uint64_t countedUntil { 0 };
  std::deque<std::unique_ptr<Frame>> queue;
  std::vector<std::unique_ptr<Frame>> kept;
  CriUint32 nextFrameId { 1 };
};

namespace engine {

// Keeps every player and steps it once a main step: a header is "decoded" by checking that
// the file can be read, and frames are made up (a moving luminance ramp, grey chroma, opaque
// alpha) at the configured size and due on the device clock's steady counter. All calls come
// from the GL thread.
class MovieMiddleware {
 public:
  struct PlayerInfo {
    int serial { 0 };
    std::string path;
    CriManaPlayerStatus status { CRIMANAPLAYER_STATUS_STOP };
    CriUint32 deliveredFrames { 0 };
    size_t keptFrames { 0 };
    bool loop { false };
    bool paused { false };
    CriFloat32 volume { 1.0f };
  };

  static MovieMiddleware* getInstance();

  // Shuts the library down and forgets the movie settings (tests).
  void reset();

  MediaCallLog& callLog() { return m_log; }

  // Settings for files without their own; a size below 16 pixels is raised to 16.
  void setDefaultMovie(const MovieSettings& settings) { m_defaultMovie = settings; }
  // Settings of one movie, by full path or file name.
  void setMovie(const std::string& name, const MovieSettings& settings) { m_movies[name] = settings; }
  // Header decoding of this file (full path or file name) fails while set.
  void setHeaderFails(const std::string& name, bool fails);

  // Test controls on every player of a file (full path or file name): the movie ends now, or
  // breaks (error status) now.
  void endNow(const std::string& name);
  void failNow(const std::string& name);
  std::vector<PlayerInfo> players() const;

  // ---- The middleware calls ----
  void setAllocator(CriManaMallocFunc allocate, CriManaFreeFunc release, void* object);
  void initialize(const CriManaLibConfig* config);
  void finalize();
  bool isInitialized() const { return m_initialized; }
  void syncMasterTimer();
  void executeMain();

  CriManaPlayerHn create();
  void destroy(CriManaPlayerHn player);
  void setFramePools(CriManaPlayerHn player, CriUint32 pools);
  void setLoop(CriManaPlayerHn player, bool loop);
  void setMetaDataAllocator(CriManaPlayerHn player, CriManaMetaFlag flag);
  void setFile(CriManaPlayerHn player, const char* path);
  void decodeHeader(CriManaPlayerHn player);
  void prepare(CriManaPlayerHn player);
  void start(CriManaPlayerHn player);
  void stop(CriManaPlayerHn player, const char* call);
  void pause(CriManaPlayerHn player, bool paused);
  bool isPaused(CriManaPlayerHn player);
  void setSeekPosition(CriManaPlayerHn player, CriSint32 frame);
  void setVolume(CriManaPlayerHn player, CriFloat32 volume);
  CriFloat32 volume(CriManaPlayerHn player);
  CriManaPlayerStatus status(CriManaPlayerHn player);
  bool movieInfo(CriManaPlayerHn player, CriManaMovieInfo* info);
  bool referFrame(CriManaPlayerHn player, CriManaFrameInfo* info);
  bool isFrameOnTime(CriManaPlayerHn player, const CriManaFrameInfo* info);
  void discardFrame(CriManaPlayerHn player, const CriManaFrameInfo* info);
  bool keepFrame(CriManaPlayerHn player, CriManaFrameInfo* info);
  void executePlayer(CriManaPlayerHn player);
  bool executeVideoProcess(CriManaPlayerHn player);
  void freePlaybackWork(CriManaPlayerHn player);

 private:
  MovieMiddleware() = default;

  static uint64_t nowMillis();
  static std::string fileNameOf(const std::string& path);
  static std::string statusName(CriManaPlayerStatus status);
  CriManaPlayerObj* find(CriManaPlayerHn player, const char* call) const;
  std::string playerName(const CriManaPlayerObj* player) const;
  bool matches(const CriManaPlayerObj& player, const std::string& name) const;
  void setStatus(CriManaPlayerObj& player, CriManaPlayerStatus status);
  void fail(CriManaPlayerObj& player, const std::string& message);
  // Reads what the header would say; false when the file cannot be played.
  bool readHeader(CriManaPlayerObj& player);
  MovieSettings settingsFor(const std::string& path) const;
  // Moves the playback clock on to now.
  void advanceClock(CriManaPlayerObj& player, uint64_t now) const;
  // One status step, then decoding into free frame buffers.
  void step(CriManaPlayerObj& player);
  void decode(CriManaPlayerObj& player);
  std::unique_ptr<CriManaPlayerObj::Frame> makeFrame(CriManaPlayerObj& player) const;
  CriUint32 playbackFrames(const CriManaPlayerObj& player) const;
  bool playbackDone(const CriManaPlayerObj& player) const;
  void resetPlayback(CriManaPlayerObj& player);

  MediaCallLog m_log;
  bool m_initialized { false };
  CriManaLibConfig m_config {};
  CriManaMallocFunc m_allocate { nullptr };
  CriManaFreeFunc m_release { nullptr };
  int m_nextSerial { 1 };
  MovieSettings m_defaultMovie;
  std::map<std::string, MovieSettings> m_movies;
  std::map<std::string, bool> m_failingHeaders;
  std::map<CriManaPlayerObj*, std::unique_ptr<CriManaPlayerObj>> m_players;
};

}  // namespace engine
