// @file What the opening and ending cell of an event's story list tells its owner.
#pragma once

class CCBPartsAllEventStoryOPEDCellDelegate {
 public:
  virtual ~CCBPartsAllEventStoryOPEDCellDelegate() = default;
  virtual void pressedOpening() {}
  virtual void pressedEnding() {}
};
