// @file The high-tension time limit.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimit.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimitDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Counts down to an end time on the game clock and tells the owner once when it is reached. While
// the node is on stage, `update` works out the rest from the clock instead of adding up frame
// times, so skipped frames cause no drift. The label is rewritten only when the number of seconds
// changes.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimit";
constexpr long kMaxMinutes = 99;

}  // namespace

CCBPartsProduceTimelimit* CCBPartsProduceTimelimit::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceTimelimit>(parent, reader);
}

CCBPartsProduceTimelimit::~CCBPartsProduceTimelimit() = default;

void CCBPartsProduceTimelimit::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

bool CCBPartsProduceTimelimit::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTime")) return bindMember(m_label, node, kSource);
  return false;
}

void CCBPartsProduceTimelimit::onEnter() {
  CCNode::onEnter();
  // `update` runs only between `onEnter` and `onExit`, so an end reached off stage is told after
  // the node enters again.
  scheduleUpdate();
}

void CCBPartsProduceTimelimit::onExit() {
  unscheduleUpdate();
  CCNode::onExit();
}

std::string CCBPartsProduceTimelimit::textFor(long seconds) {
  seconds = std::max(0L, seconds);
  // 125 gives "02:05" and 5999 gives "99:59", while 6000 is 100 minutes and gives an empty text.
  if (seconds / 60 > kMaxMinutes) return "";
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

long CCBPartsProduceTimelimit::remaining() const {
  return std::max(0L, m_endTime - ZelvothTime::sharedTime()->getNowTimeJST());
}

void CCBPartsProduceTimelimit::show(long seconds) {
  // Recorded even when the text is empty; the label then keeps its former text.
  m_shown = seconds;
  const std::string text = textFor(seconds);
  if (m_label && !text.empty()) m_label->setString(text.c_str());
}

void CCBPartsProduceTimelimit::setLimitTime(long endTime) {
  m_endTime = endTime;
  // Arms the end report again. An end already past shows "00:00" here and is told by the next
  // `update`.
  m_endTold = false;
  show(remaining());
}

void CCBPartsProduceTimelimit::update(float /*dt*/) {
  const long left = remaining();
  if (left != m_shown) show(left);
  if (left > 0 || m_endTold) return;
  // Set before the call, so a new limit set by the owner inside it stays armed.
  m_endTold = true;
  if (m_delegate) m_delegate->endHighTensionLimitTime();
}

void CCBPartsProduceTimelimit::playAnimation(int index) {
  // Any index other than 1 plays "loop".
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(index == 1 ? "TimeOut" : "loop");
}
