// @file The raid preparation screen's fever count-down.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode.h"

#include <algorithm>
#include <string>

#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Counts down to an end time given by the server. setTimeText stores the end and shows the time
// left; from then on draw recomputes it from the clock and rewrites the label only when the value
// has changed. Nothing is decremented, so skipped frames cause no drift.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode";
}  // namespace

CCBPartsRaidCellFeverMode* CCBPartsRaidCellFeverMode::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellFeverMode>(parent, reader);
}

CCBPartsRaidCellFeverMode* CCBPartsRaidCellFeverMode::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellFeverMode*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellFeverModeBuilderLoader::loader()));
}

bool CCBPartsRaidCellFeverMode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(ccbLabelInfo_, node, kSource);
  if (isMemberName(name, "ccbLabelTime_")) return bindMember(ccbLabelTime_, node, kSource);
  return false;
}

// Clamped at 0 once the end has passed: 60 seconds before the end gives 60, 5 seconds after it
// gives 0.
long CCBPartsRaidCellFeverMode::remaining() const {
  return std::max(0L, m_endTime - ZelvothTime::sharedTime()->getNowTimeJST());
}

void CCBPartsRaidCellFeverMode::setTimeText(const char* end) {
  m_endTime = ZelvothTime::getTimeFromAPIFormatJST(end ? end : "");
  // Remembered so that the next draw does not write the same text again.
  m_lastRemaining = remaining();
  updateTimeLabel(m_lastRemaining);
}

void CCBPartsRaidCellFeverMode::updateTimeLabel(long seconds) {
  // The quest screen's fever count-down writes the same text and refuses the same times.
  const std::string text = CCBPartsRaidQuestFeverTime::textFor(seconds);
  // An empty text means the time was refused, and the label keeps what it showed. 125 seconds
  // gives "02:05"; 6000 seconds are 100 minutes and change nothing.
  if (ccbLabelTime_ && !text.empty()) ccbLabelTime_->setString(text.c_str());
}

void CCBPartsRaidCellFeverMode::draw() {
  CCNode::draw();
  const long left = remaining();
  // Drawing happens far more often than the value changes. After the end the value stays 0, so the
  // label is no longer touched.
  if (left == m_lastRemaining) return;
  m_lastRemaining = left;
  updateTimeLabel(left);
}
