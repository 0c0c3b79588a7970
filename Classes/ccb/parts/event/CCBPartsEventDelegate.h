// @file What the PvP event parts' buttons report to the page that holds them.
#pragma once

class CCBPartsEventDelegate {
 public:
  virtual ~CCBPartsEventDelegate() = default;
  virtual void pressedEventRanking() {}
  virtual void pressedEventReward() {}
  virtual void pressedEventHelp() {}
  virtual void pressedEventMedalChallenge(int /*eventId*/) {}
  virtual void pressedEventStory() {}
};
