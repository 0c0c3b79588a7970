// @file What the raid-point marks tell their owner: the marks' button was pressed.
#pragma once

class CCBPartsRaidCellRaidPoint;

class CCBPartsRaidCellRaidPointDelegate {
 public:
  virtual ~CCBPartsRaidCellRaidPointDelegate() = default;
  virtual void buttonClicked(CCBPartsRaidCellRaidPoint* cell) = 0;
};
