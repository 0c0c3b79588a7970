// @file What the add-point counter tells its owner.
#pragma once

class CCBPartsProduceAddpoint;

class CCBPartsProduceAddpointDelegate {
 public:
  virtual ~CCBPartsProduceAddpointDelegate() = default;
  // Its "digit<n>" timeline ended.
  virtual void endAddPointAnimetion(CCBPartsProduceAddpoint* part) = 0;
};
