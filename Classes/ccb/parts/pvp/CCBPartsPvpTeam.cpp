// @file One line-up of the battle preparation.
#include "Classes/ccb/parts/pvp/CCBPartsPvpTeam.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills the labels of one side's line-up and runs its timelines. Labels are bound by name while
// the layout loads, and the setters skip those that are not bound, so a layout may leave some out.
// The timelines run on the reader's animation manager, taken in onLoadCCB.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpTeam";

void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}
}  // namespace

CCBPartsPvpTeam* CCBPartsPvpTeam::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpTeam>(parent, reader);
}

void CCBPartsPvpTeam::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader the pointer is null, and playTimeline then only records the name.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

bool CCBPartsPvpTeam::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelWin_")) return bindMember(m_win, node, kSource);
  if (isMemberName(name, "ccbLabelLose_")) return bindMember(m_lose, node, kSource);
  if (isMemberName(name, "ccbLabelPower_")) return bindMember(m_power, node, kSource);
  return false;
}

void CCBPartsPvpTeam::setName(const char* name) { write(m_name.get(), name ? name : ""); }

void CCBPartsPvpTeam::setWinAndLose(int win, int lose) {
  write(m_win.get(), std::to_string(win));
  write(m_lose.get(), std::to_string(lose));
}

void CCBPartsPvpTeam::setAndAdjustForWish(long power, bool enemy) {
  m_enemy = enemy;
  write(m_power.get(), Util::convertStringToNumberWithComma(power));
  if (m_power) m_power->setVisible(true);
  // The class does not show the counts again: a later setWinAndLose changes their text but leaves
  // them hidden.
  if (m_win) m_win->setVisible(false);
  if (m_lose) m_lose->setVisible(false);
}

void CCBPartsPvpTeam::playTimeline(const char* name) {
  // The name is recorded even when nothing can run it; null clears the record and runs nothing.
  m_lastTimeline = name ? name : "";
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}
