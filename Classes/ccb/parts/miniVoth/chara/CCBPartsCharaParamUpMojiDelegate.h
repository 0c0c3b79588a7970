// @file What the numbers above a mini character tell their owner when their timeline ends.
#pragma once

class CCBPartsCharaParamUpMojiDelegate {
 public:
  virtual ~CCBPartsCharaParamUpMojiDelegate() = default;
  virtual void endCharaMojiAnimeCommunicationComp() = 0;
  virtual void endCharaMojiAnimeLevelUp() = 0;
};
