// @file The opening drama scene.
#include "Classes/ccb/scene/drama/CCBSceneDrama.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/drama/CCBPartsBMPText.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the opening drama as a small state machine around m_partIndex, which is -1 while no part
// plays. onEnter loads the parts and their event lists, and playDrama makes the first call to
// nextPart, which swaps in one part at a time. While a part runs, upDateMessage fires its events
// on a fixed tick, and the animation callback reports the end of the timeline. When both timeline
// and text are done, or on a skip, nextPart moves on. After the last part dramaOver leads to
// endMovie, either through the movie or straight after a short delay.
const char* const kSource = "jni/../../Classes/ccb/scene/drama/CCBSceneDrama";
constexpr const char* kPolicyKey = "policy";
constexpr const char* kPlayDramaFlagKey = "playDramaflg";
// The movie's end has to be posted under exactly this name to reach endMovie.
constexpr const char* kEndMovieNotification = "endMovie";
constexpr int kFrontZOrder = 100;
constexpr float kTypingSeconds = 0.001f;
constexpr float kFadeSeconds = 0.5f;
constexpr GLubyte kFullOpacity = 255;
// Jingle volumes from the fourth and the fifth part on.
constexpr float kLoudJingleVolume = 1.5f;
constexpr float kNormalJingleVolume = 1.0f;
// The last part in which the skip button may come back.
constexpr int kLastSkippablePart = 6;
// The pulse of the download sprite: a wait, then three eased scales.
constexpr float kPulseWait = 3.0f;
constexpr float kPulseStep = 0.1f;
constexpr float kEaseRate = 0.8f;
// Added before comparing an event's delay with the elapsed ticks, against rounding.
constexpr float kDelayTolerance = 1e-4f;

// The text of a value that is a text or a number; empty for anything else.
std::string textOf(CCDictionary* event, const char* key) {
  // A missing key gives null, every cast below then fails too, and the result is the empty text.
  CCObject* value = event ? event->objectForKey(key) : nullptr;
  if (auto* text = dynamic_cast<CCString*>(value)) return text->getCString();
  // Numbers become text so that callers handle one form only. A double of 1.5 turns into
  // "1.500000", which strtof reads back as 1.5.
  if (auto* number = dynamic_cast<CCDouble*>(value)) return std::to_string(number->getValue());
  if (auto* number = dynamic_cast<CCInteger*>(value)) return std::to_string(number->getValue());
  return std::string();
}

SoundManager* sound() { return SoundManager::sharedSoundManager(); }

void showNode(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

void moveBy(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

}  // namespace

// The notification centre does not retain its observers, so an entry left behind would point at a
// deleted scene.
CCBSceneDrama::~CCBSceneDrama() { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }

CCBSceneDrama* CCBSceneDrama::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneDrama>(parent, reader);
}

CCBSceneDrama* CCBSceneDrama::createFromCCB() {
  return dynamic_cast<CCBSceneDrama*>(Util::loadCustomParts("CCBSceneDrama", CCBSceneDramaBuilderLoader::loader()));
}

bool CCBSceneDrama::init() { return CCLayer::init(); }

void CCBSceneDrama::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsBMPText", CCBPartsBMPTextBuilderLoader::loader());
  // The start area is the title's; here it is shown and taken away only.
  if (!library->getCCNodeLoader("CCBScenePartsTitleStart")) {
    // A plain node loader is enough for showing and removing the area. A loader already registered
    // under this name is kept.
    library->registerCCNodeLoader("CCBScenePartsTitleStart", CCNodeLoader::loader());
  }
}

SEL_MenuHandler CCBSceneDrama::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneDrama::onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) {
  // Only names addressed to this scene are resolved here; for other targets the answer is null.
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "skipPressed:")) return cccontrol_selector(&CCBSceneDrama::skipPressed);
  if (isMemberName(selectorName, "startDrama")) return cccontrol_selector(&CCBSceneDrama::startDrama);
  return nullptr;
}

bool CCBSceneDrama::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSkipButton")) return bindMember(m_skipButton, node, kSource);
  if (isMemberName(name, "ccbBMPText")) return bindMember(m_text, node, kSource);
  if (isMemberName(name, "ccbDlSprite")) return bindMember(m_dlSprite, node, kSource);
  if (isMemberName(name, "ccbWaitSprite")) return bindMember(m_waitSprite, node, kSource);
  if (isMemberName(name, "ccbTapStart")) return bindMember(m_tapStart, node, kSource);
  // False tells the reader that this scene did not take the node.
  return false;
}

// ---- entering and leaving ----

void CCBSceneDrama::onEnter() {
  CCLayer::onEnter();
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  OSPluginManager::setSleepDisable(true);
  // Both volumes have to be read before the music is muted below, because onExit needs the values
  // from before the drama.
  m_musicVolumeOnEntry = sound()->getBackGroundMusicVolume();
  m_jingleVolumeOnEntry = sound()->getJingleMusicVolume();
  // Music stays silent until an event brings a "bgmVolume" of its own.
  sound()->setBackGroundMusicVolume(0.0f);

  if (m_skipButton) {
    m_skipButton->setEnabled(true);
    m_skipButton->setZOrder(kFrontZOrder);
  }
  // The button starts hidden and is first offered by enableSkip, 3 s after the first part begins.
  hideSkip();
  if (m_text) {
    m_text->setZOrder(kFrontZOrder);
    m_text->setUpdateTime(kTypingSeconds);
  }
  readParts();
  if (m_dlSprite) {
    m_dlSprite->setZOrder(kFrontZOrder);
    // One round lasts 3.3 s: the wait and three steps of 0.1 s. The last step returns to scale
    // 1.0, so each repeat starts from the same size.
    CCArray* pulse = CCArray::create();
    pulse->addObject(CCDelayTime::create(kPulseWait));
    pulse->addObject(CCEaseIn::create(CCScaleTo::create(kPulseStep, 1.05f), kEaseRate));
    pulse->addObject(CCEaseOut::create(CCScaleTo::create(kPulseStep, 0.98f), kEaseRate));
    pulse->addObject(CCEaseOut::create(CCScaleTo::create(kPulseStep, 1.0f), kEaseRate));
    m_dlSprite->runAction(CCRepeatForever::create(CCSequence::create(pulse)));
  }
  if (ScreenConst::isTallScreen()) {
    // The caption moves down while the button and the sprite move up by the same distance.
    // nextPart lowers each part likewise, which keeps the caption in place over the picture.
    moveBy(m_text.get(), -ScreenConst::kTallScreenShift);
    moveBy(m_skipButton.get(), ScreenConst::kTallScreenShift);
    moveBy(m_dlSprite.get(), ScreenConst::kTallScreenShift);
  }

  m_dramaData.reset(CCArray::create());
  CCArray* file = CCArray::createWithContentsOfFile(kDataFile);
  if (!file) CCLog("CCBSceneDrama: %s is missing or unreadable; the parts play without events", kDataFile);
  for (unsigned i = 0; file && i < file->count(); ++i) {
    // Each part's own copy: its events are taken off as they fire.
    auto* events = dynamic_cast<CCArray*>(file->objectAtIndex(i));
    // An entry that is not an array still adds an empty list, so that list i keeps belonging to
    // part i.
    m_dramaData->addObject(events ? CCArray::createWithArray(events) : CCArray::create());
  }

  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // With the policy flag already set the drama starts at once. Otherwise the start prompt is shown
  // and the drama waits for startDrama.
  if (defaults->getBoolForKey(kPolicyKey, false)) {
    defaults->setBoolForKey(kPlayDramaFlagKey, true);
    showNode(m_dlSprite.get(), false);
    removeStartPrompt();
    playDrama();
    return;
  }
  if (m_waitSprite) {
    // Lower numbers receive touches first, which puts this button ahead of controls at the default
    // priority.
    m_waitSprite->setTouchPriority(-1);
    m_waitSprite->setVisible(true);
  }
  showNode(m_tapStart.get(), true);
}

void CCBSceneDrama::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // Takes away the indicator shown in onEnter. By now the drama may already be running, because
  // onEnter can start it itself.
  SceneManager::getInstance()->hideLoadingIndicatorForced();
}

void CCBSceneDrama::onExit() {
  OSPluginManager::setSleepDisable(false);
  sound()->stopBgm();
  sound()->setBackGroundMusicVolume(m_musicVolumeOnEntry);
  sound()->stopSe();
  // The parts change the jingle volume on their way, so the value from entry is put back whichever
  // part the scene is left in.
  sound()->setJingleMusicVolume(m_jingleVolumeOnEntry);
  unschedule(schedule_selector(&CCBSceneDrama::nextPartTimer));
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
  sound()->setBackGroundMusicVolume(kFinalMusicVolume);
  CCLayer::onExit();
}

void CCBSceneDrama::readParts() {
  // Clearing first keeps a second entry from appending another set of parts behind the old one.
  m_parts.clear();
  m_partAnimationManagers.clear();
  for (int i = 1; i <= kPartCount; ++i) {
    char name[40];
    // File names count from 01 while m_partIndex counts from 0, so index 0 plays
    // "CCBPartsDramaScene01.ccbi".
    std::snprintf(name, sizeof name, "CCBPartsDramaScene%02d.ccbi", i);
    auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
    CCNode* part = reader->readNodeGraphFromFile(name);
    if (!part) CCLog("CCBSceneDrama: the part %s could not be read", name);
    // A part that could not be read still takes its place as null. Both vectors thus always hold
    // kPartCount entries with matching indexes, which nextPart relies on when it indexes them
    // without a check.
    m_parts.emplace_back(part);
    m_partAnimationManagers.emplace_back(part ? reader->getAnimationManager() : nullptr);
    // Released only after the animation manager has been stored, since the reader may hold the
    // last other reference to it.
    reader->release();
  }
}

void CCBSceneDrama::removeStartPrompt() {
  for (CCNode* node : { static_cast<CCNode*>(m_waitSprite.get()), m_tapStart.get() }) {
    if (!node) continue;
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
  }
}

// ---- the parts ----

void CCBSceneDrama::startDrama(CCObject* /*sender*/, CCControlEvent /*event*/) {
  removeStartPrompt();
  playDrama();
}

void CCBSceneDrama::playDrama() {
  CCLog("CCBSceneDrama: the drama starts");
  // The parts are added directly to this scene.
  m_container = this;
  m_readyForNext = false;
  nextPart();
}

void CCBSceneDrama::nextPartTimer(float /*dt*/) { nextPart(); }

// Ends the current part and starts the next: it clears the flags and the caption, picks the new
// index, attaches that part and restarts the tick. It is reached from playDrama, the tick, the
// one-shot timer and the skip button, so it must cope with being called while a part is still
// running.
void CCBSceneDrama::nextPart() {
  // A finished timeline may have queued this timer while the tick or a skip got here first. Left
  // in place, it would step once more and cut the new part short.
  unschedule(schedule_selector(&CCBSceneDrama::nextPartTimer));
  m_readyForNext = false;
  m_timelineDone = false;
  m_textDone = false;
  if (m_current) m_current->removeFromParentAndCleanup(true);
  // Stopped before the switch because the branches that return early must leave no tick running.
  unschedule(schedule_selector(&CCBSceneDrama::upDateMessage));
  m_ticks = 0;
  if (m_text) {
    // Playing an empty message wipes the old part's caption.
    m_text->setMessage("");
    m_text->playMessage();
  }

  switch (m_partIndex) {
    case -1:
      m_partIndex = 0;
      // Repeats every 3 s for the whole drama, so the button returns after each time it is hidden.
      schedule(schedule_selector(&CCBSceneDrama::enableSkip), kSkipSeconds);
      break;
    case 0:
    case 1:
    case 6:
      ++m_partIndex;
      break;
    case 2:
      sound()->stopSe();
      // Applies to the part at index 3 only, as the next step sets the volume back to 1.0.
      sound()->setJingleMusicVolume(kLoudJingleVolume);
      m_partIndex = 3;
      break;
    case 3:
      sound()->stopSe();
      sound()->setJingleMusicVolume(kNormalJingleVolume);
      m_partIndex = 4;
      break;
    case 4:
      // The caption is hidden for the part at index 5 and shown again for the one after it.
      showNode(m_text.get(), false);
      m_partIndex = 5;
      break;
    case 5:
      showNode(m_text.get(), true);
      m_partIndex = 6;
      break;
    case 7:
      // Set before dramaOver so that the skip code sees that no part is playing any more.
      m_partIndex = -1;
      dramaOver();
      return;
    default:
      m_partIndex = -1;
      return;
  }

  m_current = m_parts[m_partIndex];
  m_currentAnimationManager = m_partAnimationManagers[m_partIndex];
  if (m_current) {
    m_current->setZOrder(1);
    if (ScreenConst::isTallScreen()) moveBy(m_current.get(), -ScreenConst::kTallScreenShift);
    m_container->setZOrder(0);
    // Order 1 keeps the picture beneath the caption, the skip button and the download sprite,
    // which all sit at 100.
    m_container->addChild(m_current.get(), 1);
  }
  if (m_currentAnimationManager) {
    // The delegate is set before the timeline starts, so that its end is reported to
    // completedAnimationSequenceNamed.
    m_currentAnimationManager->setDelegate(this);
    m_currentAnimationManager->runAnimationsForSequenceNamed(kPlayTimeline);
  } else {
    // A part without a layout has no timeline to wait for.
    m_timelineDone = true;
  }
  schedule(schedule_selector(&CCBSceneDrama::upDateMessage), kTickSeconds);
}

CCArray* CCBSceneDrama::eventsOfCurrentPart() const {
  // A part beyond the end of the data has no list, and callers treat null as a part without
  // events.
  if (!m_dramaData || m_partIndex < 0 || m_partIndex >= static_cast<int>(m_dramaData->count())) return nullptr;
  return dynamic_cast<CCArray*>(m_dramaData->objectAtIndex(m_partIndex));
}

CCDictionary* CCBSceneDrama::dueEvent(CCArray* events, float elapsed) {
  if (!events || events->count() == 0) return nullptr;
  // Only the first entry is looked at, so a list has to be sorted by delay: an early event placed
  // behind a late one waits for it.
  auto* event = dynamic_cast<CCDictionary*>(events->objectAtIndex(0));
  const std::string delay = textOf(event, "delay");
  if (delay.empty()) return nullptr;
  // A delay of 0.25 is not due at 0.2 s and fires at 0.3 s, the third tick. Text that is not a
  // number reads as 0 and is due at once.
  return std::strtof(delay.c_str(), nullptr) <= elapsed + kDelayTolerance ? event : nullptr;
}

std::string CCBSceneDrama::captionOf(CCDictionary* event) {
  std::string text = textOf(event, "message");
  const std::string second = textOf(event, "message2");
  if (!second.empty()) text += "\n" + second;
  return text;
}

void CCBSceneDrama::upDateMessage(float /*dt*/) {
  // Counted before use, so the first check happens at 0.1 s and even an event with delay 0 waits
  // for that tick.
  ++m_ticks;
  CCArray* events = eventsOfCurrentPart();
  // The text counts as done only when no events are left and the last caption has been typed out.
  // An event still waiting therefore keeps the part open after its timeline has ended.
  if ((!events || events->count() == 0) && m_text && m_text->isFinished()) m_textDone = true;
  if (!m_text && (!events || events->count() == 0)) m_textDone = true;
  if (m_timelineDone && m_textDone) {
    nextPart();
    return;
  }
  CCDictionary* event = dueEvent(events, static_cast<float>(m_ticks) * kTickSeconds);
  if (!event) return;
  // Removing the event from the array drops the array's reference, which may be the last. This
  // extra one keeps it alive until fire has read it.
  event->retain();
  events->removeObjectAtIndex(0);
  fire(event);
  event->release();
}

// Plays one event by the first kind that matches: music, then an effect, then voice with caption.
// The first two return early, so a caption in the same event as a "bgmFile" or "seFile" is not
// shown.
void CCBSceneDrama::fire(CCDictionary* event) {
  const std::string music = textOf(event, "bgmFile");
  if (!music.empty()) {
    sound()->playBgm(music.c_str(), true);
    const std::string volume = textOf(event, "bgmVolume");
    if (!volume.empty()) sound()->setBackGroundMusicVolume(std::strtof(volume.c_str(), nullptr));
    return;
  }
  const std::string effect = textOf(event, "seFile");
  if (!effect.empty()) {
    sound()->playSe(effect.c_str(), false);
    return;
  }
  const std::string voice = textOf(event, "voiceFile");
  if (!voice.empty()) SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(voice.c_str(), 0, nullptr);
  if (!m_text) return;
  // An event with a voice but no message sets an empty caption and so clears the one before.
  m_text->setMessage(captionOf(event).c_str());
  // Starts transparent so that the fade below brings the caption in over half a second.
  m_text->setOpacity(0);
  m_text->playMessage();
  m_text->actionFade(kFadeSeconds, kFullOpacity);
}

void CCBSceneDrama::completedAnimationSequenceNamed(const char* /*name*/) {
  m_timelineDone = true;
  // If the text is still running nothing more happens here, and upDateMessage moves on once both
  // flags are set.
  if (m_textDone) m_readyForNext = true;
  if (!m_readyForNext) return;
  hideSkip();
  // Put off to the scheduler because nextPart removes the part and replaces the animation manager,
  // which is still in the middle of this callback.
  scheduleOnce(schedule_selector(&CCBSceneDrama::nextPartTimer), 0.0f);
}

// ---- skipping ----

void CCBSceneDrama::hideSkip() {
  if (!m_skipButton) return;
  m_skipButton->setVisible(false);
  m_skipButton->setEnabled(false);
}

void CCBSceneDrama::enableSkip(float /*dt*/) {
  unschedule(schedule_selector(&CCBSceneDrama::nextPartTimer));
  // Rejects -1, when no part plays, the last part at index 7, and index 8, which marks the movie.
  if (m_partIndex < 0 || m_partIndex > kLastSkippablePart || !m_skipButton) return;
  m_skipButton->setVisible(true);
  m_skipButton->setEnabled(true);
}

void CCBSceneDrama::skipPressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A press that arrives after the button was hidden must not skip a second part.
  if (!m_skipButton || !m_skipButton->isVisible()) return;
  if (m_text) {
    m_text->setMessage("");
    m_text->playMessage();
  }
  // Stops the old part's voice, which would otherwise run on into the next one.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundAdx2();
  hideSkip();
  nextPart();
  // Restarting the timer after the step gives the new part a full 3 s before the button returns,
  // not just the rest of the old interval. At -1 the drama is over and nothing is scheduled.
  unschedule(schedule_selector(&CCBSceneDrama::enableSkip));
  if (m_partIndex >= 0) schedule(schedule_selector(&CCBSceneDrama::enableSkip), kSkipSeconds);
}

// ---- the end ----

void CCBSceneDrama::dramaOver() {
  hideSkip();
  unschedule(schedule_selector(&CCBSceneDrama::enableSkip));
  sound()->stopBgm();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundAdx2();
  // The movie plays only when the title comes next. Any other target skips it, and endMovieTimer
  // changes the scene after the same 0.5 s.
  if (Data::GameDataManager::sharedManager()->getDramaNextSceneId() == SceneConst::kSceneIdTitle) {
    scheduleOnce(schedule_selector(&CCBSceneDrama::playMovie), kEndDelaySeconds);
    return;
  }
  scheduleOnce(schedule_selector(&CCBSceneDrama::endMovieTimer), kEndDelaySeconds);
}

void CCBSceneDrama::playMovie(float /*dt*/) {
  unschedule(schedule_selector(&CCBSceneDrama::playMovie));
  // Index 8 means the movie has already been started, so a second call does nothing.
  if (m_partIndex == kMoviePartIndex) return;
  m_partIndex = kMoviePartIndex;
  // Registered before the movie starts, so that even an immediate end is noticed.
  CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(&CCBSceneDrama::endMovie),
                                                               kEndMovieNotification, nullptr);
  const std::string movie = CCFileUtils::sharedFileUtils()->fullPathForFilename(kMovieFile);
  CCLog("CCBSceneDrama: the opening movie %s", movie.c_str());
  OSPluginManager::playMovie(movie.c_str());
}

void CCBSceneDrama::endMovieTimer(float /*dt*/) { endMovie(nullptr); }

void CCBSceneDrama::endMovie(CCObject* /*sender*/) {
  // The movie ends once: a repeated notice changes nothing.
  if (m_movieEnded) return;
  // Set before the scene change, so a notice arriving during the change is ignored too.
  m_movieEnded = true;
  SceneManager::getInstance()->changeScene(Data::GameDataManager::sharedManager()->getDramaNextSceneId(), true);
}
