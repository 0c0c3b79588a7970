// @file Music, jingles and effects through the engine's audio engine, and the Java media player.
#include "Classes/core/sound/SoundManager.h"

#include "Classes/core/bridge/DelayedCall.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/layout/RetainPtr.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "middleware/sound/CriAtomEx.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "platform/FeatureServices.h"
#include "platform/JavaBridgeJNI.h"
#include "platform/RunningScene.h"

namespace {

constexpr const char* kSoundFolder = "sound/";
constexpr const char* kStoryFolder = "noveltemp/";
constexpr float kCheckInterval = 0.1f;
// A music end check of playBgmWithCallback waits for the end itself, however long it takes.
constexpr float kWaitForEnd = 1.0e9f;

SimpleAudioEngine* audio() { return SimpleAudioEngine::sharedEngine(); }

std::string soundPath(const char* file) { return std::string(kSoundFolder) + (file ? file : ""); }

// Reads a number stored in whichever value type the caller used. A null dictionary, a missing key
// or another type gives 0, since dynamic_cast of a null pointer is null.
float floatValue(CCDictionary* info, const char* key) {
  CCObject* value = info ? info->objectForKey(key) : nullptr;
  if (auto* number = dynamic_cast<CCFloat*>(value)) return number->getValue();
  if (auto* number = dynamic_cast<CCDouble*>(value)) return static_cast<float>(number->getValue());
  if (auto* number = dynamic_cast<CCInteger*>(value)) return static_cast<float>(number->getValue());
  if (auto* text = dynamic_cast<CCString*>(value)) return text->floatValue();
  return 0.0f;
}

int intValue(CCDictionary* info, const char* key) {
  CCObject* value = info ? info->objectForKey(key) : nullptr;
  // Integers are read directly and not through floatValue, because a float cannot hold every large
  // id: 16777217 would come back as 16777216. Float and double values fall through to the last
  // line and lose their fraction, so 2.9 gives 2.
  if (auto* number = dynamic_cast<CCInteger*>(value)) return number->getValue();
  if (auto* text = dynamic_cast<CCString*>(value)) return text->intValue();
  return static_cast<int>(floatValue(info, key));
}

std::string textValue(CCDictionary* info, const char* key) {
  return info ? info->valueForKey(key)->getCString() : std::string();
}

}  // namespace

SoundManager* SoundManager::sharedSoundManager() {
  static SoundManager* manager = new SoundManager();
  return manager;
}

SoundManager::SoundManager() {
  // Created with new, so the manager holds the reference itself and the list outlives the
  // autorelease pool.
  m_delayList = new CCArray();
  audio()->setBackgroundMusicVolume(FeatureServices::get().bgmVolume());
  audio()->setEffectsVolume(FeatureServices::get().seVolume());
}

bool SoundManager::isEnabled(const char* key) { return FeatureServices::get().soundSettingEnabled(key); }

// ---- Music ----------------------------------------------------------------------------------

void SoundManager::playBgm(const char* file, bool loop) {
  // With music switched off nothing changes, not even the record of what is playing.
  if (!file || !isEnabled("bgm_flag")) return;
  // The name alone is not enough: music that has ended by itself still has its name recorded, and
  // must start again. When the music does carry on, the new `loop` value is not applied.
  if (m_playingBgm == file && (m_paused || audio()->isBackgroundMusicPlaying())) {
    // The same music again only carries on.
    if (m_paused) resumeBgm();
    return;
  }
  // Only a change of file moves the record. Playing A then B leaves A as the previous music, and
  // starting B again after it ended still leaves A there.
  if (m_playingBgm != file) m_beforePlayingBgm = m_playingBgm;
  m_playingBgm = file;
  m_paused = false;
  audio()->playBackgroundMusic(soundPath(file).c_str(), loop);
}

void SoundManager::playBgmWithCallback(const char* file, SoundManagerDelegate* delegate) {
  if (!file || !isEnabled("bgm_flag")) return;
  // Started first, so that the check at the end of this method already finds the music playing. If
  // nothing plays by then, the delegate is told before this method returns.
  playBgm(file, false);
  m_delegate = delegate;
  m_delegateFile = file;
  CCDictionary* info = CCDictionary::create();
  info->setObject(CCString::create(file), "fileName");
  info->setObject(CCFloat::create(kWaitForEnd), "duration");
  checkBgmState(info);
}

void SoundManager::stopBgm() {
  audio()->stopBackgroundMusic();
  // Forgetting the name makes the next playBgm of the same file start from the beginning; the
  // previous-music record stays.
  m_playingBgm.clear();
  m_paused = false;
}

void SoundManager::pauseBgm() {
  audio()->pauseBackgroundMusic();
  // The name is kept and the flag set, which is how playBgm tells paused music from ended music
  // and resumes it.
  m_paused = true;
}

void SoundManager::resumeBgm() {
  audio()->resumeBackgroundMusic();
  m_paused = false;
}

void SoundManager::resumeBgmForSchedule() { resumeBgm(); }

// ---- Effects and jingles ----------------------------------------------------------------------

unsigned int SoundManager::playSe(const char* file, bool loop) {
  if (!file || !isEnabled("se_flag")) return 0;
  return audio()->playEffect(soundPath(file).c_str(), loop);
}

void SoundManager::playSeWithDelay(const char* file, float delay) {
  if (!file || !isEnabled("se_flag")) return;
  CCDictionary* entry = CCDictionary::create();
  entry->setObject(CCString::create(file), "fileName");
  entry->setObject(CCFloat::create(delay), "delayTime");
  // Remembers the scene that asked, to be compared with the scene on screen when the delay is
  // over.
  entry->setObject(CCInteger::create(RunningScene::id()), "sceneId");
  m_delayList->addObject(entry);
  // A count of 1 means the list was empty before, so the per-frame step was not scheduled.
  // Together with removeDelayList this keeps one rule: the step is scheduled while entries are
  // waiting. Interval 0 runs it every frame.
  if (m_delayList->count() == 1) {
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(&SoundManager::updateSeDuration),
                                                                   this, 0.0f, false);
  }
}

void SoundManager::updateSeDuration(float dt) {
  const int sceneId = RunningScene::id();
  // Work on a copy: playing an effect may queue further entries.
  engine::RetainPtr<CCArray> entries(CCArray::createWithArray(m_delayList));
  for (unsigned int i = 0; i < entries->count(); ++i) {
    auto* entry = static_cast<CCDictionary*>(entries->objectAtIndex(i));
    // Counts down by frame time. A delay of 0.05 with frames of 0.016 leaves 0.034, 0.018, 0.002
    // and then -0.014, so the effect plays on the fourth frame. A delay of 0 plays on the first
    // step, not inside playSeWithDelay.
    float left = floatValue(entry, "delayTime") - dt;
    if (left > 0.0f) {
      entry->setObject(CCFloat::create(left), "delayTime");
      continue;
    }
    // Holds the entry past its removal from the list, as its scene and file name are still read
    // below.
    engine::RetainPtr<CCDictionary> keep(entry);
    m_delayList->removeObject(entry);
    // The entry is already gone, so an effect whose scene has been left is dropped for good.
    // playSe checks "se_flag" again, so effects switched off during the delay stay silent.
    if (intValue(entry, "sceneId") == sceneId) playSe(textValue(entry, "fileName").c_str(), false);
  }
  if (m_delayList->count() == 0) removeDelayList();
}

// Drops waiting effects without playing them. Clearing and unscheduling belong together: with
// entries left behind, the next playSeWithDelay would not see a count of 1 and would not schedule
// the step again.
void SoundManager::removeDelayList() {
  m_delayList->removeAllObjects();
  CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(&SoundManager::updateSeDuration),
                                                                   this);
}

unsigned int SoundManager::delayedSeCount() const { return m_delayList->count(); }

void SoundManager::stopSe() { audio()->stopAllEffects(); }

void SoundManager::stopSeWithSoundId(unsigned int soundId) {
  audio()->stopEffect(soundId);
  criAtomExPlayback_Stop(soundId);
}

void SoundManager::playJingle(const char* file) {
  if (!file || !isEnabled("bgm_flag")) return;
  // A jingle follows the music setting but runs as an effect: it leaves the current music and its
  // record alone, and stopSe ends it as well.
  audio()->playEffect(soundPath(file).c_str(), false);
}

void SoundManager::setBackGroundMusicVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }
float SoundManager::getBackGroundMusicVolume() const { return audio()->getBackgroundMusicVolume(); }
// Jingles and effects share one volume in the audio engine, so this changes both.
void SoundManager::setJingleMusicVolume(float volume) { audio()->setEffectsVolume(volume); }
float SoundManager::getJingleMusicVolume() const { return audio()->getEffectsVolume(); }

// ---- The Java media player ------------------------------------------------------------------

void SoundManager::playAndroidSoundSpeaker(const char* file, SoundManagerDelegate* delegate) {
  if (!file) return;
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  std::string path = files->fullPathForFilename(std::string(kStoryFolder) + file);
  // For a missing file the delegate is neither stored nor told, and a delegate already waiting
  // stays in place.
  if (!files->isFileExist(path)) {
    CCLog("%sが見当たらない", path.c_str());
    return;
  }
  // Stored before the player starts, so that a report of the end finds it. Music waits use the
  // same single slot, so the latest caller replaces the one before.
  m_delegate = delegate;
  m_delegateFile = file;
  playSoundJNI(path.c_str(), false);
}

void SoundManager::endAndroidSound(const char* file) { finishBgmWait(file ? file : ""); }

void SoundManager::releaseAndroidSound() { releaseSoundJNI(); }
void SoundManager::setMediaPlayerVolume(float volume) { setMediaPlayerVolumeJNI(volume); }

// ---- End checks -------------------------------------------------------------------------------

void SoundManager::finishBgmWait(const std::string& file) {
  // The slot is emptied before the call, so the delegate can start a new wait from inside its
  // callback without that wait being cleared afterwards.
  SoundManagerDelegate* delegate = m_delegate;
  m_delegate = nullptr;
  m_delegateFile.clear();
  if (delegate) delegate->soundManagerPlayFinish(file.c_str());
}

void SoundManager::checkBgmState(CCDictionary* info) {
  if (!info) return;
  float duration = floatValue(info, "duration");
  if (audio()->isBackgroundMusicPlaying() && duration > 0.0f) {
    // Each check takes 0.1 off: 0.25 goes to 0.15, 0.05 and -0.05, so the wait ends after about
    // 0.3 seconds even if the music still plays. At kWaitForEnd neighbouring floats are 64 apart,
    // so the subtraction changes nothing and only the end of the music counts.
    info->setObject(CCFloat::create(duration - kCheckInterval), "duration");
    // The delayed call holds its own reference through the captured copy; an autoreleased
    // dictionary would otherwise be gone by the next check.
    engine::RetainPtr<CCDictionary> keep(info);
    DelayedCall::after(kCheckInterval, [this, keep] { checkBgmState(keep.get()); });
    return;
  }
  finishBgmWait(textValue(info, "fileName"));
}

void SoundManager::playFinishWithObject(CCDictionary* info) {
  if (!info) return;
  // A cast across to an interface: it succeeds only if the stored CCObject also derives from
  // SoundManagerDelegate. This path does not touch the waiting m_delegate.
  auto* delegate = dynamic_cast<SoundManagerDelegate*>(info->objectForKey("callBackObject"));
  if (!delegate) return;
  delegate->soundManagerPlayFinishWithSoundId(static_cast<unsigned int>(intValue(info, "soundId")),
                                              textValue(info, "fileName").c_str());
}

void SoundManager::playFinishBgmWithObject(CCDictionary* info) { finishBgmWait(textValue(info, "fileName")); }

void SoundManager::resetForTests() {
  removeDelayList();
  m_delegate = nullptr;
  m_delegateFile.clear();
  m_playingBgm.clear();
  m_beforePlayingBgm.clear();
  m_paused = false;
}
