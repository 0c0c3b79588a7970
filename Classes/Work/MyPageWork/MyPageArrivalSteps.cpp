// @file The step table of the home arrival chain.
#include "Classes/Work/MyPageWork/MyPageArrivalSteps.h"

namespace Work {

namespace {

// Maps a step number and the facts to an action and the step that follows, without changing
// anything itself; the caller stores nextStep and carries out the action. This helper covers the
// steps that either show something or pass on: nextStep is the same whether the step is due or
// not.
MyPageArrivalSteps::Decision when(bool due, MyPageArrivalSteps::Action action, int nextStep) {
  return { due ? action : MyPageArrivalSteps::Action::GoOn, nextStep };
}

}  // namespace

MyPageArrivalSteps::Decision MyPageArrivalSteps::decide(int step, const Facts& facts) {
  switch (step) {
    case 0: return { Action::RequestTop, 1 };
    case 1: return when(facts.selectLogin, Action::SelectLogin, 2);
    case 2: return when(facts.longLoginCard, Action::LongLogin, 3);
    case 3: return when(facts.loginStamp, Action::LoginStamp, 4);
    case 4:
      // Staying on step 4 lets several promotions play one after another, until none is due.
      if (facts.promotionDue) return { Action::Promotion, kStepPromotion };
      return { Action::GoOn, kStepDeck };
    case 5: return { Action::DeckCheck, kStepReview };
    case 7: return { Action::Review, kStepMiniRoom };
    case 6: return { Action::MiniRoomTutorial, kStepEnterHome };
    case 8: return { Action::EnterHome, kStepEntering };
    // Falling back to step 0 means the next run asks for the home answer anew.
    default: return { Action::Mismatch, kStepRequest };
  }
}

}  // namespace Work
