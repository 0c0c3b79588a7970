// @file What the owner of the school map's time-change presentation hears of it.
#pragma once

class CCBPartsSchoolmapChangeTimeDelegate {
 public:
  virtual ~CCBPartsSchoolmapChangeTimeDelegate() = default;
  // The presentation's timeline has ended.
  virtual void endChangeTimeAnimetion() = 0;
};
