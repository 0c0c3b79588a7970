// @file The create-challenge screen's modes.
#include "Classes/ccb/scene/wish/WishChallengeSceneFlow.h"

// Decides the screen's next step as a small state machine; the screen performs the returned
// Action. The path runs from an optional fever intro to the message or, back from the result,
// straight to the selector.
WishChallengeSceneFlow::Action WishChallengeSceneFlow::enter(bool feverIntroStarted, bool fromResult) {
  m_fromResult = fromResult;
  if (feverIntroStarted) {
    m_mode = Mode::FeverIntro;
    return Action::None;
  }
  return afterIntro();
}

WishChallengeSceneFlow::Action WishChallengeSceneFlow::feverIntroEnded() {
  if (m_mode != Mode::FeverIntro) return Action::None;
  return afterIntro();
}

WishChallengeSceneFlow::Action WishChallengeSceneFlow::afterIntro() {
  if (m_fromResult) {
    m_mode = Mode::Select;
    return Action::EnterSelectWithCharacter;
  }
  m_mode = Mode::Message;
  return Action::EnterMessage;
}

WishChallengeSceneFlow::Action WishChallengeSceneFlow::characterMissing() {
  // Already in select mode, so the selector is not entered a second time.
  if (m_mode == Mode::Select) return Action::None;
  m_mode = Mode::Select;
  return Action::EnterSelect;
}

WishChallengeSceneFlow::Action WishChallengeSceneFlow::screenTapped() const {
  return m_typing && m_mode == Mode::Message ? Action::ShowWholeText : Action::None;
}

WishChallengeSceneFlow::Action WishChallengeSceneFlow::lineEnded() {
  // The mode stays Message here; selectEntered() switches it once the pause is over.
  if (m_mode == Mode::Select) return Action::None;
  m_typing = false;
  return Action::ScheduleSelect;
}
