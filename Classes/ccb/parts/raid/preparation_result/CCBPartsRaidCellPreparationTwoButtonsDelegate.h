// @file The screen that holds the raid preparation's navigation row; the row changes scenes itself.
#pragma once

class CCBPartsRaidCellPreparationTwoButtonsDelegate {
 public:
  virtual ~CCBPartsRaidCellPreparationTwoButtonsDelegate() = default;
};
