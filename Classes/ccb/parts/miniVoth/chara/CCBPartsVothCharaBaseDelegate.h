// @file The listener of a mini character renderer: its timeline endings and costume changes.
#pragma once

class CCBPartsVothCharaBaseDelegate {
 public:
  virtual ~CCBPartsVothCharaBaseDelegate() = default;

  virtual void endAnimVothChara(const char* timelineName) { (void)timelineName; }
  virtual void callbackChangeCostume() {}
};
