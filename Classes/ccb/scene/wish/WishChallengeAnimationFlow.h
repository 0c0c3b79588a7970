// @file The create-challenge result's modes, which run 0 create -> 1 message -> (2 ranking when a
// completion reward was reached) -> 3 result and never go back, and the timed steps of create mode.
// The screen schedules the timed steps on the director and asks here whether each still runs.
#pragma once

class WishChallengeAnimationFlow {
 public:
  enum class Mode { Create = 0, Message = 1, Ranking = 2, Result = 3 };
  enum class Step { None, ShowCreatedItems, ShowPoints, EnterMessage, ShowWholeText, EnterRanking, EnterResult,
                    ShowRankingReward };
  static constexpr float kCreatedItemsSeconds = 2.0f;
  static constexpr float kPointsSeconds = 4.5f;
  static constexpr float kMessageSeconds = 6.0f;
  static constexpr float kLineDelaySeconds = 0.6f;

  explicit WishChallengeAnimationFlow(bool completionReward) : m_completionReward(completionReward) {}

  Mode mode() const { return m_mode; }
  bool isTyping() const { return m_typing; }
  bool isLineRunning() const { return m_lineRunning; }

  // A timed step of create mode fell due: the step to run, or None once create mode is over.
  Step timedStep(Step step) const { return m_mode == Mode::Create ? step : Step::None; }
  // The skip button: in create mode, message mode at once.
  Step skipPressed() const { return m_mode == Mode::Create ? Step::EnterMessage : Step::None; }
  void messageEntered() { m_mode = Mode::Message; }
  void lineStarted() { m_typing = true; m_lineRunning = true; }
  // The message window finished its text.
  void lineEnded();
  // The screen button in message mode: the whole text while it is being written, else the next mode.
  Step screenPressed() const;
  // Message mode without a line goes on at once.
  Step messageWithoutLine() const { return m_mode == Mode::Message ? next() : Step::None; }
  void rankingEntered() { if (m_mode == Mode::Message) m_mode = Mode::Ranking; }
  Step rankingPointEnded() const { return m_mode == Mode::Ranking ? Step::ShowRankingReward : Step::None; }
  // The ranking reward's button 11 leads to the result.
  Step rankingRewardClosed() const { return m_mode == Mode::Ranking ? Step::EnterResult : Step::None; }
  void resultEntered() { m_mode = Mode::Result; }

 private:
  Step next() const { return m_completionReward ? Step::EnterRanking : Step::EnterResult; }

  Mode m_mode { Mode::Create };
  bool m_completionReward { false };
  bool m_typing { false };
  bool m_lineRunning { false };
};
