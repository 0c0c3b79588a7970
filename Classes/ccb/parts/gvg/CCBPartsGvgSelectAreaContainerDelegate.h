// @file What the guild-battle area choice tells the grade entry.
#pragma once

class CCBPartsGvgSelectAreaContainerDelegate {
 public:
  virtual ~CCBPartsGvgSelectAreaContainerDelegate() = default;
  // An area of the grade was chosen.
  virtual void areaDetailClickCallback(int gradeId, int areaId) = 0;
};
