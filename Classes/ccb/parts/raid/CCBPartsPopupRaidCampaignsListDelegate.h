// @file The listener a caller of the battle-detail popup may hand it; the popup calls nothing on it yet.
#pragma once

class CCBPartsPopupRaidCampaignsListDelegate {
 public:
  virtual ~CCBPartsPopupRaidCampaignsListDelegate() = default;
};
