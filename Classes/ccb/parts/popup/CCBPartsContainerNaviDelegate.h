// @file The owner of a navigator panel.
#pragma once

class CCBPartsContainerNavi;

class CCBPartsContainerNaviDelegate {
 public:
  virtual ~CCBPartsContainerNaviDelegate() = default;
  // The navigator's character was tapped.
  virtual void pressedNaviCharacter(CCBPartsContainerNavi* /*navi*/) {}
  // The check box beside the second line was ticked (true) or cleared.
  virtual void pressedCheck(bool /*checked*/) {}
};
