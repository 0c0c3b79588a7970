// @file What a raid event story cell tells the list it lies in.
#pragma once

class CCBPartsRaidEventStoryCellDelegate {
 public:
  virtual ~CCBPartsRaidEventStoryCellDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
};
