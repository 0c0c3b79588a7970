// @file What a serial-code campaign row tells its screen.
#pragma once

class CCBPartsCellSerialCodeDelegate {
 public:
  virtual ~CCBPartsCellSerialCodeDelegate() = default;
  virtual void pressedCellSerialCode(int couponCampaignId) = 0;
};
