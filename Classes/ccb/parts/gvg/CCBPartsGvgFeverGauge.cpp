// @file The fever gauge of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGauge.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGaugeDelegate.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives one gauge through three modes: normal, fever and wait. The owner sets the maximum and the
// value and starts a fever with setFeverMode; feverTick counts it down, tells the delegate and
// starts the wait itself, and waitTick leads back to normal. updateModeStatus turns a mode into
// timeline, images and labels. The bar is shared: normally it holds m_value against m_max, during
// a fever the seconds left against the fever's duration. Entering the scene resets the mode to
// normal, so a fever or wait has to be set after that.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgFeverGauge";
constexpr const char* kFeverGauge = "ui_gvgevent_gauge_fever.png";
constexpr const char* kFeverOver = "ui_gvgevent_gauge_fever_over.png";
constexpr const char* kInactiveGauge = "ui_gvgevent_gauge_fever_inactive.png";
constexpr const char* kInactiveOver = "ui_gvgevent_gauge_fever_over_inactive.png";
constexpr const char* kCountdownText = "ui_gvgevent_text_fever_countdown.png";
constexpr const char* kAttackText = "ui_gvgevent_text_fever_attack.png";

void setText(CCLabelBMFont* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void setShown(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsGvgFeverGauge* CCBPartsGvgFeverGauge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgFeverGauge>(parent, reader);
}

CCBPartsGvgFeverGauge* CCBPartsGvgFeverGauge::createFromCCB() {
  return dynamic_cast<CCBPartsGvgFeverGauge*>(
      Util::loadCustomParts(kLayout, CCBPartsGvgFeverGaugeBuilderLoader::loader()));
}

// The reader looks custom classes up by name in its library, so the bar's loader has to be
// registered before the bar's node is read.
void CCBPartsGvgFeverGauge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  }
}

bool CCBPartsGvgFeverGauge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteFeverGauge_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbSpriteFeverOverGauge_")) return bindMember(m_overGauge, node, kSource);
  if (isMemberName(name, "ccbSpriteWaitTime_")) return bindMember(m_waitSprite, node, kSource);
  if (isMemberName(name, "ccbLabelBMFontFeverRestTime_")) return bindMember(m_feverLabel, node, kSource);
  if (isMemberName(name, "ccbLabelBMFontWaitRestTime_")) return bindMember(m_waitLabel, node, kSource);
  return false;
}

void CCBPartsGvgFeverGauge::onEnter() {
  CCNode::onEnter();
  // The layout's textures are taken on the first entry only. On a later entry the sprites may
  // still carry the fever or inactive image, which would then be kept as the normal look.
  if (m_gauge && !m_gaugeTexture) m_gaugeTexture.reset(m_gauge->getTexture());
  if (m_overGauge && !m_overTexture) m_overTexture.reset(m_overGauge->getTexture());
  if (m_gauge) m_gauge->setValue(m_value, false, 0);
  m_mode = eFeverModeNormal;
  updateModeStatus(m_mode);
}

void CCBPartsGvgFeverGauge::onExit() {
  stopTicks();
  CCNode::onExit();
}

void CCBPartsGvgFeverGauge::setFeverMaxValue(int max) {
  m_max = max;
  if (m_gauge) m_gauge->setValueMax(max, false, 0);
}

// The value is stored before isFull reads it. Full needs at least 1 and the maximum reached: 99 of
// 100 returns early, 100 of 100 runs a timeline, and 0 of 0 does not count as full. The full-gauge
// text is not touched here; updateModeStatus shows it.
void CCBPartsGvgFeverGauge::setFeverValue(int value, bool waiting) {
  m_value = value;
  if (m_gauge) m_gauge->setValue(value, true, kValueDelay);
  if (!isFull()) return;
  PvpParts::runTimeline(m_animationManager, waiting ? "attack_loop" : "attack_in");
}

void CCBPartsGvgFeverGauge::setFeverMode(int durationSeconds, int secondsLeft) {
  m_feverDuration = durationSeconds;
  m_feverLeft = secondsLeft;
  if (secondsLeft > 0) {
    // The fever uses the collected value up, so the gauge does not count as full when normal mode
    // returns.
    m_value = 0;
    m_mode = eFeverModeFever;
    setText(m_feverLabel.get(), GvgBattleTexts::minutesSeconds(secondsLeft));
    // A second call during a running fever only replaces the seconds left; the flag keeps the tick
    // from being scheduled twice.
    if (!m_feverTicking) schedule(schedule_selector(&CCBPartsGvgFeverGauge::feverTick), kTickSeconds);
    m_feverTicking = true;
    if (m_gauge) {
      // The bar now measures time: with a duration of 180 and 45 seconds left it stands at a
      // quarter.
      m_gauge->setValueMax(durationSeconds, false, 0);
      m_gauge->setValue(secondsLeft, false, 0);
    }
  } else {
    m_mode = eFeverModeNormal;
  }
  updateModeStatus(m_mode);
}

// Called once a second. Starting from 3 seconds, two ticks show 2 and 1, and the third ends the
// fever.
void CCBPartsGvgFeverGauge::feverTick(float /*dt*/) {
  --m_feverLeft;
  if (m_feverLeft > 0) {
    setText(m_feverLabel.get(), GvgBattleTexts::minutesSeconds(m_feverLeft));
    if (m_gauge) m_gauge->setValue(m_feverLeft, false, 0);
    return;
  }
  m_feverLeft = 0;
  unschedule(schedule_selector(&CCBPartsGvgFeverGauge::feverTick));
  m_feverTicking = false;
  if (m_gauge) {
    m_gauge->setValue(0, false, 0);
    // setFeverMode had put the duration in as the bar's maximum, so the gauge's own maximum has to
    // come back before values are shown again.
    m_gauge->setValueMax(m_max, false, 0);
  }
  setShown(m_feverLabel.get(), false);
  // The delegate hears of the end before the wait starts, so a mode it sets in this callback is
  // replaced by the next call.
  if (m_delegate) m_delegate->endFeverTime();
  setFeverWaitTime(Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::GVG_FEVER_WAIT_SECONDS));
}

// Zero or fewer seconds go straight to normal mode, and endWaitTime is not called for them.
void CCBPartsGvgFeverGauge::setFeverWaitTime(int secondsLeft) {
  m_waitLeft = secondsLeft;
  if (secondsLeft > 0) {
    m_mode = eFeverModeWait;
    setShown(m_waitSprite.get(), true);
    setText(m_waitLabel.get(), GvgBattleTexts::minutesSeconds(secondsLeft));
    if (!m_waitTicking) schedule(schedule_selector(&CCBPartsGvgFeverGauge::waitTick), kTickSeconds);
    m_waitTicking = true;
  } else {
    m_mode = eFeverModeNormal;
  }
  updateModeStatus(m_mode);
}

void CCBPartsGvgFeverGauge::waitTick(float /*dt*/) {
  --m_waitLeft;
  if (m_waitLeft > 0) {
    setText(m_waitLabel.get(), GvgBattleTexts::minutesSeconds(m_waitLeft));
    return;
  }
  m_waitLeft = 0;
  unschedule(schedule_selector(&CCBPartsGvgFeverGauge::waitTick));
  m_waitTicking = false;
  // The mode is still wait during this callback; normal mode is set after it and replaces a mode
  // the delegate chose there.
  if (m_delegate) m_delegate->endWaitTime();
  m_mode = eFeverModeNormal;
  updateModeStatus(m_mode);
}

// The seconds left stay as they are, but entering again does not restart the ticks; the owner has
// to set the mode anew.
void CCBPartsGvgFeverGauge::stopTicks() {
  if (m_feverTicking) unschedule(schedule_selector(&CCBPartsGvgFeverGauge::feverTick));
  if (m_waitTicking) unschedule(schedule_selector(&CCBPartsGvgFeverGauge::waitTick));
  m_feverTicking = false;
  m_waitTicking = false;
}

// Only the look follows the argument; m_mode is not written here. At most one of the two time
// labels is visible in each mode.
void CCBPartsGvgFeverGauge::updateModeStatus(eFeverModeType mode) {
  switch (mode) {
    case eFeverModeFever:
      PvpParts::runTimeline(m_animationManager, "feverTime");
      showImages(kFeverGauge, kFeverOver);
      showText(nullptr);
      setShown(m_waitLabel.get(), false);
      setShown(m_feverLabel.get(), true);
      return;
    case eFeverModeWait:
      PvpParts::runTimeline(m_animationManager, "in");
      showImages(kInactiveGauge, kInactiveOver);
      showText(kCountdownText);
      setShown(m_waitLabel.get(), true);
      setShown(m_feverLabel.get(), false);
      return;
    case eFeverModeNormal:
    default:
      showLayoutImages();
      showText(isFull() ? kAttackText : nullptr);
      setShown(m_waitLabel.get(), false);
      setShown(m_feverLabel.get(), false);
      return;
  }
}

void CCBPartsGvgFeverGauge::showImages(const char* gauge, const char* over) {
  Zorvik::CCB::Parts::showLookedUpImage(m_gauge.get(), gauge);
  Zorvik::CCB::Parts::showLookedUpImage(m_overGauge.get(), over);
}

// Puts back the textures onEnter kept. Before the first entry there are none, and the sprites keep
// what they show.
void CCBPartsGvgFeverGauge::showLayoutImages() {
  if (m_gauge && m_gaugeTexture) Zorvik::CCB::Parts::setWholeTexture(m_gauge.get(), m_gaugeTexture.get());
  if (m_overGauge && m_overTexture) Zorvik::CCB::Parts::setWholeTexture(m_overGauge.get(), m_overTexture.get());
}

// The image is compared by pointer, not by its characters, so the full-gauge text is moved only
// when kAttackText itself is passed.
void CCBPartsGvgFeverGauge::showText(const char* image) {
  if (!m_waitSprite) return;
  if (!image) {
    m_waitSprite->setVisible(false);
    return;
  }
  Zorvik::CCB::Parts::showLookedUpImage(m_waitSprite.get(), image);
  // The full-gauge text stands at the gauge's left; the count-down text where the layout puts it.
  if (image == kAttackText) m_waitSprite->setPositionX(0);
  m_waitSprite->setVisible(true);
}
