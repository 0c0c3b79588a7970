// @file What the raid card list tells its picker screen: taps, the party's selected ids and a changed party.
#pragma once

#include <string>

class CCBPartsRaidContainerDeckCardSelectDelegate {
 public:
  virtual ~CCBPartsRaidContainerDeckCardSelectDelegate() = default;
  virtual void longTapFromThumb() = 0;
  virtual void singleTap(const std::string& userCardId) = 0;
  // One more party card shown under the filter.
  virtual void setSelectedUserCardIdList(const std::string& userCardId) = 0;
  virtual void clearSelectedUserCardIdList() = 0;
  // The party changed by a tap.
  virtual void onUpdateLocalCardDeck() = 0;
};
