// @file What the head and foot belts of the guild-battle screen share.
#include "Classes/ccb/parts/gvg/GvgBattleBeltTerop.h"

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Drives the belt's labels and its resonance countdown. setEndTime stores when the resonance ends,
// startResonance arms it, and update, scheduled between onEnter and onExit, compares the Japan
// time clock with that end on each frame. Showing a combo disarms the countdown, so the end
// timeline and resonanceEnded do not follow for a resonance that a combo has replaced.
GvgBattleBeltTerop::~GvgBattleBeltTerop() = default;

bool GvgBattleBeltTerop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelEndTime_")) return bindMember(m_endTime, node, source());
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, source());
  if (isMemberName(name, "ccbLabelCombo_")) return bindMember(m_combo, node, source());
  return false;
}

void GvgBattleBeltTerop::onEnter() {
  GvgBattleTimelinePart::onEnter();
  scheduleUpdate();
}

void GvgBattleBeltTerop::onExit() {
  unscheduleUpdate();
  GvgBattleTimelinePart::onExit();
}

// The end is stored before the label check, so the countdown works even when the layout has no end
// time label. An end of 0 stands for no end time, and update then leaves a running resonance
// alone.
void GvgBattleBeltTerop::setEndTime(const std::string& apiTime) {
  m_end = apiTime.empty() ? 0 : ZelvothTime::getTimeFromAPIFormatJST(apiTime.c_str());
  if (!m_endTime) return;
  const std::string text = apiTime.empty() ? "" : GvgBattleTexts::hoursMinutes(m_end % ZelvothTime::kSecondsPerDay);
  m_endTime->setString(text.c_str());
}

void GvgBattleBeltTerop::startResonance(int remaining) {
  m_resonating = true;
  if (m_count) {
    m_count->setVisible(remaining > 0);
    m_count->setString(std::to_string(remaining).c_str());
  }
  run("resonance");
}

void GvgBattleBeltTerop::showCombo(int combo, bool own) {
  m_resonating = false;
  if (m_count) m_count->setVisible(false);
  if (m_combo) m_combo->setString(std::to_string(combo).c_str());
  run(own ? "comboOwn" : "combo");
}

void GvgBattleBeltTerop::update(float /*dt*/) {
  if (!m_resonating || m_end == 0) return;
  if (ZelvothTime::sharedTime()->getNowTimeJST() < m_end) return;
  // Cleared before the hook is called, so an override of resonanceEnded can start another
  // resonance without its flag being wiped here.
  m_resonating = false;
  run("resonanceEnd");
  resonanceEnded();
}
