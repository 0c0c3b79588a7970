// @file What the dice board reports to its screen, in the screen's slot order.
#pragma once

class CCBPartsDiceBackgroundDelegate {
 public:
  // The dice screen's popups; each popup carries its value as node tag.
  enum eDicegamePopupType {
    kPopupShop = 928111,
    kPopupStoryUnlocked = 928112,
    kPopupMenu = 928113,
    kPopupRankingReward = 928114,
    kPopupCardGet = 928115,
    kPopupRaiseLevelUp = 928116,
    kPopupReward = 928117,
    kPopupChallengeFailed = 928118,
    kPopupChallengeSucceeded = 928119,
    kPopupGoalReward = 928120,
    kPopupItemUse = 928121,
    kPopupPresentBox = 928122,
    kPopupDiceRestored = 928123,
  };

  virtual ~CCBPartsDiceBackgroundDelegate() = default;
  virtual void showNovelEvent(int challengeId) = 0;
  virtual void showDiceChallenge() = 0;
  virtual void showBranchChallenge() = 0;
  virtual void showDicegamePopup(eDicegamePopupType type) = 0;
  virtual void showNextMapPopup() = 0;
  virtual void showStartAnim() = 0;
  virtual void showGoalAnim() = 0;
  virtual void endStartZoomIn() = 0;
  virtual void showRaiseExp(int experience) = 0;
  virtual void showRankingPt() = 0;
  virtual void endMove() = 0;
};
