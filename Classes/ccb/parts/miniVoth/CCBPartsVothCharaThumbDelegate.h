// @file The listener of a mini character thumbnail.
#pragma once

class CCBPartsVothCharaThumbDelegate {
 public:
  virtual ~CCBPartsVothCharaThumbDelegate() = default;
  virtual void pressedVothCharaThumb(int /*minivothCharacterId*/) {}
};
