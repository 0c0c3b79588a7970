// @file What a battle card of the guild-battle screen tells the screen.
#pragma once

class CCBPartsGvgBattleCardDelegate {
 public:
  // The texts a card's timeline asks for while a log entry plays.
  enum eTeropTextType {
    eTeropTextStrike = 0,     // the blow lands
    eTeropTextCall = 1,       // the acting side's call
    eTeropTextJoin = 2,       // a member joins
    eTeropTextResonance = 3,  // a resonance blow lands
    eTeropTextRecovery = 4,   // life recovers
  };

  virtual ~CCBPartsGvgBattleCardDelegate() = default;
  // One of the card's action timelines has ended.
  virtual void animationSequenceEnd() {}
  virtual void showTeropText(eTeropTextType /*type*/, bool /*enemySide*/) {}
};
