// @file The roulette wheel.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRoulette.h"

#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/local/OUserSettingData.h"
#include "data/local/OtherDataManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs a prize wheel from the first press to the result. The phase decides what a press means,
// while the wheel object holds stage, speed and needle angle. start() eases a control node's scale
// from 0 to 1 twice, draw() feeds that scale to the wheel as progress and copies the angle back to
// the needle, and a random delay then leads to the cruising stage, where a press can stop it. For
// another spin, restartReady resets the wheel and the colours, and startWait is what makes presses
// count again.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestRoulette";
constexpr GLubyte kFull = 255;
constexpr GLubyte kGrey = 128;
constexpr unsigned kBlinks = 2;

// Missing settings count as voice off.
bool naviVoiceOn() {
  Data::OUserSettingData* settings = Data::OtherDataManager::sharedManager()->getOUserSettingData();
  return settings && settings->isNaviVoiceEnable();
}

// Turns a numbered member name into a zero-based index: "ccbSpriteMass3_" with the prefix
// "ccbSpriteMass" gives 2. The index is left untouched when nothing matches.
bool bindIndexed(const char* name, const char* prefix, int count, int* index) {
  for (int i = 0; i < count; ++i) {
    const std::string member = prefix + std::to_string(i + 1) + "_";
    if (isMemberName(name, member.c_str())) {
      *index = i;
      return true;
    }
  }
  return false;
}
}  // namespace

CCBPartsWishQuestRoulette* CCBPartsWishQuestRoulette::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestRoulette>(parent, reader);
}

CCBPartsWishQuestRoulette* CCBPartsWishQuestRoulette::createFromCCB() {
  // The cast gives null when the loaded root is not this part, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsWishQuestRoulette*>(
      Util::loadCustomParts(kLayout, CCBPartsWishQuestRouletteBuilderLoader::loader()));
}

void CCBPartsWishQuestRoulette::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_CCControlHandler CCBPartsWishQuestRoulette::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishQuestRoulette::pressedButton);
}

bool CCBPartsWishQuestRoulette::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoulette_")) return bindMember(m_wheelNode, node, kSource);
  if (isMemberName(name, "ccbNodeNeedle_")) return bindMember(m_needle, node, kSource);
  if (isMemberName(name, "ccbNodeControl_")) return bindMember(m_control, node, kSource);
  if (isMemberName(name, "ccbNodeFlash_")) return bindMember(m_flash, node, kSource);
  if (isMemberName(name, "ccbButton1_")) return bindMember(m_buttons[0], node, kSource);
  if (isMemberName(name, "ccbButton2_")) return bindMember(m_buttons[1], node, kSource);
  int index = 0;
  if (bindIndexed(name, "ccbSpriteMassFlash", WishRouletteWheel::kSegments, &index)) {
    return bindMember(m_massFlashes[index], node, kSource);
  }
  if (bindIndexed(name, "ccbSpriteMass", WishRouletteWheel::kSegments, &index)) {
    return bindMember(m_masses[index], node, kSource);
  }
  if (bindIndexed(name, "ccbSpriteMaterial", kPrizeSprites, &index)) return bindMember(m_materials[index], node, kSource);
  if (bindIndexed(name, "ccbNodeMassImage", WishRouletteWheel::kSegments, &index)) {
    return bindMember(m_massImages[index], node, kSource);
  }
  return false;
}

bool CCBPartsWishQuestRoulette::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  float* slot = nullptr;
  if (isMemberName(name, "animTime1")) slot = &m_tuning.animTime1;
  if (isMemberName(name, "animTime2")) slot = &m_tuning.animTime2;
  if (isMemberName(name, "maxSpeed1")) slot = &m_tuning.maxSpeed1;
  if (isMemberName(name, "maxSpeed2")) slot = &m_tuning.maxSpeed2;
  if (!slot) return false;
  *slot = value->getFloatValue();
  // The whole tuning is handed over after each property, so their order in the layout does not
  // matter. The two times are also read from m_tuning as the lengths of the easing.
  m_wheel.setTuning(m_tuning);
  return true;
}

void CCBPartsWishQuestRoulette::runTimeline(const char* name) { WishPartsSupport::runTimeline(m_animationManager, name); }

void CCBPartsWishQuestRoulette::setData(const std::vector<Work::WishRouletteReward>& prizes) {
  m_prizes = prizes;
  for (int index = 0; index < WishRouletteWheel::kSegments; ++index) {
    // The old picture is dropped before the range check, so a shorter list leaves no stale ones:
    // with four prizes, segments 4 and 5 end up empty.
    m_prizeImages[index].reset();
    if (m_massImages[index]) m_massImages[index]->removeAllChildren();
    if (index >= static_cast<int>(prizes.size()) || !m_massImages[index]) continue;
    // The resource manager refuses an absolute name or one with ".." and gives its placeholder.
    m_prizeImages[index].reset(Util::createSpriteAddNode(m_massImages[index].get(), prizes[index].imagePath));
  }
}

void CCBPartsWishQuestRoulette::fadeIn() {
  setVisible(true);
  // While this is set, rouletteAnim copies each segment's opacity to its picture; startWait ends
  // it.
  m_fading = true;
  runTimeline("start_fade");
}

void CCBPartsWishQuestRoulette::restartReady() {
  m_wheel.reset();
  setNeedleRotation(0);
  if (m_flash) m_flash->setVisible(false);
  runTimeline("start_in");
  // No index equals -1, so no segment is left out and the grey from the last stop is undone
  // everywhere.
  tintAll(kFull, -1);
}

void CCBPartsWishQuestRoulette::startWait() {
  m_phase = kPhaseWait;
  m_fading = false;
  for (auto& image : m_prizeImages) {
    // The last copied opacity may be short of full, and nothing updates it once the fading flag is
    // off.
    if (image) image->setOpacity(kFull);
  }
}

void CCBPartsWishQuestRoulette::playVoice(const char* file) {
  if (naviVoiceOn()) SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAdx2(file);
}

void CCBPartsWishQuestRoulette::start() {
  SoundManager::sharedSoundManager()->playJingle(kRotateJingle);
  playVoice(kStartVoice);
  m_phase = kPhaseSpin;
  runTimeline("start_in");
  if (m_delegate) m_delegate->roulleteStart();
  // The stage must be set before easeControl: without a control node the callback runs at once and
  // moves on to Accel2, which a later Accel1 would undo.
  m_wheel.setStage(WishRouletteWheel::Accel1);
  easeControl(m_tuning.animTime1, callfunc_selector(&CCBPartsWishQuestRoulette::endRotateStart));
  if (m_flash) m_flash->setVisible(true);
  showSegment();
}

void CCBPartsWishQuestRoulette::easeControl(float seconds, SEL_CallFunc then) {
  if (!m_control) {
    (this->*then)();
    return;
  }
  // This also drops delays that after() has left on the same node.
  m_control->stopAllActions();
  // Both acceleration stages need a fresh run from 0 to 1. With the ease rate of 3 the scale is
  // 0.0625 after a quarter of the time and 0.5 after half.
  m_control->setScale(0);
  m_control->runAction(CCSequence::create(CCEaseInOut::create(CCScaleTo::create(seconds, 1.0f), kEaseRate),
                                          CCCallFunc::create(this, then), nullptr));
}

void CCBPartsWishQuestRoulette::after(float seconds, SEL_CallFunc then) {
  // The control node runs the delays: the timelines stop the actions of the layout's root.
  CCNode* runner = m_control ? m_control.get() : this;
  // Earlier actions are not stopped, so several delays can run side by side.
  runner->runAction(CCSequence::create(CCDelayTime::create(seconds), CCCallFunc::create(this, then), nullptr));
}

void CCBPartsWishQuestRoulette::endRotateStart() {
  m_wheel.setStage(WishRouletteWheel::Accel2);
  easeControl(m_tuning.animTime2, callfunc_selector(&CCBPartsWishQuestRoulette::endRotateAccel));
}

void CCBPartsWishQuestRoulette::endRotateAccel() {
  // Sets the full progress directly, as the last drawn frame may have read a smaller scale and
  // without a control node nothing else sets it. The stage stays Accel2 during the delay, so
  // presses are still ignored.
  m_wheel.setProgress(1.0f);
  after(WishRouletteWheel::stopDelay(Util::createRand(0, RAND_MAX - 1)),
        callfunc_selector(&CCBPartsWishQuestRoulette::enableStop));
}

void CCBPartsWishQuestRoulette::enableStop() {
  m_wheel.setStage(WishRouletteWheel::Cruise);
  runTimeline("start_out");
}

// One handler serves the whole round: the first press starts, one during cruising stops, the next
// asks for the popup, and later ones do nothing. The result and finished phases are set after
// their delegate calls, so a phase the delegate sets inside roulleteStop or roulletePopup is
// overwritten.
void CCBPartsWishQuestRoulette::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  switch (m_phase) {
    case kPhaseWait:
      if (m_delegate) m_delegate->roulleteStart();
      start();
      return;
    case kPhaseSpin: {
      if (m_wheel.stage() != WishRouletteWheel::Cruise) return;
      // The wheel is stopped before the segment is read, so the number reported belongs to the
      // needle's resting place.
      stop();
      const int number = WishRouletteWheel::selectedNumber(m_wheel.currentSegment(), m_prizes);
      if (m_delegate) m_delegate->roulleteStop(number);
      setButtonsEnabled(false);
      m_phase = kPhaseResult;
      // The buttons stay off for 2.2 seconds, so quick tapping does not go straight from the stop
      // to the popup.
      after(kButtonsBackSeconds, callfunc_selector(&CCBPartsWishQuestRoulette::enableButtons));
      return;
    }
    case kPhaseResult:
      if (m_delegate) m_delegate->roulletePopup();
      m_phase = kPhaseFinished;
      return;
    default: return;
  }
}

void CCBPartsWishQuestRoulette::enableButtons() { setButtonsEnabled(true); }

void CCBPartsWishQuestRoulette::setButtonsEnabled(bool enabled) {
  for (auto& button : m_buttons) {
    if (button) button->setEnabled(enabled);
  }
}

void CCBPartsWishQuestRoulette::stop() {
  m_wheel.stop();
  // Stopping may settle the angle, so the needle takes it from the wheel again.
  setNeedleRotation(m_wheel.rotation());
  const int current = m_wheel.currentSegment();
  if (CCSprite* flash = m_massFlashes[current].get()) {
    flash->setVisible(true);
    flash->runAction(CCBlink::create(kBlinkSeconds, kBlinks));
  }
  // The winning segment keeps its colour while the others and their pictures go to half
  // brightness, 128 of 255.
  tintAll(kGrey, current);
}

void CCBPartsWishQuestRoulette::tintAll(GLubyte level, int except) {
  for (int index = 0; index < WishRouletteWheel::kSegments; ++index) {
    if (index == except) continue;
    if (m_masses[index]) m_masses[index]->setColor(ccc3(level, level, level));
    if (m_prizeImages[index]) m_prizeImages[index]->setColor(ccc3(level, level, level));
  }
}

void CCBPartsWishQuestRoulette::result(const std::vector<Work::Reward>& rewards) {
  for (int index = 0; index < kPrizeSprites; ++index) {
    CCSprite* sprite = m_materials[index].get();
    if (!sprite) continue;
    // A sprite is shown only for a reward with an id of 1 or more. Rewards with ids 12 and 0 show
    // the first sprite and hide the other two; a fourth reward is ignored.
    const bool shown = index < static_cast<int>(rewards.size()) && rewards[index].rewardId >= 1;
    sprite->setVisible(shown);
    if (!shown) continue;
    const Work::Reward& reward = rewards[index];
    WishPartsSupport::setTexture(sprite, RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).thumbnailPath);
  }
  runTimeline("stop");
  after(kResultVoiceSeconds, callfunc_selector(&CCBPartsWishQuestRoulette::playResultVoice));
}

// The voice setting is checked when the delay has run out, not when result() is called.
void CCBPartsWishQuestRoulette::playResultVoice() { playVoice(kResultVoice); }

void CCBPartsWishQuestRoulette::setNeedleRotation(float rotation) {
  m_wheel.setRotation(rotation);
  // The angle is read back from the wheel, so the node shows what the wheel holds rather than the
  // raw argument.
  if (m_needle) m_needle->setRotation(m_wheel.rotation());
}

void CCBPartsWishQuestRoulette::draw() {
  CCNode::draw();
  // The needle moves one step per draw, so its pace follows the frame rate and it stands still
  // while the node is hidden.
  rouletteAnim();
}

void CCBPartsWishQuestRoulette::rouletteAnim() {
  const int stage = m_wheel.stage();
  if (m_control && (stage == WishRouletteWheel::Accel1 || stage == WishRouletteWheel::Accel2)) {
    // The scale has to reach the wheel before frame(), which then works with this frame's
    // progress.
    m_wheel.setProgress(m_control->getScaleX());
  }
  if (m_wheel.frame()) SoundManager::sharedSoundManager()->playSe(kSegmentSound, false);
  // This uses the stage from before frame(), so a step that ends the motion still reaches the
  // needle.
  if (m_needle && stage != WishRouletteWheel::Still) m_needle->setRotation(m_wheel.rotation());
  // Once the wheel is still and the phase has left the spin, the flashes are left alone; otherwise
  // this would override the blinking begun in stop().
  if (m_wheel.stage() != WishRouletteWheel::Still || m_phase == kPhaseSpin) showSegment();
  if (!m_fading) return;
  for (int index = 0; index < WishRouletteWheel::kSegments; ++index) {
    if (m_prizeImages[index] && m_masses[index]) m_prizeImages[index]->setOpacity(m_masses[index]->getOpacity());
  }
}

void CCBPartsWishQuestRoulette::showSegment() {
  const int current = m_wheel.currentSegment();
  for (int index = 0; index < WishRouletteWheel::kSegments; ++index) {
    if (m_massFlashes[index]) m_massFlashes[index]->setVisible(index == current);
  }
}
