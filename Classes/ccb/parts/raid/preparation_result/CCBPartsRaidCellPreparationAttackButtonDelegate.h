// @file What the raid preparation's attack row tells its screen.
#pragma once

class CCBPartsRaidCellPreparationAttackButtonDelegate {
 public:
  virtual ~CCBPartsRaidCellPreparationAttackButtonDelegate() = default;
  // "buttonClicked:" of the row.
  virtual void buttonClicked() {}
};
