// @file The guild-battle badge that other screens show.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBadge.h"

#include <algorithm>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBadge";
const ccColor3B kMatchColor { 238, 162, 0 };

}  // namespace

CCBPartsGvgBadge* CCBPartsGvgBadge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBadge>(parent, reader);
}

CCBPartsGvgBadge* CCBPartsGvgBadge::createFromCCB() {
  return dynamic_cast<CCBPartsGvgBadge*>(Util::loadCustomParts(kLayout, CCBPartsGvgBadgeBuilderLoader::loader()));
}

// The manager is only borrowed from the reader. onEnter() and playInOutAnimation() run their
// timelines on it, so loading has to come first.
void CCBPartsGvgBadge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_CCControlHandler CCBPartsGvgBadge::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedBadge:")) return cccontrol_selector(&CCBPartsGvgBadge::pressedBadge);
  return nullptr;
}

bool CCBPartsGvgBadge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTime_")) return bindMember(m_label, node, kSource);
  return false;
}

// The state is read afresh from the game data each time the badge enters the scene. With no event
// running it is hidden, counting stops and no update is scheduled.
void CCBPartsGvgBadge::onEnter() {
  CCNode::onEnter();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  if (!data->isGvgEventRunning()) {
    m_counting = false;
    setVisible(false);
    return;
  }
  // The flag is read before setTimeLabel() because showTime() chooses the text format by it, and
  // the timeline names depend on it too.
  m_matchStarted = data->isGvgMatchStart();
  if (m_matchStarted && m_label) m_label->setColor(kMatchColor);
  PvpParts::runTimeline(m_animationManager, m_matchStarted ? "default_Gold" : "default_Blue");
  m_counting = true;
  setTimeLabel(data->getGvgBattleDateTime());
  // m_updating keeps the schedule and unschedule calls in pairs: a second onEnter() without an
  // onExit() between them does not schedule again.
  if (!m_updating) scheduleUpdate();
  m_updating = true;
}

void CCBPartsGvgBadge::onExit() {
  if (m_updating) unscheduleUpdate();
  m_updating = false;
  CCNode::onExit();
}

// A null text is parsed as an empty one. Setting the shown seconds to -1, a value secondsLeft()
// cannot return, forces the label to be written even if the new target gives the same seconds as
// before.
void CCBPartsGvgBadge::setTimeLabel(const char* apiTime) {
  m_targetTime = ZelvothTime::getTimeFromAPIFormatJST(apiTime ? apiTime : "");
  m_shownSeconds = -1;
  showTime(secondsLeft());
}

// Clamped at zero once the target has passed: a target of 1000 gives 60 at time 940 and 0 at time
// 1010. Both times must be Japan time for the difference to hold.
long CCBPartsGvgBadge::secondsLeft() const {
  return std::max(0L, m_targetTime - ZelvothTime::sharedTime()->getNowTimeJST());
}

// The rest is worked out from the clock and not from the frame time, so slow or skipped frames do
// not make the countdown drift.
void CCBPartsGvgBadge::update(float /*dt*/) {
  if (m_counting) showTime(secondsLeft());
}

void CCBPartsGvgBadge::showTime(long seconds) {
  // This runs every frame while counting, so the text is built and set only when the whole second
  // changes.
  if (seconds == m_shownSeconds) return;
  m_shownSeconds = seconds;
  const std::string text =
      m_matchStarted ? GvgBattleTexts::minutesSeconds(seconds) : GvgBattleTexts::hoursMinutes(seconds);
  // Above 99 hours (or, in the match, 99 minutes) the label shows nothing.
  if (m_label) m_label->setString(text.c_str());
}

void CCBPartsGvgBadge::playInOutAnimation(bool in) {
  // Uses the match flag of the last onEnter(): entering during the match runs "in_Gold", leaving
  // before it runs "out_Blue". Before the first onEnter() the flag is false, which gives the blue
  // names.
  const char* name = m_matchStarted ? (in ? "in_Gold" : "out_Gold") : (in ? "in_Blue" : "out_Blue");
  PvpParts::runTimeline(m_animationManager, name);
}

void CCBPartsGvgBadge::pressedBadge(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneEventTop, false);
}
