// @file The season playback's speed-up switch.
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonSpeedUp.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/actions/CCScheduler.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Applies the kept playback speed to the director's shared scheduler while the switch is on the
// stage, and puts normal speed back when it leaves. Entering loads the speed, pressing toggles it,
// and leaving saves it.
CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }
}  // namespace

CCBPartsPvpSeasonSpeedUp* CCBPartsPvpSeasonSpeedUp::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpSeasonSpeedUp>(parent, reader);
}

SEL_CCControlHandler CCBPartsPvpSeasonSpeedUp::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressSpeedUp:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpSeasonSpeedUp::pressSpeedUp);
}

void CCBPartsPvpSeasonSpeedUp::onEnter() {
  CCBPartsPvpTimelinePart::onEnter();
  // A switch kept hidden leaves the speed alone.
  m_applied = isVisible();
  // m_applied remembers this decision for onExit, so a visibility change made in between cannot
  // skip the restore.
  if (!m_applied) return;
  float scale = CCUserDefault::sharedUserDefault()->getFloatForKey(kTimeScaleKey, 1.0f);
  // The negated test turns 0, negative values and NaN into normal speed.
  if (!(scale > 0)) scale = 1.0f;
  scheduler()->setTimeScale(scale);
  showScale(scale);
}

void CCBPartsPvpSeasonSpeedUp::onExit() {
  if (!m_applied) {
    CCBPartsPvpTimelinePart::onExit();
    return;
  }
  m_applied = false;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The speed has to be read before it is set back to 1, or 1 would be saved each time.
  defaults->setFloatForKey(kTimeScaleKey, scheduler()->getTimeScale());
  defaults->flush();
  scheduler()->setTimeScale(1.0f);
  CCBPartsPvpTimelinePart::onExit();
}

void CCBPartsPvpSeasonSpeedUp::pressSpeedUp(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // 2 goes back to 1; 1 or less goes to 2. The choice is saved in onExit, not here.
  const float scale = scheduler()->getTimeScale() > 1.0f ? 1.0f : kFastScale;
  scheduler()->setTimeScale(scale);
  showScale(scale);
}

void CCBPartsPvpSeasonSpeedUp::showScale(float scale) {
  const char* timeline = scale > 1.0f ? "Fast" : "Normal";
  if (PvpParts::hasTimeline(getAnimationManager(), timeline)) runTimeline(timeline);
}
