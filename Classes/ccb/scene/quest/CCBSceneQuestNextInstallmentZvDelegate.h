// @file What the owner of a quest chapter's next-installment panel hears from it.
#pragma once

class CCBSceneQuestNextInstallmentZvDelegate {
 public:
  virtual ~CCBSceneQuestNextInstallmentZvDelegate() = default;
  // The presentation has ended or was skipped; the owner removes the panel.
  virtual void pressedQuestAnimeSkipButton() = 0;
};
