// @file The fever count-down of the raid quest screen.
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTimeDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Counts down to a stored end time and tells a delegate when it is reached. setLimitTime stores
// the end and writes the label; from then on draw works out the time left afresh from the game
// clock, so skipped frames cause no drift. The value of the previous drawing decides whether the
// label is rewritten and whether the end is reported.
const char* const kSource = "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime";
constexpr long kMaxMinutes = 99;
// Indexed by eANIME_TYPE, so the order must follow the enum; playAnimation checks the range before
// the lookup.
const char* const kTimelines[] = { "loop", "TimeOut", "Idle" };

}  // namespace

CCBPartsRaidQuestFeverTime* CCBPartsRaidQuestFeverTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidQuestFeverTime>(parent, reader);
}

CCBPartsRaidQuestFeverTime* CCBPartsRaidQuestFeverTime::createFromCCB() {
  return dynamic_cast<CCBPartsRaidQuestFeverTime*>(
      Util::loadCustomParts("CCBPartsRaidQuestFeverTime", CCBPartsRaidQuestFeverTimeBuilderLoader::loader()));
}

std::string CCBPartsRaidQuestFeverTime::textFor(long seconds) {
  // The limit is on whole minutes: 5999 seconds give "99:59", while 6000 / 60 = 100 gives the
  // empty text.
  if (seconds < 0 || seconds / 60 > kMaxMinutes) return std::string();
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

CCBPartsRaidQuestFeverTime::~CCBPartsRaidQuestFeverTime() = default;

bool CCBPartsRaidQuestFeverTime::init() { return CCNode::init(); }

void CCBPartsRaidQuestFeverTime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

bool CCBPartsRaidQuestFeverTime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTime")) return bindMember(m_label, node, kSource);
  return false;
}

long CCBPartsRaidQuestFeverTime::remaining() const {
  // An end in the past counts as 0, never negative; draw relies on this when it compares with 0.
  return std::max(0L, m_endTime - ZelvothTime::sharedTime()->getNowTimeJST());
}

void CCBPartsRaidQuestFeverTime::setLimitTime(long endTime) {
  m_endTime = endTime;
  updateTimeLabel(remaining());
}

void CCBPartsRaidQuestFeverTime::updateTimeLabel(long seconds) {
  const std::string text = textFor(seconds);
  if (m_label && !text.empty()) m_label->setString(text.c_str());
}

void CCBPartsRaidQuestFeverTime::draw() {
  CCNode::draw();
  const long left = remaining();
  // A time above the last one (the end moved later) is written by setLimitTime, not here.
  if (left < m_lastRemaining) {
    updateTimeLabel(left);
    // Reported once per count-down: going from 1 to 0 gets here, but in the next drawing 0 < 0
    // fails.
    if (left == 0) reportEnd();
  }
  // Stored even when the time has risen. With 0 stored and an end set 30 seconds ahead, the first
  // drawing only stores 30; the drawing that finds 29 writes the label.
  m_lastRemaining = left;
}

void CCBPartsRaidQuestFeverTime::reportEnd() {
  if (m_delegate) m_delegate->endRaidQuestFeverTime();
}

void CCBPartsRaidQuestFeverTime::playAnimation(eANIME_TYPE type) {
  if (!m_animationManager || type < eANIME_TYPE_LOOP || type > eANIME_TYPE_IDLE) return;
  m_animationManager->runAnimationsForSequenceNamed(kTimelines[type]);
}
