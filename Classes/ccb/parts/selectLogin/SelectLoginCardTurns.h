// @file The choice card's turn counting: which art the turning card shows after each turn.
#pragma once

// Counts the turns of the looping card (the back facing the player, then hidden again) and
// says when the art changes: the first card alternates its two evolution steps every third
// turn; a new card or a preview request shows on the next turn, then the art alternates every
// second turn.
class SelectLoginCardTurns {
 public:
  static constexpr int kFirstWait = 3;
  static constexpr int kChangedWait = 2;

  void initSetCard(unsigned cardId);
  void changeCard(unsigned cardId);
  void changeLimitBreak();
  bool isChange() const { return m_cardChangePending || m_stepChangePending; }

  // One drawn frame with the back's visibility now; true when the card must be shown anew
  // (`cardId()` at `step()`).
  bool onFrame(bool backVisible);

  unsigned cardId() const { return m_cardId; }
  int step() const { return m_step; }

 private:
  bool completeTurn();

  int m_counter = 0;
  int m_turnsToWait = kFirstWait;
  unsigned m_cardId = 0;
  int m_step = 0;
  bool m_cardChangePending = false;
  bool m_stepChangePending = false;
  bool m_backWasVisible = false;
};
