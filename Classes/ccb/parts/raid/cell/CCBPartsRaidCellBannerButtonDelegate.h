// @file What the raid banner cell tells its owner: its button was pressed (after the banner's own action).
#pragma once

class CCBPartsRaidCellBannerButton;

class CCBPartsRaidCellBannerButtonDelegate {
 public:
  virtual ~CCBPartsRaidCellBannerButtonDelegate() = default;
  virtual void pressedBannerButton(CCBPartsRaidCellBannerButton* cell) = 0;
};
