// @file What the full card art tells its owner once a missing card picture has arrived.
#pragma once

class CCBPartsCardFullDelegate {
 public:
  virtual ~CCBPartsCardFullDelegate() = default;
  virtual void downloadComplete(int cardId) = 0;
};
