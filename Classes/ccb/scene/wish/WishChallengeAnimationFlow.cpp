// @file The create-challenge result's modes.
#include "Classes/ccb/scene/wish/WishChallengeAnimationFlow.h"

// Decides what a screen press does: the whole text while a line is typing, the next mode once
// lineEnded has cleared the flags.
void WishChallengeAnimationFlow::lineEnded() {
  if (m_mode == Mode::Message) m_typing = false;
  m_lineRunning = false;
}

WishChallengeAnimationFlow::Step WishChallengeAnimationFlow::screenPressed() const {
  if (m_mode != Mode::Message) return Step::None;
  if (m_lineRunning && m_typing) return Step::ShowWholeText;
  if (m_lineRunning) return Step::None;
  return next();
}
