// @file What the owner of a kept story effect hears of it.
#pragma once

class CCBPartsNovelWideUse;

class CCBPartsNovelWideUseDelegate {
 public:
  virtual ~CCBPartsNovelWideUseDelegate() = default;
  // A timeline of the effect has ended; the effect stays.
  virtual void endWideUseAnimation(CCBPartsNovelWideUse* effect, const char* name) = 0;
};
