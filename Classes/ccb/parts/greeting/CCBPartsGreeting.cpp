// @file The greeting list of the mini room's like and message panel.
#include "Classes/ccb/parts/greeting/CCBPartsGreeting.h"

#include "Classes/ccb/parts/greeting/CCBPartsGreetingDelegate.h"
#include "engine/base/CCLog.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds the list holder from the layout and accepts one mode for the life of the part, passing it
// on to the delegate as a header title.
const char* const kSource = "Classes/ccb/parts/greeting/CCBPartsGreeting";

}  // namespace

bool CCBPartsGreeting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbListNode_")) return bindMember(m_listNode, node, kSource);
  return false;
}

void CCBPartsGreeting::setMode(int mode) {
  // Zero means not set yet. Once a mode is accepted, even the same value is refused.
  if (m_mode != 0) {
    CCLog("CCBPartsGreeting: the mode is already %d, %d refused", m_mode, mode);
    return;
  }
  if (mode != kModeLike && mode != kModeMessage) {
    CCLog("CCBPartsGreeting: unknown mode %d", mode);
    return;
  }
  m_mode = mode;
  // Told this once, so the delegate has to be set before the mode.
  if (m_delegate) m_delegate->changeHeaderTitle(mode == kModeMessage);
}
