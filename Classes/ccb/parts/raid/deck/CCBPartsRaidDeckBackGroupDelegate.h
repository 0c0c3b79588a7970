// @file What the raid party's back group tells its cell: a tap on one of its thumbnails.
#pragma once

class CCBPartsRaidDeckBackGroupDelegate {
 public:
  virtual ~CCBPartsRaidDeckBackGroupDelegate() = default;
  virtual void onSingleTapFromBackGroup() = 0;
};
