// @file The steps of the home arrival chain: what each step does and which step follows it.
#pragma once

namespace Work {

// The chain runs from step 0 (fetch the home answer) to step 8 (enter home); every step that
// shows something changes scene, and the scene it opens asks for home again, which re-enters
// the chain at the step it had reached. The order after the deck check is 5, 7, 6, 8.
class MyPageArrivalSteps {
 public:
  enum class Action {
    RequestTop,        // step 0: send the home request; its answer re-enters the chain
    SelectLogin,       // step 1: the select-login stamp (scene 1001)
    LongLogin,         // step 2: the long-login stamp (scene 1004)
    LoginStamp,        // step 3: the login stamp cards (scene 1001)
    Promotion,         // step 4: one promotion story (scene 150); the step stays 4
    DeckCheck,         // step 5
    Review,            // step 7
    MiniRoomTutorial,  // step 6
    EnterHome,         // step 8: the direct change to home
    Mismatch,          // any other step: message box, then home
    GoOn,              // nothing due at this step; the next one runs at once
  };

  // What the chain knows when it decides a step.
  struct Facts {
    bool selectLogin { false };
    bool longLoginCard { false };
    bool loginStamp { false };
    bool promotionDue { false };
  };

  struct Decision {
    Action action { Action::GoOn };
    int nextStep { 0 };
  };

  static constexpr int kStepRequest = 0;
  static constexpr int kStepPromotion = 4;
  static constexpr int kStepDeck = 5;
  static constexpr int kStepMiniRoom = 6;
  static constexpr int kStepReview = 7;
  static constexpr int kStepEnterHome = 8;
  // Set while the direct change to home runs; a re-entry then finds no step.
  static constexpr int kStepEntering = 9;

  static Decision decide(int step, const Facts& facts);
};

}  // namespace Work
