// @file The create-challenge screen's modes: an optional fever intro, the character's line
// (message mode) and the challenge selector (select mode), which stays until the screen is left.
// The screen feeds it its callbacks and carries out what it answers.
#pragma once

class WishChallengeSceneFlow {
 public:
  enum class Mode { Entering, FeverIntro, Message, Select };
  enum class Action {
    None,
    EnterMessage,            // create the character, show the window, speak after the delay
    EnterSelectWithCharacter,  // back from the result: character, window hidden, selector
    EnterSelect,             // the selector (no character or no line)
    ShowWholeText,           // the window writes the rest of the line at once
    ScheduleSelect,          // select mode after the short pause
  };
  static constexpr float kLineDelaySeconds = 0.6f;
  static constexpr float kSelectDelaySeconds = 0.1f;
  static constexpr float kSelectIdleSeconds = 1.0f;

  Mode mode() const { return m_mode; }
  bool isSelect() const { return m_mode == Mode::Select; }
  bool isTyping() const { return m_typing; }

  // Entering the screen: the fever intro holds the next step until it ends.
  Action enter(bool feverIntroStarted, bool fromResult);
  Action feverIntroEnded();
  // Message mode found no character row or no voice: straight to the selector.
  Action characterMissing();
  void lineStarted() { m_typing = true; }
  Action screenTapped() const;
  // The message window finished its text.
  Action lineEnded();
  // Select mode has been entered (by any road).
  void selectEntered() { m_mode = Mode::Select; m_typing = false; }

  // Swipes turn the selector only in select mode and while no menu covers it.
  void setSwipesEnabled(bool enabled) { m_swipes = enabled; }
  bool swipesTurnSelector() const { return m_swipes && m_mode == Mode::Select; }

 private:
  Action afterIntro();

  Mode m_mode { Mode::Entering };
  bool m_fromResult { false };
  bool m_typing { false };
  bool m_swipes { true };
};
