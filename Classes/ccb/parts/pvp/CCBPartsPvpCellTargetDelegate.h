// @file What an opponent row of the opponent choice reports: the opponent picked.
#pragma once

class CCBPartsPvpCellTargetDelegate {
 public:
  virtual ~CCBPartsPvpCellTargetDelegate() = default;
  virtual void pressedBattleTarget(int index) = 0;
};
