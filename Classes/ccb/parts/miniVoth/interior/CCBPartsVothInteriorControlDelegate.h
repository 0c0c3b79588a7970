// @file What the interior edit bar tells the mini-room scene: its buttons and the end of a commit or stock request.
#pragma once

class CCBPartsVothInteriorControlDelegate {
 public:
  // Button tags of the bar.
  enum eBtnType { kBtnMove = 0, kBtnInfo = 1, kBtnStock = 2, kBtnCancel = 3, kBtnReverse = 4, kBtnCommit = 5 };
  // The request kind that ended.
  enum eInteriorControlRequestType { kRequestNone = 0, kRequestCommit = 1, kRequestStock = 2 };

  virtual ~CCBPartsVothInteriorControlDelegate() = default;
  virtual void interiorControlBtnClickedCallback(eBtnType type) = 0;
  virtual void interiorEditEndCallback(eInteriorControlRequestType type, bool failed) = 0;
  // True while the room still needs the interior to be set.
  virtual bool checkInteriorCommit() = 0;
};
