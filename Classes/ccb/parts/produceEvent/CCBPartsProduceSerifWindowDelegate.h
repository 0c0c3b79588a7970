// @file What the produce play's serif window tells its owner.
#pragma once

class CCBPartsProduceSerifWindowDelegate {
 public:
  virtual ~CCBPartsProduceSerifWindowDelegate() = default;
  // The whole line is shown.
  virtual void endMessage() = 0;
};
