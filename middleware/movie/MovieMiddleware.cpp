// @file The movie middleware of the desktop: status sequence and synthetic frames.
#include "middleware/movie/MovieMiddleware.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/CCFileUtils.h"
#include "engine/platform/DeviceClock.h"
#include "middleware/common/MiddlewareError.h"

namespace engine {

namespace {

// Imitates the movie library: players go through the real status sequence, but their frames are
// computed patterns instead of decoded pictures. Entry calls look the player up with find and
// mostly set values or request flags; step then moves a player at most one status on and fills its
// frame queue. Playback time grows in advanceClock, and it decides when a frame is due and when
// the movie is over. Frames wait in the queue until they are discarded or moved to the kept list,
// and both lists share the player's frame pools. The library must be initialized before a player
// can be created.
constexpr CriUint32 kMinimumSide = 16;
constexpr CriUint32 kPitchAlignment = 8;

CriUint32 alignedPitch(CriUint32 width) {
  // Rounds up to the next multiple: a width of 17 gives 24 / 8 * 8 = 24, while 16 stays 16.
  return (width + kPitchAlignment - 1) / kPitchAlignment * kPitchAlignment;
}

// An error counts as stopped, so a failed player can be given another file or started again.
bool isStopped(CriManaPlayerStatus status) {
  return status == CRIMANAPLAYER_STATUS_STOP || status == CRIMANAPLAYER_STATUS_PLAYEND ||
         status == CRIMANAPLAYER_STATUS_ERROR;
}

// A movie file can be played when it is a regular, readable, non-empty file.
bool isReadableMovie(const std::string& path) {
  struct stat info {};
  // Refuses missing paths, directories and empty files before anything is opened.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return false;
  std::ifstream file(path, std::ios::binary);
  char first = 0;
  // stat succeeds even on a file this process may not read, so one byte is really read.
  return static_cast<bool>(file.read(&first, 1));
}

}  // namespace

MovieMiddleware* MovieMiddleware::getInstance() {
  static MovieMiddleware instance;
  return &instance;
}

uint64_t MovieMiddleware::nowMillis() {
  // All playback clocks take their time here, so the differences between two readings share one
  // time base.
  return DeviceClock::getInstance()->steadyMillis();
}

std::string MovieMiddleware::fileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // "movies/op.usm" gives "op.usm"; a path without a slash is returned whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string MovieMiddleware::statusName(CriManaPlayerStatus status) {
  // Indexed by status value, so the order must follow CriManaPlayerStatus.
  static const char* const kNames[] = { "STOP", "DECHDR", "WAIT_PREP", "PREP", "READY", "PLAYING", "PLAYEND", "ERROR" };
  return status >= 0 && status <= CRIMANAPLAYER_STATUS_ERROR ? kNames[status] : "?";
}

void MovieMiddleware::reset() {
  // This goes through the public path, so the reset of a running library also appears in the call
  // log.
  if (m_initialized) finalize();
  m_players.clear();
  m_allocate = nullptr;
  m_release = nullptr;
  // Player names start over with movie1.
  m_nextSerial = 1;
  m_defaultMovie = MovieSettings {};
  m_movies.clear();
  m_failingHeaders.clear();
}

void MovieMiddleware::setHeaderFails(const std::string& name, bool fails) {
  if (fails) {
    // Only the key's presence counts; readHeader looks for the full path as well as the bare file
    // name.
    m_failingHeaders[name] = true;
  } else {
    m_failingHeaders.erase(name);
  }
}

bool MovieMiddleware::matches(const CriManaPlayerObj& player, const std::string& name) const {
  // A player without a file matches nothing, not even an empty name.
  return !player.path.empty() && (player.path == name || fileNameOf(player.path) == name);
}

void MovieMiddleware::endNow(const std::string& name) {
  for (auto& entry : m_players) {
    CriManaPlayerObj& player = *entry.second;
    // Players already at rest keep their status, so STOP or ERROR is not turned into PLAYEND.
    if (!matches(player, name) || isStopped(player.status)) continue;
    // Undelivered frames are dropped, while kept ones stay valid for whoever holds them.
    player.queue.clear();
    player.startRequested = false;
    player.prepareRequested = false;
    setStatus(player, CRIMANAPLAYER_STATUS_PLAYEND);
  }
}

void MovieMiddleware::failNow(const std::string& name) {
  for (auto& entry : m_players) {
    // Unlike endNow, this also reaches stopped players. The error hook runs inside the loop, so it
    // must not destroy players.
    if (matches(*entry.second, name)) fail(*entry.second, "E_MANA_DECODE: cannot decode " + entry.second->path);
  }
}

std::vector<MovieMiddleware::PlayerInfo> MovieMiddleware::players() const {
  std::vector<PlayerInfo> list;
  for (const auto& entry : m_players) {
    const CriManaPlayerObj& player = *entry.second;
    list.push_back(PlayerInfo { player.serial, player.path, player.status, player.deliveredFrames, player.kept.size(),
                                player.loop, player.paused, player.volume });
  }
  // The map is keyed by handle, so its order says nothing about age; serials restore the order of
  // creation.
  std::sort(list.begin(), list.end(), [](const PlayerInfo& a, const PlayerInfo& b) { return a.serial < b.serial; });
  return list;
}

// ---- Library --------------------------------------------------------------------------------

void MovieMiddleware::setAllocator(CriManaMallocFunc allocate, CriManaFreeFunc release, void*) {
  // Only the presence of each function is logged, since addresses would differ between runs.
  m_log.record("criMana_SetUserAllocator", { allocate != nullptr ? "function" : "(null)",
                                            release != nullptr ? "function" : "(null)" });
  m_allocate = allocate;
  m_release = release;
}

void MovieMiddleware::initialize(const CriManaLibConfig* config) {
  // These defaults apply when no configuration is given: four decoder handles and the
  // multi-threaded model.
  CriManaLibConfig settings { 4, CRIMANA_THREAD_MODEL_MULTI, CRI_MANA_VERSION };
  if (config != nullptr) settings = *config;
  m_log.record("criMana_Initialize", { std::to_string(settings.max_decoder_handles), std::to_string(settings.thread_model),
                                       std::to_string(settings.version) });
  // A second start is reported and leaves the first configuration in force.
  if (m_initialized) {
    MiddlewareError::report("E_MANA_INITIALIZED: the movie library is already initialized");
    return;
  }
  // After a refusal the library stays uninitialized, so create goes on returning null.
  if (settings.version != CRI_MANA_VERSION || settings.max_decoder_handles <= 0) {
    MiddlewareError::report("E_MANA_CONFIG: wrong library configuration", settings.version,
                            static_cast<CriUint32>(settings.max_decoder_handles));
    return;
  }
  m_config = settings;
  m_initialized = true;
}

void MovieMiddleware::finalize() {
  m_log.record("criMana_Finalize");
  // Frees the players with all their frames; handles and plane pointers held by the game are
  // invalid from here on.
  m_players.clear();
  m_initialized = false;
}

void MovieMiddleware::syncMasterTimer() {
  // One reading serves all players, so they advance to the same moment.
  uint64_t now = nowMillis();
  for (auto& entry : m_players) advanceClock(*entry.second, now);
}

void MovieMiddleware::executeMain() {
  if (!m_initialized) return;
  for (auto& entry : m_players) step(*entry.second);
}

void MovieMiddleware::advanceClock(CriManaPlayerObj& player, uint64_t now) const {
  // The comparison also guards the unsigned subtraction, which would wrap to a huge value if now
  // lay before the mark.
  if (player.status == CRIMANAPLAYER_STATUS_PLAYING && !player.paused && now > player.countedUntil) {
    player.playedMillis += static_cast<int64_t>(now - player.countedUntil);
  }
  // The mark moves even while paused, so paused time is skipped and not caught up later. Paused
  // from 1016 to 5016, a player that is next counted at 5032 gains 16 ms, not 4016.
  player.countedUntil = now;
}

// ---- Players --------------------------------------------------------------------------------

std::string MovieMiddleware::playerName(const CriManaPlayerObj* player) const {
  // Null is accepted because the entry calls log the name before they test the lookup's result.
  return player != nullptr ? "movie" + std::to_string(player->serial) : "(unknown player)";
}

CriManaPlayerObj* MovieMiddleware::find(CriManaPlayerHn player, const char* call) const {
  // The handle is compared as a key and not dereferenced, so an unknown one can be reported
  // instead of followed.
  auto found = m_players.find(player);
  if (found != m_players.end()) return found->second.get();
  MiddlewareError::report(std::string("E_MANA_PLAYER: ") + call + " with an unknown player");
  return nullptr;
}

void MovieMiddleware::setStatus(CriManaPlayerObj& player, CriManaPlayerStatus status) {
  // Setting the same status again leaves no entry in the log.
  if (player.status == status) return;
  player.status = status;
  m_log.record("status", { playerName(&player), player.path, std::to_string(status) }, statusName(status));
}

void MovieMiddleware::fail(CriManaPlayerObj& player, const std::string& message) {
  player.queue.clear();
  player.startRequested = false;
  player.prepareRequested = false;
  // The status changes before the report, so a hook that asks for it already sees ERROR.
  setStatus(player, CRIMANAPLAYER_STATUS_ERROR);
  MiddlewareError::report(message);
}

void MovieMiddleware::resetPlayback(CriManaPlayerObj& player) {
  // Kept frames, seek position, loop, pause and volume survive a reset, so values set before a
  // start still apply to it. The frame id counter also runs on; otherwise a new frame could share
  // its id with one kept from the last playback.
  player.queue.clear();
  player.decodedFrames = 0;
  player.playedMillis = 0;
  player.startRequested = false;
  player.prepareRequested = false;
}

CriManaPlayerHn MovieMiddleware::create() {
  if (!m_initialized) {
    m_log.record("criManaPlayer_Create", {}, "(null)");
    MiddlewareError::report("E_MANA_NOT_INITIALIZED: criManaPlayer_Create before the movie library was initialized");
    return nullptr;
  }
  auto player = std::make_unique<CriManaPlayerObj>();
  player->serial = m_nextSerial++;
  // The raw pointer is taken before the move, which leaves the local owner empty.
  CriManaPlayerObj* handle = player.get();
  m_players[handle] = std::move(player);
  m_log.record("criManaPlayer_Create", {}, playerName(handle));
  return handle;
}

void MovieMiddleware::destroy(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_Destroy");
  // Logged before the erase, because the name is read from the player.
  m_log.record("criManaPlayer_Destroy", { playerName(player) });
  if (player != nullptr) m_players.erase(handle);
}

void MovieMiddleware::setFramePools(CriManaPlayerHn handle, CriUint32 pools) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_SetNumberOfFramePools");
  m_log.record("criManaPlayer_SetNumberOfFramePools", { playerName(player), std::to_string(pools) });
  if (player == nullptr) return;
  // With no pool, decode could not queue a single frame; the previous number stays in force.
  if (pools == 0) {
    MiddlewareError::report("E_MANA_FRAME_POOLS: at least one frame pool is needed");
    return;
  }
  // Lowering the number drops no frames; decoding waits until enough buffers have been given back.
  player->framePools = pools;
}

void MovieMiddleware::setLoop(CriManaPlayerHn handle, bool loop) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_Loop");
  m_log.record("criManaPlayer_Loop", { playerName(player), MediaCallLog::flag(loop) });
  if (player != nullptr) player->loop = loop;
}

void MovieMiddleware::setMetaDataAllocator(CriManaPlayerHn handle, CriManaMetaFlag flag) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_SetMetaDataWorkAllocator");
  m_log.record("criManaPlayer_SetMetaDataWorkAllocator", { playerName(player), std::to_string(flag) });
}

void MovieMiddleware::setFile(CriManaPlayerHn handle, const char* path) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_SetFile");
  m_log.record("criManaPlayer_SetFile", { playerName(player), MediaCallLog::text(path) });
  if (player == nullptr) return;
  // The path is read later, during the header step, so it may not change while a playback is under
  // way.
  if (!isStopped(player->status)) {
    MiddlewareError::report("E_MANA_STATE: criManaPlayer_SetFile while " + statusName(player->status));
    return;
  }
  player->path = path != nullptr ? path : "";
  // Movie information is withheld until the new file's header has been read.
  player->headerDecoded = false;
}

void MovieMiddleware::decodeHeader(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_DecodeHeader");
  m_log.record("criManaPlayer_DecodeHeader", { playerName(player) });
  // A call during a running sequence is ignored without an error.
  if (player == nullptr || !isStopped(player->status)) return;
  resetPlayback(*player);
  // No request flag is set, so the player will rest in WAIT_PREP until prepare or start is called.
  setStatus(*player, CRIMANAPLAYER_STATUS_DECHDR);
}

void MovieMiddleware::prepare(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_Prepare");
  m_log.record("criManaPlayer_Prepare", { playerName(player) });
  if (player == nullptr) return;
  if (isStopped(player->status)) {
    resetPlayback(*player);
    setStatus(*player, CRIMANAPLAYER_STATUS_DECHDR);
  }
  // Set after resetPlayback, which clears it. During header decoding the flag waits here for step
  // to act on it.
  player->prepareRequested = true;
  if (player->status == CRIMANAPLAYER_STATUS_WAIT_PREP) setStatus(*player, CRIMANAPLAYER_STATUS_PREP);
}

void MovieMiddleware::start(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_Start");
  m_log.record("criManaPlayer_Start", { playerName(player) });
  if (player == nullptr) return;
  if (isStopped(player->status)) {
    resetPlayback(*player);
    setStatus(*player, CRIMANAPLAYER_STATUS_DECHDR);
  }
  // Starting a playing movie changes nothing and does not rewind it.
  if (player->status == CRIMANAPLAYER_STATUS_PLAYING) return;
  player->startRequested = true;
  if (player->status == CRIMANAPLAYER_STATUS_WAIT_PREP) setStatus(*player, CRIMANAPLAYER_STATUS_PREP);
  // A prepared player starts within this call; from earlier statuses the request is carried on by
  // step.
  if (player->status == CRIMANAPLAYER_STATUS_READY) {
    player->startRequested = false;
    // The clock starts now, so the time since the last step is not counted as playback.
    player->countedUntil = nowMillis();
    setStatus(*player, CRIMANAPLAYER_STATUS_PLAYING);
  }
}

void MovieMiddleware::stop(CriManaPlayerHn handle, const char* call) {
  CriManaPlayerObj* player = find(handle, call);
  m_log.record(call, { playerName(player) });
  if (player == nullptr) return;
  // Kept frames are left alone and still have to be discarded or freed by freePlaybackWork.
  resetPlayback(*player);
  setStatus(*player, CRIMANAPLAYER_STATUS_STOP);
}

void MovieMiddleware::pause(CriManaPlayerHn handle, bool paused) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_Pause");
  m_log.record("criManaPlayer_Pause", { playerName(player), MediaCallLog::flag(paused) });
  if (player == nullptr) return;
  // Time up to this moment is settled under the old state; switching first would lose the last
  // stretch before a pause or count the pause on resuming.
  advanceClock(*player, nowMillis());
  player->paused = paused;
}

bool MovieMiddleware::isPaused(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_IsPaused");
  return player != nullptr && player->paused;
}

void MovieMiddleware::setSeekPosition(CriManaPlayerHn handle, CriSint32 frame) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_SetSeekPosition");
  m_log.record("criManaPlayer_SetSeekPosition", { playerName(player), std::to_string(frame) });
  // Negative positions become 0; the upper limit waits until the header gives the number of
  // frames.
  if (player != nullptr) player->seekFrame = std::max(frame, 0);
}

void MovieMiddleware::setVolume(CriManaPlayerHn handle, CriFloat32 volume) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_SetVolume");
  m_log.record("criManaPlayer_SetVolume", { playerName(player), MediaCallLog::number(volume) });
  if (player != nullptr) player->volume = volume;
}

CriFloat32 MovieMiddleware::volume(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_GetVolume");
  return player != nullptr ? player->volume : 0.0f;
}

CriManaPlayerStatus MovieMiddleware::status(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_GetStatus");
  // An unknown handle reads as ERROR, so a caller waiting for a status does not take it for a live
  // player.
  return player != nullptr ? player->status : CRIMANAPLAYER_STATUS_ERROR;
}

bool MovieMiddleware::movieInfo(CriManaPlayerHn handle, CriManaMovieInfo* info) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_GetMovieInfo");
  // The information stays available after a stop, since stopping does not clear headerDecoded.
  if (player == nullptr || info == nullptr || !player->headerDecoded) return false;
  const MovieSettings& movie = player->movie;
  *info = CriManaMovieInfo {};
  info->is_playable = 1;
  info->width = movie.width;
  info->height = movie.height;
  info->disp_width = movie.width;
  info->disp_height = movie.height;
  info->framerate = movie.framesPerSecond * 1000;
  // At 30 frames a second this is 30000 over 1000.
  info->framerate_n = movie.framesPerSecond * 1000;
  info->framerate_d = 1000;
  info->total_frames = movie.totalFrames;
  info->num_alpha_streams = movie.alpha ? 1 : 0;
  return true;
}

// ---- Header and frames ----------------------------------------------------------------------

MovieSettings MovieMiddleware::settingsFor(const std::string& path) const {
  MovieSettings settings = m_defaultMovie;
  // An entry for the full path wins over one for the bare file name, and the default movie comes
  // last.
  auto found = m_movies.find(path);
  if (found == m_movies.end()) found = m_movies.find(fileNameOf(path));
  if (found != m_movies.end()) settings = found->second;
  settings.width = std::max(settings.width, kMinimumSide);
  settings.height = std::max(settings.height, kMinimumSide);
  // Rate and frame count are kept at 1 or more because makeFrame takes a remainder by the frame
  // count and uses the rate in the time unit.
  settings.framesPerSecond = std::max(settings.framesPerSecond, 1u);
  settings.totalFrames = std::max(settings.totalFrames, 1u);
  return settings;
}

bool MovieMiddleware::readHeader(CriManaPlayerObj& player) {
  // Checked before the disk, so a marked movie fails whether or not its file exists.
  if (m_failingHeaders.count(player.path) != 0 || m_failingHeaders.count(fileNameOf(player.path)) != 0) {
    fail(player, "E_MANA_HEADER: broken movie header in " + player.path);
    return false;
  }
  std::string path = player.path;
  // Relative names are resolved in a local copy; player.path keeps the game's spelling for lookups
  // and messages.
  if (!path.empty() && path[0] != '/') path = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
  if (path.empty() || !isReadableMovie(path)) {
    fail(player, "E_MANA_FILE: cannot read the movie " + player.path);
    return false;
  }
  // The file's content is not parsed: the settings come from the configured movies and are fixed
  // for this player until its header is read again.
  player.movie = settingsFor(player.path);
  player.headerDecoded = true;
  return true;
}

CriUint32 MovieMiddleware::playbackFrames(const CriManaPlayerObj& player) const {
  CriUint32 first = static_cast<CriUint32>(player.firstFrame);
  // A movie of 100 frames begun at frame 90 has 10 left to play.
  return first < player.movie.totalFrames ? player.movie.totalFrames - first : 0;
}

bool MovieMiddleware::playbackDone(const CriManaPlayerObj& player) const {
  if (player.loop) return false;
  CriUint32 frames = playbackFrames(player);
  // All frames must be decoded and taken, and the last one's display time must have passed.
  // Multiplying avoids rounding: for 10 frames at 30 a second, 333 ms gives 9990 against 10000 and
  // plays on, while 334 ms gives 10020 and ends.
  return player.decodedFrames >= frames && player.queue.empty() &&
         static_cast<uint64_t>(player.playedMillis) * player.movie.framesPerSecond >= static_cast<uint64_t>(frames) * 1000;
}

void MovieMiddleware::step(CriManaPlayerObj& player) {
  // Safe to combine with syncMasterTimer in one frame, since the moved mark keeps time from being
  // counted twice.
  advanceClock(player, nowMillis());
  // One status per call: after start, the first step reads the header, the second enters PREP, the
  // third READY and the fourth PLAYING.
  switch (player.status) {
    case CRIMANAPLAYER_STATUS_DECHDR:
      // On failure readHeader has already set ERROR.
      if (readHeader(player)) setStatus(player, CRIMANAPLAYER_STATUS_WAIT_PREP);
      break;
    case CRIMANAPLAYER_STATUS_WAIT_PREP:
      if (player.prepareRequested || player.startRequested) setStatus(player, CRIMANAPLAYER_STATUS_PREP);
      break;
    // A seek beyond the end is held to the last frame: 500 in a movie of 100 frames begins at 99.
    case CRIMANAPLAYER_STATUS_PREP:
      // The playback begins at the seek position, which is used up.
      player.firstFrame = std::min(player.seekFrame, static_cast<CriSint32>(player.movie.totalFrames - 1));
      player.seekFrame = 0;
      player.prepareRequested = false;
      setStatus(player, CRIMANAPLAYER_STATUS_READY);
      break;
    case CRIMANAPLAYER_STATUS_READY:
      // Without a start request the player waits here with its first frames already decoded.
      if (player.startRequested) {
        player.startRequested = false;
        player.countedUntil = nowMillis();
        setStatus(player, CRIMANAPLAYER_STATUS_PLAYING);
      }
      break;
    case CRIMANAPLAYER_STATUS_PLAYING:
      if (playbackDone(player)) setStatus(player, CRIMANAPLAYER_STATUS_PLAYEND);
      break;
    default:
      break;
  }
  // Runs after the status change, so a player that has just become READY gets its frames in the
  // same call.
  decode(player);
}

void MovieMiddleware::decode(CriManaPlayerObj& player) {
  if (player.status != CRIMANAPLAYER_STATUS_READY && player.status != CRIMANAPLAYER_STATUS_PLAYING) return;
  CriUint32 frames = playbackFrames(player);
  // With 3 pools and 1 kept frame, 2 frames are queued. Kept frames that are not discarded can
  // therefore halt decoding altogether.
  while (player.queue.size() + player.kept.size() < player.framePools && (player.loop || player.decodedFrames < frames)) {
    player.queue.push_back(makeFrame(player));
    ++player.decodedFrames;
  }
}

std::unique_ptr<CriManaPlayerObj::Frame> MovieMiddleware::makeFrame(CriManaPlayerObj& player) const {
  const MovieSettings& movie = player.movie;
  auto frame = std::make_unique<CriManaPlayerObj::Frame>();
  CriManaFrameInfo& info = frame->info;
  // With 100 frames, a start at 90 and 15 frames made so far, this is 105: frame 5 of the file,
  // after one loop.
  CriUint32 fileFrame = static_cast<CriUint32>(player.firstFrame) + player.decodedFrames;
  info.frame_no = static_cast<CriSint32>(player.decodedFrames);
  info.frame_no_per_file = static_cast<CriSint32>(fileFrame % movie.totalFrames);
  info.cnt_concatenated_movie = fileFrame / movie.totalFrames;
  info.width = movie.width;
  info.height = movie.height;
  info.disp_width = movie.width;
  info.disp_height = movie.height;
  info.framerate = movie.framesPerSecond * 1000;
  info.framerate_n = movie.framesPerSecond * 1000;
  info.framerate_d = 1000;
  info.total_frames_per_file = movie.totalFrames;
  // Counted from the start of playback, so time runs on across loops and seeks. At 30 frames a
  // second, frame 15 is due at 15000 / 30000 = 0.5 s.
  info.time = static_cast<CriUint64>(player.decodedFrames) * 1000;
  info.tunit = static_cast<CriUint64>(movie.framesPerSecond) * 1000;
  info.num_images = movie.alpha ? 4 : 3;
  info.frame_id = player.nextFrameId++;

  // Plane sizes: Y and A at the movie size, U and V at half of it.
  const CriUint32 widths[4] = { movie.width, (movie.width + 1) / 2, (movie.width + 1) / 2, movie.width };
  // Odd sides round up, so 17 lines of luminance go with 9 lines of chroma.
  const CriUint32 heights[4] = { movie.height, (movie.height + 1) / 2, (movie.height + 1) / 2, movie.height };
  size_t total = 0;
  // A 16 by 16 movie without alpha needs 256 + 64 + 64 = 384 bytes.
  for (CriUint32 plane = 0; plane < info.num_images; ++plane) total += alignedPitch(widths[plane]) * heights[plane];
  // The buffer must have its full size before plane pointers are taken; a later resize could move
  // it and leave them dangling.
  frame->pixels.resize(total);

  CriUint8* cursor = frame->pixels.data();
  // The ramp moves 4 steps a frame and stays between 16 and 235. In frame 10, the pixel at x 5, y
  // 3 is 16 + 48 = 64. Using the number within the file makes each loop repeat the same pictures.
  CriUint32 shift = static_cast<CriUint32>(info.frame_no_per_file) * 4;
  for (CriUint32 plane = 0; plane < info.num_images; ++plane) {
    CriManaImageBufferInfo& image = info.image_info[plane];
    image.imageptr = cursor;
    image.line_pitch = alignedPitch(widths[plane]);
    image.line_size = widths[plane];
    image.num_lines = heights[plane];
    image.bufsize = image.line_pitch * image.num_lines;
    for (CriUint32 y = 0; y < image.num_lines; ++y) {
      CriUint8* line = cursor + static_cast<size_t>(y) * image.line_pitch;
      // The padding up to the pitch is filled as well, not just the visible width.
      for (CriUint32 x = 0; x < image.line_pitch; ++x) {
        // Luminance: a diagonal ramp that moves with the frame; chroma grey; alpha opaque.
        line[x] = plane == 0 ? static_cast<CriUint8>(16 + (x + y + shift) % 220) : (plane == 3 ? 255 : 128);
      }
    }
    cursor += image.bufsize;
  }
  return frame;
}

bool MovieMiddleware::referFrame(CriManaPlayerHn handle, CriManaFrameInfo* info) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_ReferFrame");
  // A null target and an empty queue give the same false, without an error report.
  if (player == nullptr || info == nullptr || player->queue.empty()) return false;
  *info = player->queue.front()->info;
  return true;
}

bool MovieMiddleware::isFrameOnTime(CriManaPlayerHn handle, const CriManaFrameInfo* info) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_IsFrameOnTime");
  // A cleared frame information has a zero time unit and is not treated as due.
  if (player == nullptr || info == nullptr || info->tunit == 0) return false;
  if (player->status != CRIMANAPLAYER_STATUS_PLAYING) return false;
  // Compares time / tunit with playedMillis / 1000 without dividing. Frame 15 at 30 a second gives
  // 15000000 on both sides at 500 ms, so it is due exactly then.
  return info->time * 1000 <= static_cast<CriUint64>(player->playedMillis) * info->tunit;
}

void MovieMiddleware::discardFrame(CriManaPlayerHn handle, const CriManaFrameInfo* info) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_DiscardFrame");
  if (player == nullptr || info == nullptr) return;
  // Matched by id, because the caller holds a copy of the information and not the frame itself.
  auto sameFrame = [info](const std::unique_ptr<CriManaPlayerObj::Frame>& frame) {
    return frame->info.frame_id == info->frame_id;
  };
  auto queued = std::find_if(player->queue.begin(), player->queue.end(), sameFrame);
  if (queued != player->queue.end()) {
    player->queue.erase(queued);
    // Kept frames were counted when they were taken, so the branch below does not count them
    // again.
    ++player->deliveredFrames;
    return;
  }
  auto kept = std::find_if(player->kept.begin(), player->kept.end(), sameFrame);
  // A frame that is in neither list, such as one dropped by a stop, is ignored.
  if (kept != player->kept.end()) player->kept.erase(kept);
}

bool MovieMiddleware::keepFrame(CriManaPlayerHn handle, CriManaFrameInfo* info) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_KeepFrame");
  if (player == nullptr || info == nullptr || player->queue.empty()) return false;
  *info = player->queue.front()->info;
  // Only ownership moves; the pixels stay where they are, so the pointers just copied remain
  // valid. The frame still occupies its pool.
  player->kept.push_back(std::move(player->queue.front()));
  player->queue.pop_front();
  ++player->deliveredFrames;
  return true;
}

void MovieMiddleware::executePlayer(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_ExecuteMain");
  if (player != nullptr && m_initialized) step(*player);
}

bool MovieMiddleware::executeVideoProcess(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_ExecuteVideoProcess");
  if (player == nullptr) return false;
  // Decodes without a status step or clock update, so this call alone does not carry a player to
  // READY.
  decode(*player);
  return !isStopped(player->status);
}

void MovieMiddleware::freePlaybackWork(CriManaPlayerHn handle) {
  CriManaPlayerObj* player = find(handle, "criManaPlayer_FreePlaybackWork");
  m_log.record("criManaPlayer_FreePlaybackWork", { playerName(player) });
  if (player == nullptr) return;
  // A running playback is refused with an error, and its frames stay untouched.
  if (!isStopped(player->status)) {
    MiddlewareError::report("E_MANA_STATE: criManaPlayer_FreePlaybackWork while " + statusName(player->status));
    return;
  }
  player->queue.clear();
  // Unlike a stop, this also releases kept frames, so their plane pointers must no longer be used.
  player->kept.clear();
}

}  // namespace engine
