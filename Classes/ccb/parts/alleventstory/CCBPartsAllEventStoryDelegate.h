// @file What an event's story view asks its scene to play.
#pragma once

class CCBPartsAllEventStoryDelegate {
 public:
  virtual ~CCBPartsAllEventStoryDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedOpeningRaid() {}
  virtual void pressedEndingRaid() {}
  virtual void pressedOpeningProduce() {}
  virtual void pressedEndingProduce() {}
  virtual void pressedOpeningGvG() {}
  virtual void pressedEndingGvG() {}
  virtual void pressedOpeningDicegame() {}
  virtual void pressedEndingDicegame() {}
  virtual void pressedOpeningWish() {}
  virtual void pressedEndingWish() {}
  virtual void pressedOpeningPvp() {}
  virtual void pressedEndingPvp() {}
  // A story released with a ticket, to play at once.
  virtual void readNovel(int /*novelId*/) {}
};
