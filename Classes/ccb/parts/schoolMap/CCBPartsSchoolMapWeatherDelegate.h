// @file What the weather overlay tells its holder.
#pragma once

class CCBPartsSchoolMapWeatherDelegate {
 public:
  virtual ~CCBPartsSchoolMapWeatherDelegate() = default;
  // The "out" timeline has finished: the holder may remove the overlay.
  virtual void endWeatherOutAnimetion() {}
};
