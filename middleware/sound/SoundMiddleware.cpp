// @file The silent sound middleware of the desktop.
#include "middleware/sound/SoundMiddleware.h"

#include <algorithm>

#include "engine/platform/DeviceClock.h"
#include "middleware/common/MiddlewareError.h"
#include "middleware/sound/SoundSettings.h"

namespace engine {

namespace {

// Models the CRI Atom sound library as bookkeeping, with no audio output: calls are checked,
// logged and turned into state. Once a Java VM is set and the library initialized, a player gets a
// cue or file, and start() turns that into a playback with its own id, provided a voice pool
// exists. executeMain() must then be called regularly, since it is what advances playbacks by the
// steady clock and removes those that have run out; status and time queries only read the result.
// Handles are addresses of objects owned here and are looked up before use, so an unknown one is
// reported instead of followed.
std::string numberText(int64_t value) {
  return std::to_string(value);
}

std::string statusText(CriAtomExPlaybackStatus status) {
  switch (status) {
    case CRIATOMEXPLAYBACK_STATUS_PREP: return "PREP";
    case CRIATOMEXPLAYBACK_STATUS_PLAYING: return "PLAYING";
    case CRIATOMEXPLAYBACK_STATUS_REMOVED: return "REMOVED";
  }
  // Reached only by a value outside the listed states.
  return "?";
}

}  // namespace

SoundMiddleware* SoundMiddleware::getInstance() {
  static SoundMiddleware instance;
  return &instance;
}

uint64_t SoundMiddleware::nowMillis() {
  return DeviceClock::getInstance()->steadyMillis();
}

// Gives the part after the last slash: "sound/bgm/title.acb" becomes "title.acb", and a name
// without a slash is returned whole.
std::string SoundMiddleware::fileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Goes further than finalize(): the Java VM, the memory functions and the cue definitions are
// dropped too, and player and playback numbering starts over. The call log is left alone.
void SoundMiddleware::reset() {
  if (m_initialized) finalize();
  m_javaVM = nullptr;
  m_malloc = nullptr;
  m_mallocObject = nullptr;
  m_free = nullptr;
  m_freeObject = nullptr;
  m_cueDefinitions.clear();
  m_lastPlaybackId = 0;
  m_nextPlayerSerial = 1;
}

void SoundMiddleware::defineCueSheet(const std::string& name, std::vector<CueDefinition> cues) {
  // Replaces an earlier definition of the same name. Sheets already loaded keep their own copy of
  // the cues, so a new definition takes effect at the next loadAcb().
  m_cueDefinitions[name] = std::move(cues);
}

// ---- Test controls --------------------------------------------------------------------------

void SoundMiddleware::endPlayback(CriAtomExPlaybackId id) {
  auto it = m_playbacks.find(id);
  // Removed as having run out, so the player can reach PLAYEND just as it does after a natural
  // end.
  if (it != m_playbacks.end()) removePlayback(it, true);
}

bool SoundMiddleware::matches(const Playback& playback, const std::string& subject) const {
  // A playback of "bgm/title.mp3" matches both that full path and plain "title.mp3".
  return playback.subject == subject || fileNameOf(playback.subject) == subject;
}

void SoundMiddleware::endPlaybacksOf(const std::string& subject) {
  for (auto it = m_playbacks.begin(); it != m_playbacks.end();) {
    // Step on before removing: erasing from a map invalidates only the iterator of the erased
    // entry.
    auto current = it++;
    if (matches(current->second, subject)) removePlayback(current, true);
  }
}

void SoundMiddleware::endAllPlaybacks() {
  while (!m_playbacks.empty()) removePlayback(m_playbacks.begin(), true);
}

std::vector<SoundMiddleware::PlaybackInfo> SoundMiddleware::playbacks() const {
  std::vector<PlaybackInfo> list;
  for (const auto& [id, playback] : m_playbacks) {
    // The played time is the value banked by the last settle(), not one computed for this moment.
    list.push_back(PlaybackInfo { id, playback.player->serial, playback.subject, playback.status, playback.volume,
                                  playback.playedMillis, playback.endless, playback.paused });
  }
  return list;
}

// ---- Library --------------------------------------------------------------------------------

void SoundMiddleware::setMallocFunction(CriAtomMallocFunc function, void* object) {
  m_log.record("criAtom_SetUserMallocFunction", { function != nullptr ? "function" : "(null)" });
  m_malloc = function;
  m_mallocObject = object;
}

void SoundMiddleware::setFreeFunction(CriAtomFreeFunc function, void* object) {
  m_log.record("criAtom_SetUserFreeFunction", { function != nullptr ? "function" : "(null)" });
  m_free = function;
  m_freeObject = object;
}

void SoundMiddleware::setJavaVM(void* vm) {
  m_log.record("criAtom_SetJavaVM_ANDROID", { vm != nullptr ? "vm" : "(null)" });
  m_javaVM = vm;
}

void SoundMiddleware::initialize(const CriAtomExConfig_ANDROID* config) {
  m_log.record("criAtomEx_Initialize_ANDROID", { config != nullptr ? "config" : "(null)" });
  // A second call is reported and leaves the running configuration as it is.
  if (m_initialized) {
    MiddlewareError::report("E_ATOM_INITIALIZED: the sound library is already initialized");
    return;
  }
  // setJavaVM() has to come first. finalize() keeps the VM, so a later initialize() does not need
  // it set again, but reset() clears it.
  if (m_javaVM == nullptr) {
    MiddlewareError::report("E_ATOM_NO_JAVA_VM: set the Java VM before initializing the sound library");
    return;
  }
  CriAtomExConfig_ANDROID defaults;
  criAtomEx_SetDefaultConfig_ANDROID(&defaults);
  // A given configuration is taken whole; its fields are not merged with the defaults.
  m_config = config != nullptr ? *config : defaults;
  m_initialized = true;
  m_soundStopped = false;
}

// Destroys the owned objects, so player, cue sheet, voice pool and decrypter handles all become
// invalid. Playbacks hold plain pointers to players and are cleared first. Cue definitions, the
// Java VM and the memory functions stay for the next initialize().
void SoundMiddleware::finalize() {
  m_log.record("criAtomEx_Finalize_ANDROID");
  m_playbacks.clear();
  m_players.clear();
  m_acbs.clear();
  m_voicePools.clear();
  m_streaming.clear();
  m_decrypter.reset();
  m_acfRegistered = false;
  m_assetsAccess = false;
  m_performanceMonitor = false;
  m_soundStopped = false;
  m_initialized = false;
}

void SoundMiddleware::executeMain() {
  if (!m_initialized) return;
  // One clock reading serves the whole pass, so playbacks started together stay in step.
  uint64_t now = nowMillis();
  for (auto it = m_playbacks.begin(); it != m_playbacks.end();) {
    auto current = it++;
    Playback& playback = current->second;
    if (m_soundStopped || playback.paused) {
      // Moving the mark forward without adding time keeps the silent span from being credited
      // later. The status is left as it was.
      playback.countedUntil = now;
      continue;
    }
    settle(playback, now);
    // Checked before the status is set, so a playback whose length passes before its first tick is
    // removed without ever being marked as playing. With a length of 500 started at clock 1000, a
    // tick at 1200 banks 200 and marks it playing; a tick at 1600 banks 600 and removes it.
    if (!playback.endless && playback.playedMillis >= playback.lengthMillis) {
      removePlayback(current, true);
      continue;
    }
    playback.status = CRIATOMEXPLAYBACK_STATUS_PLAYING;
  }
}

// Banks the time since countedUntil and moves that mark to now. The paused and stopped flags are
// read as they stand, so call this before changing either one; afterwards the span would be judged
// by the new state.
void SoundMiddleware::settle(Playback& playback, uint64_t now) const {
  if (!m_soundStopped && !playback.paused && now > playback.countedUntil) {
    playback.playedMillis += static_cast<int64_t>(now - playback.countedUntil);
  }
  playback.countedUntil = now;
}

void SoundMiddleware::stopSound() {
  m_log.record("criAtomEx_StopSound_ANDROID");
  uint64_t now = nowMillis();
  // Banks the running time while m_soundStopped is still false; with the flag set first, settle()
  // would drop it.
  for (auto& entry : m_playbacks) settle(entry.second, now);
  m_soundStopped = true;
}

void SoundMiddleware::startSound() {
  m_log.record("criAtomEx_StartSound_ANDROID");
  uint64_t now = nowMillis();
  // Moves every mark past the stopped span, so a playback halted at 300 ms goes on from 300 ms.
  for (auto& entry : m_playbacks) entry.second.countedUntil = now;
  m_soundStopped = false;
}

CriError SoundMiddleware::enableAssetsAccess(void* vm, void* context) {
  m_log.record("criFs_EnableAssetsAccess_ANDROID", { vm != nullptr ? "vm" : "(null)",
                                                     context != nullptr ? "context" : "(null)" });
  // Both pointers are needed; a failed call leaves an earlier successful one in force.
  if (vm == nullptr || context == nullptr) {
    MiddlewareError::report("E_FS_ASSETS: the Java VM and the activity are needed for assets access");
    return CRIERR_INVALID_PARAMETER;
  }
  m_assetsAccess = true;
  return CRIERR_OK;
}

void SoundMiddleware::setPerformanceMonitor(bool attached) {
  m_log.record(attached ? "criAtomEx_AttachPerformanceMonitor" : "criAtomEx_DetachPerformanceMonitor");
  m_performanceMonitor = attached;
}

// Reports the named call when the library is not running. The caller still has to return its own
// failure value.
bool SoundMiddleware::requireInitialized(const char* call) const {
  if (m_initialized) return true;
  MiddlewareError::report(std::string("E_ATOM_NOT_INITIALIZED: ") + call + " before the sound library was initialized");
  return false;
}

// ---- Decryption, streaming, voice pools -----------------------------------------------------

CriAtomExDecrypterHn SoundMiddleware::createDecrypter(const CriAtomExDecrypterConfig* config) {
  // The key is a secret: it is neither logged nor kept.
  m_log.record("criAtomExDecrypter_Create", { config != nullptr ? "config" : "(null)" });
  if (!requireInitialized("criAtomExDecrypter_Create")) return nullptr;
  if (config == nullptr) {
    MiddlewareError::report("E_ATOM_DECRYPTER: no decrypter configuration");
    return nullptr;
  }
  // A single decrypter is held: creating another destroys the previous one and ends the life of
  // its handle.
  m_decrypter = std::make_unique<CriAtomExDecrypterObj>();
  m_decrypter->atomDecryption = config->enable_atom_decryption != CRI_FALSE;
  m_decrypter->manaDecryption = config->enable_mana_decryption != CRI_FALSE;
  return m_decrypter.get();
}

CriAtomDbasId SoundMiddleware::createStreaming(const CriAtomDbasConfig* config) {
  if (!requireInitialized("criAtomDbas_Create")) {
    // The log entry carries the result, so the failing path writes its own entry with the illegal
    // id.
    m_log.record("criAtomDbas_Create", {}, numberText(CRIATOMDBAS_ILLEGAL_ID));
    return CRIATOMDBAS_ILLEGAL_ID;
  }
  CriAtomDbasId id = m_nextStreamingId++;
  m_streaming.push_back(id);
  m_log.record("criAtomDbas_Create", { config != nullptr ? numberText(config->max_streams) + " streams" : "(null)" },
               numberText(id));
  return id;
}

void SoundMiddleware::destroyStreaming(CriAtomDbasId id) {
  m_log.record("criAtomDbas_Destroy", { numberText(id) });
  auto found = std::find(m_streaming.begin(), m_streaming.end(), id);
  if (found == m_streaming.end()) {
    // Destroying the same id twice ends here as well, because the first call removed it from the
    // list.
    MiddlewareError::report("E_ATOM_DBAS: criAtomDbas_Destroy of an unknown id");
    return;
  }
  m_streaming.erase(found);
}

CriAtomExVoicePoolHn SoundMiddleware::allocateVoicePool(const CriAtomExStandardVoicePoolConfig* config) {
  CriAtomExStandardVoicePoolConfig settings;
  criAtomExVoicePool_SetDefaultConfigForStandardVoicePool(&settings);
  // Defaults stand only for a null configuration; a given one replaces them entirely, and the log
  // below shows the values in effect.
  if (config != nullptr) settings = *config;
  m_log.record("criAtomExVoicePool_AllocateStandardVoicePool",
               { numberText(settings.num_voices) + " voices", numberText(settings.player_config.max_channels) + " ch",
                 numberText(settings.player_config.max_sampling_rate) + " Hz" });
  if (!requireInitialized("criAtomExVoicePool_AllocateStandardVoicePool")) return nullptr;
  if (settings.num_voices <= 0) {
    MiddlewareError::report("E_ATOM_VOICE_POOL: a voice pool needs at least one voice");
    return nullptr;
  }
  // Each pool is allocated on its own, so its address stays valid as a handle while the vector
  // grows.
  m_voicePools.push_back(std::make_unique<CriAtomExVoicePoolObj>(CriAtomExVoicePoolObj { settings }));
  return m_voicePools.back().get();
}

void SoundMiddleware::freeVoicePool(CriAtomExVoicePoolHn pool) {
  m_log.record("criAtomExVoicePool_Free");
  // Compares addresses only, so a handle that was already freed is not dereferenced.
  auto found = std::find_if(m_voicePools.begin(), m_voicePools.end(),
                            [pool](const auto& entry) { return entry.get() == pool; });
  if (found == m_voicePools.end()) {
    MiddlewareError::report("E_ATOM_VOICE_POOL: criAtomExVoicePool_Free of an unknown pool");
    return;
  }
  m_voicePools.erase(found);
}

// ---- Cue sheets -----------------------------------------------------------------------------

bool SoundMiddleware::registerAcf(const char* path) {
  std::string name = MediaCallLog::text(path);
  bool found = !SoundSettings::findFile(name).empty();
  // Worked out before logging so that the entry carries the result. The checks below repeat the
  // parts in order to choose the right error message.
  bool ok = m_initialized && path != nullptr && (found || !SoundSettings::getInstance()->failsMissingFiles());
  m_log.record("criAtomEx_RegisterAcfFile", { name }, MediaCallLog::flag(ok));
  if (!requireInitialized("criAtomEx_RegisterAcfFile")) return false;
  if (!ok) {
    MiddlewareError::report("E_ATOM_ACF: cannot read the configuration file " + name);
    return false;
  }
  m_acfRegistered = true;
  return true;
}

void SoundMiddleware::unregisterAcf() {
  m_log.record("criAtomEx_UnregisterAcf");
  m_acfRegistered = false;
}

CriAtomExAcbHn SoundMiddleware::loadAcb(const char* acbPath, const char* awbPath) {
  std::string path = MediaCallLog::text(acbPath);
  m_log.record("criAtomExAcb_LoadAcbFile", { path, MediaCallLog::text(awbPath) });
  if (!requireInitialized("criAtomExAcb_LoadAcbFile")) return nullptr;
  // A null path fails under any setting; a file that is not found fails only when the settings ask
  // for it.
  if (acbPath == nullptr || (SoundSettings::findFile(path).empty() && SoundSettings::getInstance()->failsMissingFiles())) {
    MiddlewareError::report("E_ATOM_ACB: cannot read the cue sheet " + path);
    return nullptr;
  }
  auto sheet = std::make_unique<CriAtomExAcbObj>();
  std::string file = fileNameOf(path);
  // The sheet name is the file name up to its last dot, so "se/battle.acb" looks up the definition
  // "battle". Without a dot, substr() receives npos and keeps the whole name.
  sheet->name = file.substr(0, file.find_last_of('.'));
  auto defined = m_cueDefinitions.find(sheet->name);
  // A sheet without a definition still loads but has no cues, so each later cue lookup in it
  // fails.
  if (defined != m_cueDefinitions.end()) {
    for (const CueDefinition& cue : defined->second) sheet->cues.push_back({ cue.id, cue.name, cue.lengthMillis });
  }
  m_acbs.push_back(std::move(sheet));
  return m_acbs.back().get();
}

void SoundMiddleware::releaseAcb(CriAtomExAcbHn acb) {
  m_log.record("criAtomExAcb_Release");
  auto found = std::find_if(m_acbs.begin(), m_acbs.end(), [acb](const auto& entry) { return entry.get() == acb; });
  if (found == m_acbs.end()) {
    MiddlewareError::report("E_ATOM_ACB: criAtomExAcb_Release of an unknown cue sheet");
    return;
  }
  // Players set to a cue of this sheet, matched by name, lose their source, and their next start()
  // fails until a new cue or file is set. This must run before the sheet is erased, because
  // findCue() still searches it. Running playbacks carry their own length and go on.
  for (auto& entry : m_players) {
    CriAtomExPlayerObj& player = *entry.second;
    if (player.source == CriAtomExPlayerObj::Source::Cue && findCue(acb, player.subject.c_str(), nullptr, nullptr, nullptr)) {
      player.source = CriAtomExPlayerObj::Source::None;
    }
  }
  m_acbs.erase(found);
}

// Returns the sheet only if it is still loaded. A null call name makes the lookup silent, for
// callers that do not want an error report.
CriAtomExAcbObj* SoundMiddleware::findAcb(CriAtomExAcbHn acb, const char* call) const {
  for (const auto& entry : m_acbs) {
    if (entry.get() == acb) return entry.get();
  }
  if (call != nullptr) MiddlewareError::report(std::string("E_ATOM_ACB: ") + call + " with an unknown cue sheet");
  return nullptr;
}

const CriAtomExAcbObj::Cue* SoundMiddleware::findCue(CriAtomExAcbHn acb, const char* name, const CriAtomExCueId* id,
                                                     const CriAtomExAcbObj** sheet, const char* call) const {
  std::vector<const CriAtomExAcbObj*> sheets;
  if (acb == nullptr) {
    // A null handle means all loaded sheets in load order, and the first match wins when two
    // sheets share a name or id.
    for (const auto& entry : m_acbs) sheets.push_back(entry.get());
  } else if (const CriAtomExAcbObj* one = findAcb(acb, call)) {
    sheets.push_back(one);
  }
  for (const CriAtomExAcbObj* candidate : sheets) {
    for (const auto& cue : candidate->cues) {
      // A name takes precedence over an id; with neither given, nothing matches.
      bool same = name != nullptr ? cue.name == name : (id != nullptr && cue.id == *id);
      if (!same) continue;
      if (sheet != nullptr) *sheet = candidate;
      // Points into the sheet's own list, so it is valid only until that sheet is released.
      return &cue;
    }
  }
  return nullptr;
}

void SoundMiddleware::fillCueInfo(const CriAtomExAcbObj::Cue& cue, CriAtomExCueInfo* info) const {
  SoundSettings* settings = SoundSettings::getInstance();
  // A cue length of 0 means that none was given, and the default is used. start() applies the same
  // rule, so the length reported here agrees with the one played.
  int64_t length = cue.lengthMillis == 0 ? settings->defaultLengthMillis() : cue.lengthMillis;
  settings->configuredLength(cue.name, length);
  *info = CriAtomExCueInfo { cue.id, cue.name.c_str(), length };
}

bool SoundMiddleware::cueInfoByName(CriAtomExAcbHn acb, const char* name, CriAtomExCueInfo* info) {
  // A null name skips the search and is answered like an unknown cue.
  const CriAtomExAcbObj::Cue* cue = name != nullptr ? findCue(acb, name, nullptr, nullptr, "criAtomExAcb_GetCueInfoByName") : nullptr;
  m_log.record("criAtomExAcb_GetCueInfoByName", { MediaCallLog::text(name) }, MediaCallLog::flag(cue != nullptr));
  // The log tells whether the cue exists, so with a null info it can say true while the call
  // returns false.
  if (cue == nullptr || info == nullptr) return false;
  fillCueInfo(*cue, info);
  return true;
}

bool SoundMiddleware::cueInfoById(CriAtomExAcbHn acb, CriAtomExCueId id, CriAtomExCueInfo* info) {
  const CriAtomExAcbObj::Cue* cue = findCue(acb, nullptr, &id, nullptr, "criAtomExAcb_GetCueInfoById");
  m_log.record("criAtomExAcb_GetCueInfoById", { numberText(id) }, MediaCallLog::flag(cue != nullptr));
  if (cue == nullptr || info == nullptr) return false;
  fillCueInfo(*cue, info);
  return true;
}

// ---- Players --------------------------------------------------------------------------------

std::string SoundMiddleware::playerName(const CriAtomExPlayerObj* player) const {
  // Accepts null because callers log before they check the result of findPlayer().
  return player != nullptr ? "player" + std::to_string(player->serial) : "(unknown player)";
}

// The handle serves only as a map key until it is found, so a null or destroyed one gives an error
// report and null.
CriAtomExPlayerObj* SoundMiddleware::findPlayer(CriAtomExPlayerHn player, const char* call) const {
  auto found = m_players.find(player);
  if (found != m_players.end()) return found->second.get();
  MiddlewareError::report(std::string("E_ATOM_PLAYER: ") + call + " with an unknown player");
  return nullptr;
}

CriAtomExPlayerHn SoundMiddleware::createPlayer(const CriAtomExPlayerConfig* config) {
  if (!requireInitialized("criAtomExPlayer_Create")) {
    m_log.record("criAtomExPlayer_Create", {}, "(null)");
    return nullptr;
  }
  auto player = std::make_unique<CriAtomExPlayerObj>();
  player->serial = m_nextPlayerSerial++;
  criAtomExPlayer_SetDefaultConfig(&player->config);
  if (config != nullptr) player->config = *config;
  // Take the address before the move, which leaves the local pointer empty. The key and the owned
  // object are the same address.
  CriAtomExPlayerObj* handle = player.get();
  m_players[handle] = std::move(player);
  m_log.record("criAtomExPlayer_Create", {}, playerName(handle));
  return handle;
}

void SoundMiddleware::destroyPlayer(CriAtomExPlayerHn handle) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_Destroy");
  m_log.record("criAtomExPlayer_Destroy", { playerName(player) });
  if (player == nullptr) return;
  // Playbacks point at their player without owning it, so they must go before it is freed;
  // otherwise the next executeMain() could follow a dead pointer.
  removePlaybacksOf(player);
  m_players.erase(handle);
}

void SoundMiddleware::setCueName(CriAtomExPlayerHn handle, CriAtomExAcbHn acb, const char* name) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetCueName");
  m_log.record("criAtomExPlayer_SetCueName", { playerName(player), MediaCallLog::text(name) });
  if (player == nullptr) return;
  // Set even when the cue turns out to be missing, because start() names it in its error message.
  player->subject = MediaCallLog::text(name);
  const CriAtomExAcbObj::Cue* cue = name != nullptr ? findCue(acb, name, nullptr, nullptr, "criAtomExPlayer_SetCueName") : nullptr;
  if (cue == nullptr) {
    // Remembered as missing rather than keeping the previous cue, so a later start() fails instead
    // of playing the wrong sound.
    player->source = CriAtomExPlayerObj::Source::MissingCue;
    MiddlewareError::report("E_ATOM_CUE: no cue named " + player->subject);
    return;
  }
  player->source = CriAtomExPlayerObj::Source::Cue;
  // Stored unresolved: 0 is replaced by the default length only at start(), so a changed default
  // still applies.
  player->cueLengthMillis = cue->lengthMillis;
}

void SoundMiddleware::setCueId(CriAtomExPlayerHn handle, CriAtomExAcbHn acb, CriAtomExCueId id) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetCueId");
  m_log.record("criAtomExPlayer_SetCueId", { playerName(player), numberText(id) });
  if (player == nullptr) return;
  const CriAtomExAcbObj::Cue* cue = findCue(acb, nullptr, &id, nullptr, "criAtomExPlayer_SetCueId");
  if (cue == nullptr) {
    player->source = CriAtomExPlayerObj::Source::MissingCue;
    // There is no name to show, so for id 7 the subject becomes "cue 7".
    player->subject = "cue " + numberText(id);
    MiddlewareError::report("E_ATOM_CUE: no cue with id " + numberText(id));
    return;
  }
  player->source = CriAtomExPlayerObj::Source::Cue;
  // The name, not the id, is kept, so configured lengths and endPlaybacksOf() work the same for
  // both ways of choosing a cue.
  player->subject = cue->name;
  player->cueLengthMillis = cue->lengthMillis;
}

void SoundMiddleware::setFile(CriAtomExPlayerHn handle, const char* path) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetFile");
  m_log.record("criAtomExPlayer_SetFile", { playerName(player), MediaCallLog::text(path) });
  if (player == nullptr) return;
  std::string file = MediaCallLog::text(path);
  // The length must stay below the limit: a max_path of 256 accepts 255 characters and refuses
  // 256.
  if (path == nullptr || static_cast<CriSint32>(file.size()) >= player->config.max_path) {
    // Drops the earlier source too, so that a refused path does not leave the old file ready to
    // start.
    player->source = CriAtomExPlayerObj::Source::None;
    MiddlewareError::report("E_ATOM_PATH: a file path longer than the player's limit, or none",
                            static_cast<CriUint32>(file.size()), static_cast<CriUint32>(player->config.max_path));
    return;
  }
  // Whether the file exists is not checked until start().
  player->source = CriAtomExPlayerObj::Source::File;
  player->subject = file;
}

void SoundMiddleware::setFormat(CriAtomExPlayerHn handle, CriAtomExFormat format) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetFormat");
  m_log.record("criAtomExPlayer_SetFormat", { playerName(player), numberText(format) });
  if (player != nullptr) player->format = format;
}

void SoundMiddleware::setNumChannels(CriAtomExPlayerHn handle, CriSint32 channels) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetNumChannels");
  m_log.record("criAtomExPlayer_SetNumChannels", { playerName(player), numberText(channels) });
  if (player != nullptr) player->numChannels = channels;
}

void SoundMiddleware::setSamplingRate(CriAtomExPlayerHn handle, CriSint32 rate) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetSamplingRate");
  m_log.record("criAtomExPlayer_SetSamplingRate", { playerName(player), numberText(rate) });
  if (player != nullptr) player->samplingRate = rate;
}

void SoundMiddleware::setVolume(CriAtomExPlayerHn handle, CriFloat32 volume) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_SetVolume");
  m_log.record("criAtomExPlayer_SetVolume", { playerName(player), MediaCallLog::number(volume) });
  // Affects later starts only; playbacks already running keep their volume until updateAll()
  // copies it to them.
  if (player != nullptr) player->volume = volume;
}

void SoundMiddleware::updateAll(CriAtomExPlayerHn handle) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_UpdateAll");
  m_log.record("criAtomExPlayer_UpdateAll", { playerName(player) });
  if (player == nullptr) return;
  for (auto& entry : m_playbacks) {
    if (entry.second.player == player) entry.second.volume = player->volume;
  }
}

void SoundMiddleware::limitLoopCount(CriAtomExPlayerHn handle, CriSint32 count) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_LimitLoopCount");
  m_log.record("criAtomExPlayer_LimitLoopCount", { playerName(player), numberText(count) });
  // Read at start(), so a change does not reach playbacks that are already running.
  if (player != nullptr) player->loopLimit = count;
}

CriAtomExPlaybackId SoundMiddleware::nextPlaybackId() {
  ++m_lastPlaybackId;
  // Steps over 0 and the invalid marker when the counter wraps, so that neither is handed out as a
  // real id.
  if (m_lastPlaybackId == CRIATOMEX_INVALID_PLAYBACK_ID || m_lastPlaybackId == 0) m_lastPlaybackId = 1;
  return m_lastPlaybackId;
}

CriAtomExPlaybackId SoundMiddleware::start(CriAtomExPlayerHn handle) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_Start");
  // The common exit for failures: it marks the player as failed, so playerStatus() gives ERROR
  // until a successful start() or a stop(), and it logs and returns the invalid id.
  auto fail = [this, player](const std::string& message) {
    if (player != nullptr) player->failed = true;
    if (!message.empty()) MiddlewareError::report(message);
    m_log.record("criAtomExPlayer_Start", { playerName(player) }, "INVALID");
    return CRIATOMEX_INVALID_PLAYBACK_ID;
  };
  // findPlayer() has already reported the unknown handle, so the message stays empty to avoid a
  // second report.
  if (player == nullptr) return fail("");
  SoundSettings* settings = SoundSettings::getInstance();
  Playback playback;
  playback.player = player;
  playback.subject = player->subject;
  switch (player->source) {
    case CriAtomExPlayerObj::Source::None:
      return fail("E_ATOM_NO_DATA: criAtomExPlayer_Start with no cue or file set on " + playerName(player));
    case CriAtomExPlayerObj::Source::MissingCue:
      return fail("E_ATOM_CUE: no cue named " + player->subject);
    case CriAtomExPlayerObj::Source::Cue: {
      int64_t length = player->cueLengthMillis == 0 ? settings->defaultLengthMillis() : player->cueLengthMillis;
      settings->configuredLength(player->subject, length);
      playback.lengthMillis = length;
      break;
    }
    case CriAtomExPlayerObj::Source::File: {
      std::string fullPath = SoundSettings::findFile(player->subject);
      if (fullPath.empty() && settings->failsMissingFiles()) {
        return fail("E_ATOM_FILE: cannot open " + player->subject);
      }
      playback.lengthMillis = settings->lengthOfFile(player->subject, fullPath);
      break;
    }
  }
  // Tested after the source, so a player without data gets the error about its data first.
  if (m_voicePools.empty()) return fail("E_ATOM_NO_VOICE: no voice pool to play " + player->subject);

  bool loopsInData = playback.lengthMillis == SoundSettings::kEndless;
  // A forced loop makes any sound endless. Endless data loops unless the player ignores loops, so
  // a limit that is neither of these two values still leaves it endless.
  playback.endless = player->loopLimit == CRIATOMEXPLAYER_FORCE_LOOP ||
                     (loopsInData && player->loopLimit != CRIATOMEXPLAYER_IGNORE_LOOP);
  // The endless marker is not a duration, so a sound whose loop is ignored gets the default length
  // to end by.
  if (loopsInData && !playback.endless) playback.lengthMillis = settings->defaultLengthMillis();
  playback.volume = player->volume;
  // A player paused beforehand starts its playback paused, and no time is counted until the pause
  // is lifted.
  playback.paused = player->paused;
  // Counting begins here rather than at the next executeMain(), whose first tick credits the time
  // in between.
  playback.countedUntil = nowMillis();
  player->failed = false;
  // An earlier end is forgotten, or the player could report PLAYEND again after this playback is
  // stopped by its id.
  player->ended = false;
  CriAtomExPlaybackId id = nextPlaybackId();
  m_playbacks[id] = playback;
  m_log.record("criAtomExPlayer_Start", { playerName(player), playback.subject, MediaCallLog::number(playback.volume) },
               numberText(id));
  return id;
}

void SoundMiddleware::removePlayback(std::map<CriAtomExPlaybackId, Playback>::iterator it, bool ranOut) {
  // Read before the erase, which invalidates the iterator.
  CriAtomExPlayerObj* player = it->second.player;
  m_playbacks.erase(it);
  if (!ranOut) return;
  // The player has ended only when its last playback runs out: with two running, the first to
  // finish changes nothing and the second sets the flag.
  bool others = std::any_of(m_playbacks.begin(), m_playbacks.end(),
                            [player](const auto& entry) { return entry.second.player == player; });
  if (!others) player->ended = true;
}

// Leaves the ended flag alone; stop() resets it itself, and destroyPlayer() discards the player.
void SoundMiddleware::removePlaybacksOf(const CriAtomExPlayerObj* player) {
  for (auto it = m_playbacks.begin(); it != m_playbacks.end();) {
    if (it->second.player == player) {
      it = m_playbacks.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundMiddleware::stop(CriAtomExPlayerHn handle) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_Stop");
  m_log.record("criAtomExPlayer_Stop", { playerName(player) });
  if (player == nullptr) return;
  removePlaybacksOf(player);
  // An explicit stop leads to STOP, not PLAYEND, and also clears an earlier ERROR.
  player->ended = false;
  player->failed = false;
}

// The caller passes the library function's name, so the log and any error show the call that was
// really made.
void SoundMiddleware::pause(CriAtomExPlayerHn handle, bool paused, const char* call) {
  CriAtomExPlayerObj* player = findPlayer(handle, call);
  m_log.record(call, { playerName(player), MediaCallLog::flag(paused) });
  if (player == nullptr) return;
  uint64_t now = nowMillis();
  // Kept on the player as well, so playbacks started later take over the state.
  player->paused = paused;
  for (auto& entry : m_playbacks) {
    if (entry.second.player != player) continue;
    // Settle before the flag changes. Pausing then banks the time played so far, and lifting the
    // pause moves the mark to now without crediting the silence.
    settle(entry.second, now);
    entry.second.paused = paused;
  }
}

bool SoundMiddleware::isPaused(CriAtomExPlayerHn handle) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_IsPaused");
  return player != nullptr && player->paused;
}

// A failure outranks everything, then one playing playback is enough for PLAYING, then any other
// playback gives PREP. With none left, the ended flag separates PLAYEND from STOP.
CriAtomExPlayerStatus SoundMiddleware::playerStatus(CriAtomExPlayerHn handle) {
  CriAtomExPlayerObj* player = findPlayer(handle, "criAtomExPlayer_GetStatus");
  if (player == nullptr) return CRIATOMEXPLAYER_STATUS_ERROR;
  if (player->failed) return CRIATOMEXPLAYER_STATUS_ERROR;
  bool preparing = false;
  for (const auto& entry : m_playbacks) {
    if (entry.second.player != player) continue;
    if (entry.second.status == CRIATOMEXPLAYBACK_STATUS_PLAYING) return CRIATOMEXPLAYER_STATUS_PLAYING;
    preparing = true;
  }
  if (preparing) return CRIATOMEXPLAYER_STATUS_PREP;
  return player->ended ? CRIATOMEXPLAYER_STATUS_PLAYEND : CRIATOMEXPLAYER_STATUS_STOP;
}

// ---- Playbacks ------------------------------------------------------------------------------

void SoundMiddleware::stopPlayback(CriAtomExPlaybackId id) {
  m_log.record("criAtomExPlayback_Stop", { numberText(id) });
  auto found = m_playbacks.find(id);
  // Not counted as having run out, so stopping the last playback by id does not by itself bring
  // the player to PLAYEND.
  if (found != m_playbacks.end()) removePlayback(found, false);
}

CriAtomExPlaybackStatus SoundMiddleware::playbackStatus(CriAtomExPlaybackId id) {
  auto found = m_playbacks.find(id);
  // A finished, a stopped and a never issued id all look the same here, because nothing is kept
  // about removed playbacks.
  CriAtomExPlaybackStatus status = found != m_playbacks.end() ? found->second.status : CRIATOMEXPLAYBACK_STATUS_REMOVED;
  m_log.record("criAtomExPlayback_GetStatus", { numberText(id) }, statusText(status));
  return status;
}

CriSint64 SoundMiddleware::playbackTime(CriAtomExPlaybackId id) {
  auto found = m_playbacks.find(id);
  // Moves only when time is banked, so two queries between ticks normally give the same value. An
  // id that is gone gives -1, which differs from 0 for a playback that has just started.
  CriSint64 time = found != m_playbacks.end() ? found->second.playedMillis : -1;
  m_log.record("criAtomExPlayback_GetTime", { numberText(id) }, numberText(time));
  return time;
}

}  // namespace engine
