// @file One standing character of a story: its motion part on the stage, placement, fades and motions.
#include "Classes/ccb/parts/novel/CCNovelChara.h"

#include <cstdio>

#include "Classes/ccb/parts/novel/CCBPartsCharaMotion.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelWideUse.h"
#include "Classes/ccb/parts/novel/CCNovelCharaDelegate.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/DelayedCall.h"
#include "Classes/core/bridge/LogController.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/work/CharacterDataWork.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"

using Zorvik::CCB::Parts::Novel::CCBPartsCharaMotion;
using Zorvik::CCB::Parts::Novel::CCBPartsCharaMotionBuilderLoader;

namespace {

// Wraps one motion part and controls its scale, position, opacity, draw order and timelines.
// Either createChara builds the part first; until then most calls do nothing. The sheet path kept
// there is also the key to the master row that corrects the placement and the emotion marks. Fades
// run on a scheduled step, and motions finish through endCharaAnimation; both can end by telling
// the delegate that the character is to go, so its owner must expect that call from inside either.
const char* const kNormalFace = "normal";
const char* const kUnknownMotionText = "指定したアニメーションがありません";
constexpr float kBaseY = 90.0f;
constexpr float kBaseScale = 0.55f;
constexpr float kBaseDropPerScale = 450.0f;
constexpr int kFadeInLast = 225;
constexpr int kFadeOutLast = 30;

// A message box of this build, with the same text in the log.
void showMessage(const char* text, const char* title) {
  CCLog("CCNovelChara: %s %s", title, text);
  LogController::showMessageBox(text, title);
}

bool standImageFor(const std::string& sheetPath, MCharacterStandImage& row) {
  return Data::CharacterDataWork().getMCharacterStandImageForPath(&row, sheetPath.c_str());
}

}  // namespace

CCNovelChara* CCNovelChara::create() {
  return engine::createAutoreleased<CCNovelChara>([](CCNovelChara* made) { return made->init(); });
}

CCNovelChara::~CCNovelChara() {
  // The stage may still hold the motion part after this object is gone, and it must not call back
  // into it.
  if (m_motion) m_motion->setDelegate(nullptr);
}

// Gives the y of the figure's centre. The base is 90 up to scale 0.55, then drops by 45 for each
// 0.1 and stops at 0 from about 0.75. Scale 0.65 with height 1000 gives 45 + 325 = 370, less the
// shift on tall screens.
float CCNovelChara::placementY(float scale, float height, bool tallScreen) {
  float base = scale > kBaseScale ? kBaseY - (scale - kBaseScale) * kBaseDropPerScale : kBaseY;
  if (base < 0) base = 0;
  return base + height / 2 * scale - (tallScreen ? ScreenConst::kTallScreenShift : 0.0f);
}

bool CCNovelChara::buildMotion() {
  auto* motion = dynamic_cast<CCBPartsCharaMotion*>(
      Util::loadCustomParts(kMotionLayout, CCBPartsCharaMotionBuilderLoader::loader()));
  if (!motion) return false;
  m_motion.reset(motion);
  motion->setDelegate(this);
  return true;
}

bool CCNovelChara::createChara(int charaId, const char* costume, const char* pose) {
  m_charaId = charaId;
  char sheet[256];
  // Id 7, costume "a" and pose "1" give "charaid007_a_pose1_sprite".
  std::snprintf(sheet, sizeof sheet, "charaid%03d_%s_pose%s_sprite", charaId, costume ? costume : "",
                pose ? pose : "");
  m_sheetPath = sheet;
  if (!buildMotion()) return false;
  m_motion->setCharacter(charaId, costume, pose, kNormalFace, true);
  // The part starts hidden, and neither setParam nor fadeIn changes that: visibility is separate
  // from opacity.
  m_motion->setVisible(false);
  return true;
}

bool CCNovelChara::createChara(int charaId, const char* sheetPath) {
  m_charaId = charaId;
  m_sheetPath = sheetPath ? sheetPath : "";
  if (!buildMotion()) return false;
  const size_t dot = m_sheetPath.rfind('.');
  // The motion gets the sheet name without its extension, while m_sheetPath keeps the path as
  // passed in.
  const std::string sheet = dot == std::string::npos ? m_sheetPath : m_sheetPath.substr(0, dot);
  m_motion->setCharacterForSheet(sheet.c_str(), kNormalFace, true);
  m_motion->setVisible(false);
  return true;
}

void CCNovelChara::setParam(float x, float /*y*/, float scale, GLubyte opacity, bool animated) {
  if (!m_motion) return;
  // Kept apart from the node's own scale, which is somewhere in between while CCScaleTo runs;
  // placement and motions need the final value.
  m_targetScale = scale;
  if (animated) {
    m_motion->runAction(CCScaleTo::create(kScaleSeconds, scale));
  } else {
    m_motion->setScale(scale);
  }
  const CCSize size = m_motion->getCharaSize();
  if (!m_placed) {
    // The stand image's own centre lies off the middle of its picture: the first placement
    // moves it onto x.
    MCharacterStandImage row;
    // With headOffsetX 0.6, width 400 and scale 0.5, x moves left by 0.1 * 400 * 0.5 = 20. Later
    // calls use x as given.
    if (standImageFor(m_sheetPath, row)) x -= (row.headOffsetX - 0.5f) * size.width * scale;
    m_placed = true;
  }
  m_motion->setPosition(CCPoint(x, placementY(scale, size.height, ScreenConst::isTallScreen())));
  m_opacity = opacity;
  m_motion->setCharaOpacity(opacity);
}

void CCNovelChara::fadeIn() {
  m_opacity = 0;
  if (m_motion) m_motion->setCharaOpacity(0);
  m_fadingIn = true;
  // Removing the step first leaves a single timer when a fade is restarted or reversed.
  unschedule(schedule_selector(&CCNovelChara::fadeStep));
  schedule(schedule_selector(&CCNovelChara::fadeStep), kFadeInterval);
}

// Starts from the current opacity, so a fade-in can be turned round halfway without a jump.
void CCNovelChara::fadeOut() {
  m_fadingIn = false;
  unschedule(schedule_selector(&CCNovelChara::fadeStep));
  schedule(schedule_selector(&CCNovelChara::fadeStep), kFadeInterval);
}

void CCNovelChara::fadeStep(float /*dt*/) {
  // Worked out as int because a GLubyte would wrap below 0 or above 255 before the limits are
  // tested. Past 225 the fade snaps to 255, and at 30 or less to 0.
  int opacity = m_opacity;
  bool done = false;
  if (m_fadingIn) {
    opacity += kFadeStep;
    if (opacity > kFadeInLast) {
      opacity = 255;
      done = true;
    }
  } else {
    opacity -= kFadeStep;
    if (opacity <= kFadeOutLast) {
      opacity = 0;
      done = true;
    }
  }
  m_opacity = static_cast<GLubyte>(opacity);
  if (m_motion) m_motion->setCharaOpacity(m_opacity);
  if (!done) return;
  unschedule(schedule_selector(&CCNovelChara::fadeStep));
  if (m_fadingIn || !m_delegate) return;
  // The delegate deletes the character: it stays alive until this step returns.
  engine::RetainPtr<CCNovelChara> keep(this);
  m_delegate->fadOutChara(m_charaId);
}

void CCNovelChara::setExpression(const char* face) {
  if (m_motion) m_motion->setFace(face);
}

void CCNovelChara::closeEye() {
  if (m_motion) m_motion->closeEye();
}

void CCNovelChara::actionColor(float seconds, const ccColor3B& color) {
  if (m_motion) m_motion->actionColor(seconds, color);
}

void CCNovelChara::setDelayZorder(float seconds, int zOrder) {
  m_pendingZOrder = zOrder;
  // The callback reads m_pendingZOrder when it fires, so a newer order set during the wait is the
  // one applied.
  DelayedCall::afterOn(this, seconds, [this] { applyPendingZOrder(); });
}

void CCNovelChara::setMotionZOrder(int zOrder) {
  m_pendingZOrder = zOrder;
  applyPendingZOrder();
}

void CCNovelChara::applyPendingZOrder() {
  // Only a parent can reorder the part; without one the value just stays stored.
  if (m_motion && m_motion->getParent()) m_motion->getParent()->reorderChild(m_motion.get(), m_pendingZOrder);
}

void CCNovelChara::playAnimation(const char* name) {
  if (!m_motion || !name) return;
  if (!m_motion->hasTimeline(name)) {
    // A timeline of the figure itself is run without being recorded in m_runningMotion, so it
    // neither ends the current stage motion nor shifts the position.
    if (m_motion->charaHasTimeline(name)) {
      m_motion->runCharaTimeline(name);
      return;
    }
    showMessage(kUnknownMotionText, name);
    return;
  }
  // Settles the interrupted motion first, so that its sideways shift is already part of the origin
  // recorded next.
  if (!m_runningMotion.empty()) endCharaAnimation(m_runningMotion.c_str());
  m_motionOrigin = m_motion->getPosition();
  m_motion->stopAllActions();
  // Stopping all actions also stops a scale change in progress, so the final scale is set
  // directly.
  m_motion->setScale(m_targetScale);
  m_runningMotion = name;
  m_motion->runTimeline(name);
}

// Only the end of the motion asked for counts (the "idle" that follows it ends on its own).
void CCNovelChara::endCharaAnimation(const char* name) {
  if (m_runningMotion.empty() || !name || m_runningMotion != name) return;
  float offset = 0;
  if (m_runningMotion == kCenterToLeft) offset = -kSideShift;
  if (m_runningMotion == kCenterToRight) offset = kSideShift;
  // The name argument may point into this string, so it is not read after the clear. Clearing also
  // makes the end of the idle timeline started below be ignored.
  m_runningMotion.clear();
  // The shift is scaled with the figure: at scale 0.5 a move to the left ends half of kSideShift
  // from the origin. Other motions return to where they began.
  m_motion->setPosition(CCPoint(m_motionOrigin.x + offset * m_targetScale, m_motionOrigin.y));
  m_motion->runTimeline(CCBPartsCharaMotion::kIdle);
  if (!m_removeAfterMotion || !m_delegate) return;
  engine::RetainPtr<CCNovelChara> keep(this);
  m_delegate->fadOutChara(m_charaId);
}

void CCNovelChara::playEmotion(const char* name, int x, int y) {
  if (!m_motion) return;
  CCBPartsNovelWideUse* mark = CCBPartsNovelWideUse::createFromLayout(CCBPartsNovelWideUse::kEmotionLayout);
  if (!mark) return;
  CCPoint position(static_cast<float>(x), static_cast<float>(y));
  MCharacterStandImage row;
  if (standImageFor(m_sheetPath, row)) position = position + CCPoint(row.emotionX, row.emotionY);
  mark->setPosition(position);
  // The mark is a child of the motion part, so it moves and scales with it. It must be attached
  // before playing, since an unknown name makes it remove itself from its parent at once.
  m_motion->addChild(mark);
  mark->playAnimation(name);
}
