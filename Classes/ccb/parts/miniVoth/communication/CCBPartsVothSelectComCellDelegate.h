// @file The listener of a communication choice cell.
#pragma once

class CCBPartsVothSelectComCellDelegate {
 public:
  virtual ~CCBPartsVothSelectComCellDelegate() = default;
  virtual void pressedSelectComCell(int /*communicationId*/) {}
};
