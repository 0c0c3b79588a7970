// @file The listener of a mini character's speech balloon.
#pragma once

class CCBPartsVothCharaSerifDelegate {
 public:
  virtual ~CCBPartsVothCharaSerifDelegate() = default;
  // The balloon's text has been typed out.
  virtual void endSerifMessage() {}
};
