// @file What the owner of a quest chapter's opening panel hears from it.
#pragma once

class CCBSceneQuestOpeningZvDelegate {
 public:
  virtual ~CCBSceneQuestOpeningZvDelegate() = default;
  // The presentation has ended or was skipped; the owner removes the panel.
  virtual void pressedQuestAnimeSkipButton() = 0;
};
