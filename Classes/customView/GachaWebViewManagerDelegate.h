// @file What the gacha web-view manager hands back to its screen.
#pragma once

class GachaWebViewManagerDelegate {
 public:
  virtual ~GachaWebViewManagerDelegate() = default;
  // A draw popup of that tag was answered for a draw.
  virtual void doDrawGacha(int popupTag) = 0;
};
