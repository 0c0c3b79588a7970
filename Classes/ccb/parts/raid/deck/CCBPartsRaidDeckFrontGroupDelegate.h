// @file What the raid party's front group tells its cell: a tap on one of its thumbnails.
#pragma once

class CCBPartsRaidDeckFrontGroupDelegate {
 public:
  virtual ~CCBPartsRaidDeckFrontGroupDelegate() = default;
  virtual void onSingleTapFromFrontGroup() = 0;
};
