// @file What the oracle tells the BP menu that opened it: the BP the pick gave.
#pragma once

class CCBPartsOracleDelegate {
 public:
  virtual ~CCBPartsOracleDelegate() = default;
  virtual void cildApiResponce(int /*bp*/) {}
};
