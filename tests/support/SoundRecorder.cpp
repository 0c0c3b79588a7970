// @file Records the calls into the sound stand-ins and fires the ends of sounds.
#include "tests/support/SoundRecorder.h"

#include "middleware/common/MiddlewareError.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "middleware/sound/SoundSettings.h"

namespace testsupport {

// Listens to two separate logs, the simple audio engine's and the sound middleware's, and keeps a
// list for each, so the order of calls between the two is not recorded. Lengths and failures go to
// the shared sound settings, while ends are fired on whichever of the two plays the sound.
SoundRecorder::SoundRecorder() {
  resetAll();
  SimpleAudioEngine::callLog().setListener(m_audio.listener());
  engine::SoundMiddleware::getInstance()->callLog().setListener(m_middleware.listener());
}

SoundRecorder::~SoundRecorder() {
  // Both listeners point into members of this object, so they are detached before the lists die
  // and before the reset can log anything more.
  SimpleAudioEngine::callLog().setListener(nullptr);
  engine::SoundMiddleware::getInstance()->callLog().setListener(nullptr);
  resetAll();
}

void SoundRecorder::resetAll() {
  SimpleAudioEngine::end();
  engine::SoundMiddleware::getInstance()->reset();
  engine::SoundSettings::getInstance()->reset();
  engine::MiddlewareError::setCallback(nullptr);
}

// Forgets the recorded calls only; settings, cue sheets and running playbacks stay as they are.
void SoundRecorder::clear() {
  m_audio.clear();
  m_middleware.clear();
}

void SoundRecorder::setDefaultLength(int64_t millis) {
  engine::SoundSettings::getInstance()->setDefaultLengthMillis(millis);
}

void SoundRecorder::setLength(const std::string& fileOrCue, int64_t millis) {
  engine::SoundSettings::getInstance()->setLengthMillis(fileOrCue, millis);
}

void SoundRecorder::setFailMissingFiles(bool fail) {
  engine::SoundSettings::getInstance()->setFailMissingFiles(fail);
}

void SoundRecorder::defineCueSheet(const std::string& name, std::vector<engine::SoundMiddleware::CueDefinition> cues) {
  engine::SoundMiddleware::getInstance()->defineCueSheet(name, std::move(cues));
}

void SoundRecorder::fireVoiceEnded(CriAtomExPlaybackId id) {
  engine::SoundMiddleware::getInstance()->endPlayback(id);
}

// Reaches playbacks of the middleware only; music and effects of the simple audio engine have
// their own calls below.
void SoundRecorder::fireEnded(const std::string& fileOrCue) {
  engine::SoundMiddleware::getInstance()->endPlaybacksOf(fileOrCue);
}

void SoundRecorder::fireAllVoicesEnded() {
  engine::SoundMiddleware::getInstance()->endAllPlaybacks();
}

void SoundRecorder::fireBackgroundMusicEnded() {
  SimpleAudioEngine::sharedEngine()->endBackgroundMusicNow();
}

void SoundRecorder::fireEffectEnded(unsigned int effectId) {
  SimpleAudioEngine::sharedEngine()->endEffectNow(effectId);
}

std::vector<engine::SoundMiddleware::PlaybackInfo> SoundRecorder::playbacks() const {
  return engine::SoundMiddleware::getInstance()->playbacks();
}

std::vector<std::string> SoundRecorder::effectFileNames() const {
  std::vector<std::string> files;
  for (const engine::MediaCall& call : m_audio.named("playEffect")) {
    // A call without arguments yields an empty name, keeping one entry per "playEffect" call.
    const std::string path = call.args.empty() ? std::string() : call.args[0];
    // For "se/hit.wav" the slash is at 2, so the name starts at 3. Without a slash, npos + 1 wraps
    // to 0 and the whole text is kept.
    files.push_back(path.substr(path.find_last_of('/') + 1));
  }
  return files;
}

}  // namespace testsupport
