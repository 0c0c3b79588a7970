// @file What a stand-image character tells its owner.
#pragma once

class CCBPartsCommonCharaDelegate {
 public:
  virtual ~CCBPartsCommonCharaDelegate() = default;
  virtual void endCharaFade() {}
  virtual void endCharaAction() {}
  // The character's pictures are there (true) or could not be had (false).
  virtual void endCharaDL(bool /*success*/) {}
};
