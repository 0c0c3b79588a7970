// @file The points detail popup's content: one row per created challenge.
#pragma once

#include <string>
#include <vector>

#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares the popup content that turns a list of point entries into a stack of cells. A caller
// creates it and passes the event and the list to setData, which can be called again to rebuild
// everything and resize the node.
class CCBPartsWishChallengePointCell;
class CCScale9Sprite;

class CCBPartsWishChallengePointContainer : public CCNode {
 public:
  // Content height with one row or none; it stays 14 above kBackgroundHeight, as both grow by the
  // same amount.
  static constexpr float kBaseHeight = 82;
  static constexpr float kBackgroundHeight = 68;
  static constexpr float kRowX = 8;
  // Vertical centre of the first row; later rows are stacked upwards from it.
  static constexpr float kRowY = 40;

  struct PointData {
    int challengeId { 0 };
    int addRankingPoint { 0 };
    int addSpecialRankingPoint { 0 };
    int count { 0 };
    std::string name;
  };

  static CCBPartsWishChallengePointContainer* create();
  ~CCBPartsWishChallengePointContainer() override;

  // The list is read during the call and not kept; null is treated as an empty list.
  void setData(int eventId, const std::vector<PointData>* rows);

  CCScale9Sprite* getBackground() const { return m_background.get(); }
  const std::vector<engine::RetainPtr<CCBPartsWishChallengePointCell>>& getRows() const { return m_rows; }

 private:
  engine::RetainPtr<CCScale9Sprite> m_background;
  // Emptied and refilled by setData, so a row taken from here earlier is no longer part of the
  // popup after that.
  std::vector<engine::RetainPtr<CCBPartsWishChallengePointCell>> m_rows;
};
