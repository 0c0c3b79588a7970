// @file What the guild top's lower pane asks of the screen that holds it.
#pragma once

class CCObject;

class CCBPartsGuildTopBottomDelegate {
 public:
  virtual ~CCBPartsGuildTopBottomDelegate() = default;

  // "はい" on "脱退しますか？".
  virtual void quitGuild() {}
  // The activity tab is shown with no lines yet.
  virtual void requestMembersHistory() {}
  // A ranking tab is shown with no rows yet.
  virtual void requestPowerRankingData() {}
  // The pane's height changed; the holder lays the page out again.
  virtual void resetNodePosition() {}
  // Called before the pane changes, so that the holder can keep its scroll offset.
  virtual void setCurrentScrollPosition() {}
  virtual void pressedInfoButton(CCObject* /*sender*/) {}
};
